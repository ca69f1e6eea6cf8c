/*
 * Turns UTF-8 text into measured lines. LayoutText decodes the text to code points, cuts it at
 * line feeds and gives each paragraph to LayoutParagraph, which wraps it by the widths from the
 * caller's GlyphAdvance and encodes each line back to UTF-8. Working on code points keeps a break
 * from falling inside a multi-byte character. There is no shared state, and AlignedLineX later
 * places a line from the width measured here.
 */
#include "platform/render/text_layout.h"


namespace velmora::platform {
namespace {

// Stands in for malformed bytes when decoding and for values UTF-8 cannot hold when encoding.
constexpr char32_t kReplacement = 0xFFFD;

constexpr std::u32string_view kNoLineStart =
    U"、。，．,.:;!?！？：；)]}）］｝〕〉》」』】〙〗〟’”｠»"
    U"ー‐゠–〜～・…‥々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
constexpr std::u32string_view kNoLineEnd = U"([{（［｛〔〈《「『【〘〖〝‘“｟«";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Scripts written without spaces: a line may break between any two of their characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) || (c >= 0x2010 && c <= 0x206F);
}

// A break is allowed just before index k of the paragraph (0 < k < size).
bool CanBreakBefore(const std::u32string& p, size_t k) {
  const char32_t prev = p[k - 1];
  const char32_t cur = p[k];
  if (IsSpace(cur)) return false;  // break after the run of spaces, not before it
  // Tested before the spaces, so in "a )" the bracket does not start a line even though a space
  // precedes it.
  if (IsLineStartForbidden(cur) || IsLineEndForbidden(prev)) return false;
  // One neighbour is enough: a line may break between a Latin letter and a kanji, on either side.
  return IsSpace(prev) || BreaksAnywhere(prev) || BreaksAnywhere(cur);
}

// Trims spaces before measuring, so the width matches the bytes kept and aligned text is not
// shifted by unseen spaces. This holds for the last line of a paragraph too.
void AppendLine(std::vector<TextLine>& lines, const std::u32string& p, size_t begin, size_t end,
                const std::vector<float>& prefix) {
  while (end > begin && IsSpace(p[end - 1])) --end;
  lines.push_back({EncodeUtf8(std::u32string_view(p).substr(begin, end - begin)), prefix[end] - prefix[begin]});
}

void LayoutParagraph(const std::u32string& p, float maxWidth, const GlyphAdvance& advance,
                     std::vector<TextLine>& lines) {
  // prefix[i] is the width of the first i characters, so any stretch is measured with one
  // subtraction.
  std::vector<float> prefix(p.size() + 1, 0.0f);
  for (size_t i = 0; i < p.size(); ++i) prefix[i + 1] = prefix[i] + advance(p[i]);
  size_t lineStart = 0;
  size_t lastBreak = 0;  // a break point on the current line, or 0 for none yet
  size_t k = 0;
  while (k < p.size()) {
    if (k > lineStart && CanBreakBefore(p, k)) lastBreak = k;
    // Spaces never overflow, as they are trimmed at a line's end. The first character never does
    // either, so a glyph wider than the box still takes a line and the loop moves on.
    const bool overflows = maxWidth > 0.0f && !IsSpace(p[k]) && k > lineStart &&
                           prefix[k + 1] - prefix[lineStart] > maxWidth;
    if (!overflows) {
      ++k;
      continue;
    }
    // Without an allowed break the line is cut right before the overflowing character, even where
    // the line rules forbid it.
    const size_t breakAt = lastBreak > lineStart ? lastBreak : k;
    AppendLine(lines, p, lineStart, breakAt, prefix);
    lineStart = breakAt;
    while (lineStart < p.size() && IsSpace(p[lineStart])) ++lineStart;
    lastBreak = 0;
    // Goes back to the new line's start, since characters after the break must be measured again
    // from there.
    k = lineStart;
  }
  // An empty paragraph still gives one empty line, which keeps blank lines in the text.
  if (lineStart < p.size() || lineStart == 0) AppendLine(lines, p, lineStart, p.size(), prefix);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      cp = b0 & 0x1F;
      extra = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
      cp = b0 & 0x0F;
      extra = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
      cp = b0 & 0x07;
      extra = 3;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // i + extra is the index of the sequence's last byte; this test keeps the loop below inside
    // the text.
    if (i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(kReplacement);
      break;
    }
    bool ok = true;
    for (int j = 1; j <= extra; ++j) {
      const auto b = static_cast<unsigned char>(text[i + j]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      // Each following byte adds six bits: E3 81 82 gives 3, then 0xC1, then 0x3042.
      cp = (cp << 6) | (b & 0x3F);
    }
    if (!ok) {
      out.push_back(kReplacement);
      // Skips the lead byte alone, so the byte that broke the sequence is read afresh: C3 41 42
      // gives U+FFFD, 'A', 'B'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    // Surrogates and values above U+10FFFF have no UTF-8 form.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

bool IsLineStartForbidden(char32_t c) { return kNoLineStart.find(c) != std::u32string_view::npos; }
bool IsLineEndForbidden(char32_t c) { return kNoLineEnd.find(c) != std::u32string_view::npos; }

std::vector<TextLine> LayoutText(std::string_view text, float maxWidth, const GlyphAdvance& advance) {
  std::vector<TextLine> lines;
  const std::u32string all = DecodeUtf8(text);
  size_t begin = 0;
  // Runs once more after a final line feed, so "a\n" gives two lines, the second empty.
  while (true) {
    size_t end = all.find(U'\n', begin);
    if (end == std::u32string::npos) end = all.size();
    std::u32string paragraph = all.substr(begin, end - begin);
    // Drops the carriage return of a CR LF pair, which would otherwise be measured and drawn.
    if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.pop_back();
    LayoutParagraph(paragraph, maxWidth, advance, lines);
    if (end == all.size()) break;
    begin = end + 1;
  }
  return lines;
}

// Negative when a centred or right-aligned line is wider than its box: 120 in 100 gives -10
// centred and -20 right.
float AlignedLineX(TextAlignment alignment, float boxWidth, float lineWidth) {
  switch (alignment) {
    case TextAlignment::Left: return 0.0f;
    case TextAlignment::Center: return (boxWidth - lineWidth) * 0.5f;
    case TextAlignment::Right: return boxWidth - lineWidth;
  }
  return 0.0f;
}

}  // namespace velmora::platform
