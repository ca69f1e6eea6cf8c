#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::content_test {

bool IsValidUtf8(std::string_view text);

// The code points of UTF-8 text; empty when it is not valid UTF-8.
std::vector<char32_t> CodePoints(std::string_view text);

// True when the text holds hiragana, katakana or CJK ideographs.
bool ContainsJapanese(std::string_view text);

// The marker found when the text looks like a stand-in rather than written content, else "".
std::string PlaceholderMarker(std::string_view text);

}  // namespace velmora::content_test
