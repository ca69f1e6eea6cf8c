#pragma once

#include <string>
#include <string_view>

namespace velmora::content_test {

bool IsValidUtf8(std::string_view text);

// True when the text holds hiragana, katakana or CJK ideographs.
bool ContainsJapanese(std::string_view text);

// The marker found when the text looks like a stand-in rather than written content, else "".
std::string PlaceholderMarker(std::string_view text);

}  // namespace velmora::content_test
