#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The text with every ill-formed UTF-8 sequence (stray continuation bytes, overlong forms,
// surrogates, code points past U+10FFFF, cut-off sequences) replaced by U+FFFD, one replacement
// per maximal ill-formed part, as the .NET runtime's decoder does. Well-formed text is returned
// unchanged.
std::string ToValidUtf8(std::string_view text);

// Whether ToValidUtf8 would return the text unchanged.
bool IsValidUtf8(std::string_view text);

}  // namespace velmora
