/*
 * Hands the arguments after the program name to RunSaveTool and returns its status.
 */
#include <iostream>

#include "save_tool.h"

int main(int argc, char** argv) {
  return velmora::tools::RunSaveTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
