#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The text with every ill-formed UTF-8 sequence (stray continuation bytes, overlong forms,
// surrogates, code points past U+10FFFF, cut-off sequences) replaced by U+FFFD, one replacement
// per maximal ill-formed part, as the .NET runtime's decoder does. Well-formed text is returned
// unchanged.
std::string ToValidUtf8(std::string_view text);

// The length of the well-formed sequence that starts at `pos` (1 for ASCII), or 0 when the bytes
// there are not one.
std::size_t WellFormedSequenceLength(std::string_view text, std::size_t pos);

// Whether ToValidUtf8 would return the text unchanged.
bool IsValidUtf8(std::string_view text);

}  // namespace velmora
