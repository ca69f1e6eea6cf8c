#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The text forms in which the preference store keeps arrays: Base64 of a byte block whose first
// byte names the element type.
//   int array:  1, then each element as 4 bytes little-endian.
//   bool array: 2, the count as 4 bytes little-endian, then the elements eight to a byte, least
//               significant bit first, unused high bits 0.
std::string EncodeIntArray(std::span<const int> values);
std::string EncodeBoolArray(const std::vector<bool>& values);

// Nothing, with `error` set, when the text is not such a block of the right type and length.
std::optional<std::vector<int>> DecodeIntArray(std::string_view text, std::string* error);
std::optional<std::vector<bool>> DecodeBoolArray(std::string_view text, std::string* error);

}  // namespace velmora
