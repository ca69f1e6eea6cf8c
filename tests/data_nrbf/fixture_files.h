#pragma once

#include <string>
#include <string_view>

#include "data/encoding/base64.h"

namespace velmora::test {

// The bytes or the text of a file in tests/fixtures/data_nrbf; fails the test when it is missing.
Bytes FixtureBytes(std::string_view name);
std::string FixtureText(std::string_view name);

}  // namespace velmora::test
