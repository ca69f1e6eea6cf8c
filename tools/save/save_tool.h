#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace velmora::tools {

// Runs the velmora-save command line (`args` without the program name), writing results to
// `out` and problems to `err`; returns the exit status.
int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmora::tools
