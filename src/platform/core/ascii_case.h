#pragma once

#include <string>
#include <string_view>

namespace velmora::platform {

// Letter case of ASCII only: keys, file extensions, locale names and address schemes are ASCII,
// and the C locale must not decide what they mean.
std::string AsciiLower(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix);

}  // namespace velmora::platform
