#include "text_checks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::content_test {
namespace {

// Decodes UTF-8 strictly; nullopt on any malformed sequence.
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    int extra = 0;
    char32_t point = 0;
    if (lead < 0x80) {
      point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      point = lead & 0x07;
    } else {
      return std::nullopt;
    }
    // The sequence's last byte is at i + extra and must lie inside the text: a three-byte lead at
    // index 4 needs a size of at least 7.
    if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      point = (point << 6) | (next & 0x3F);
    }
    // Indexed by the number of continuation bytes, this is the lowest point that length may
    // encode. The bytes C0 80 decode to 0, below 0x80, and are refused as overlong. Surrogates and
    // points above 0x10FFFF are refused too.
    constexpr std::array<char32_t, 4> smallest{0, 0x80, 0x800, 0x10000};
    if (point < smallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return std::nullopt;
    }
    points.push_back(point);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return points;
}

bool IsJapanesePoint(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF)     // hiragana, katakana
         || (c >= 0x3400 && c <= 0x4DBF)  // CJK extension A
         || (c >= 0x4E00 && c <= 0x9FFF);  // CJK unified ideographs
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // UTF-8 bytes give where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Finds `word` in `text` as a whole word, so "tbd" is caught and "outbid" is not.
bool ContainsWord(const std::string& text, std::string_view word) {
  // Searching on from at + 1 lets a later whole word count after a rejected hit, as in "xtbd tbd".
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool startOk = at == 0 || !IsWordChar(text[at - 1]);
    const auto end = at + word.size();
    const bool endOk = end >= text.size() || !IsWordChar(text[end]);
    if (startOk && endOk) return true;
  }
  return false;
}

}  // namespace

bool IsValidUtf8(std::string_view text) { return Decode(text).has_value(); }

std::vector<char32_t> CodePoints(std::string_view text) { return Decode(text).value_or(std::vector<char32_t>{}); }

bool ContainsJapanese(std::string_view text) {
  const auto points = Decode(text);
  return points && std::any_of(points->begin(), points->end(), IsJapanesePoint);
}

std::string PlaceholderMarker(std::string_view text) {
  const std::string lower = Lower(text);
  for (std::string_view word : {"todo", "tbd", "fixme", "xxx", "lorem", "ipsum", "placeholder",
                                "untranslated"}) {
    if (ContainsWord(lower, word)) return std::string(word);
  }
  // These match anywhere, since Japanese is written without spaces that would set a word apart.
  for (std::string_view marker : {"???", "？？？", "仮テキスト", "未定", "ダミー", "〇〇", "○○"}) {
    if (lower.find(marker) != std::string::npos) return std::string(marker);
  }
  return {};
}

}  // namespace velmora::content_test
