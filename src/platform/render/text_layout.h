#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

enum class TextAlignment { Left, Center, Right };

// One laid-out line: its bytes (UTF-8) and its width as the measure gave it.
struct TextLine {
  std::string text;
  float width = 0.0f;
};

// Advance width of one code point at the font in use.
using GlyphAdvance = std::function<float(char32_t)>;

// Decodes UTF-8; a malformed byte becomes U+FFFD so that a bad string still lays out.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Characters that may not begin a line (closing brackets, small kana, the long vowel mark and
// sentence punctuation) and characters that may not end one (opening brackets).
bool IsLineStartForbidden(char32_t c);
bool IsLineEndForbidden(char32_t c);

// Splits text into lines: at every line feed, and, when maxWidth > 0, wherever the next
// character would overflow. Latin text breaks at spaces (a word longer than the line breaks
// between letters); Japanese text breaks between any two characters except where the line rules
// above forbid it. Spaces at the end of a wrapped line are dropped.
std::vector<TextLine> LayoutText(std::string_view text, float maxWidth, const GlyphAdvance& advance);

// Left edge of a line of `lineWidth` inside a box of `boxWidth`.
float AlignedLineX(TextAlignment alignment, float boxWidth, float lineWidth);

}  // namespace velmora::platform
