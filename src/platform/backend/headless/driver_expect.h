#pragma once

#include <string>
#include <vector>

namespace velmora::platform {

class Engine;

// Checks one "expect ..." line of a driver script (docs/engine/driver.md): `words` are its
// words, `line` the whole line, `logLines` the log lines written since the script began.
// Returns an empty string when the expectation holds, else the problem.
std::string CheckExpectation(Engine& engine, const std::vector<std::string>& words, const std::string& line,
                             const std::vector<std::string>& logLines);

}  // namespace velmora::platform
