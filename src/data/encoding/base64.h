#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using Bytes = std::vector<std::uint8_t>;

// Base64 in the standard alphabet with "=" padding and no line breaks.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);
std::string EncodeBase64(std::string_view bytes);

// Gives no value for text that is not Base64: a character outside the alphabet, a length that is
// not a whole number of quads, misplaced padding or stray bits in the last quad. Blanks, tabs and
// line breaks between characters are skipped, so a hand-edited file with a trailing newline reads.
std::optional<Bytes> DecodeBase64(std::string_view text);
std::optional<std::string> DecodeBase64ToString(std::string_view text);

}  // namespace velmora
