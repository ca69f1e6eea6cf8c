#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/safe_area.h"
#include "platform/services/app_services.h"

namespace velmora::app {

struct Options {
  bool help = false;
  bool headless = false;
  bool fullscreen = false;
  std::filesystem::path contentDir;  // empty: the game's own content
  std::string scene;                 // empty: the start scene
  std::optional<int> frames;  // with --headless; one frame when not given
  std::filesystem::path screenshot;
  std::filesystem::path script;  // kStandardInput: the commands come on standard input
  std::optional<platform::SystemLanguage> language;
  std::filesystem::path dataDir;
  std::filesystem::path configDir;
  platform::SafeAreaInsets safeArea;
  bool frameStats = false;
  bool checkContent = false;  // check the content root and exit, playing nothing
};

// --script - reads the driver's commands from standard input as they come.
inline const std::filesystem::path kStandardInput = "-";

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is valid
};

// Reads the arguments after the program name. Options take their value as the next argument or
// after "=" ("--lang ja", "--lang=ja").
ParseResult ParseCommandLine(const std::vector<std::string>& args);

// What the command line names on disk that cannot be used: --content that is not a folder,
// --script that is not a file. Empty when all is there.
std::string CheckNamedPaths(const Options& options);

// The text of --help.
std::string UsageText();

}  // namespace velmora::app
