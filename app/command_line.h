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
  int frames = 1;
  std::filesystem::path screenshot;
  std::filesystem::path script;
  std::optional<platform::SystemLanguage> language;
  std::filesystem::path dataDir;
  std::filesystem::path configDir;
  platform::SafeAreaInsets safeArea;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is valid
};

// Reads the arguments after the program name. Options take their value as the next argument or
// after "=" ("--lang ja", "--lang=ja").
ParseResult ParseCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string UsageText();

}  // namespace velmora::app
