#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "velmora_app.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const velmora::app::ParseResult parsed = velmora::app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "velmora: " << parsed.error << "\nTry 'velmora --help' for the options.\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << velmora::app::UsageText();
    return 0;
  }
  return velmora::app::RunVelmora(parsed.options);
}
