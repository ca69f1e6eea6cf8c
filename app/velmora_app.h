#pragma once

#include <filesystem>
#include <string>

#include "command_line.h"

namespace velmora::app {

// The window title: the game's name in the player's language.
std::string AppTitle(platform::SystemLanguage language);

struct StartPoint {
  std::filesystem::path contentDir;
  std::string scene;
};

// Where `velmora` starts: the scene asked for, else the first of "Title" and "Game" that the
// content has, else the gallery scene of `galleryDir` (the engine's test picture) when the
// content has neither.
StartPoint ChooseStartPoint(const Options& options, const std::filesystem::path& defaultContent,
                            const std::filesystem::path& galleryDir);

// Runs the program as the options say; returns the exit status.
int RunVelmora(const Options& options);

}  // namespace velmora::app
