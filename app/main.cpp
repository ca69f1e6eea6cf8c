/*
 * Parses the arguments, prints the help with status 0, reports a bad command line or path on
 * stderr with status 2, and otherwise returns what RunVelmora returns.
 */
#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "velmora_app.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const velmora::app::ParseResult parsed = velmora::app::ParseCommandLine(args);
  if (parsed.error.empty() && parsed.options.help) {
    std::cout << velmora::app::UsageText();
    return 0;
  }
  // Paths are checked only after a successful parse, since a failed one leaves the options half
  // filled.
  const std::string error = parsed.error.empty() ? velmora::app::CheckNamedPaths(parsed.options) : parsed.error;
  if (!error.empty()) {
    std::cerr << "velmora: " << error << "\nTry 'velmora --help' for the options.\n";
    return 2;
  }
  return velmora::app::RunVelmora(parsed.options);
}
