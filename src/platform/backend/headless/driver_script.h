#pragma once

#include <istream>
#include <ostream>

namespace velmora::platform {

class Engine;

// Runs a driver script (one command a line, see docs/engine/driver.md) against the engine with
// a fixed-step headless clock. Output of "print" and "echo" and every problem go to `out`.
// Returns 0 when every line ran and every expectation held, 1 otherwise; the script stops at
// the first problem.
int RunDriverScript(Engine& engine, std::istream& script, std::ostream& out);

}  // namespace velmora::platform
