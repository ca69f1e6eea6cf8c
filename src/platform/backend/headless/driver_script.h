#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::platform {

class Engine;

// Commands a program adds to the driver (the windowed build's "screenshot FILE"). Called with
// the words of a line the driver does not know; returns nothing when the command is not the
// extension's either, an empty string when it ran, or the problem.
using DriverExtension = std::function<std::optional<std::string>(const std::vector<std::string>& words)>;

// Runs a driver script (one command a line, see docs/engine/driver.md) against the engine with
// a fixed-step headless clock. Output of "print" and "echo" and every problem go to `out`.
// Returns 0 when every line ran and every expectation held, 1 otherwise; the script stops at
// the first problem.
int RunDriverScript(Engine& engine, std::istream& script, std::ostream& out, const DriverExtension& extension = {});

}  // namespace velmora::platform
