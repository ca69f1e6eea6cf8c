#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The bytes of `text` (UTF-8) escaped for a URI: letters, digits and "-", "_", ".", "~" stay,
// every other byte becomes "%" and two upper-case hexadecimal digits.
std::string PercentEncode(std::string_view text);

}  // namespace velmora
