#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "command_line.h"

namespace velmora::app {

// The window title: the game's name in the player's language.
std::string AppTitle(platform::SystemLanguage language);

struct StartPoint {
  std::filesystem::path contentDir;
  std::string scene;
};

// The content played when no --content is given: the content installed with the program
// (`installedContent`, relative to the program's folder `programDir`) when it is there, else
// the build's content root `builtContent`.
std::filesystem::path DefaultContentDir(const std::filesystem::path& programDir,
                                        const std::filesystem::path& installedContent,
                                        const std::filesystem::path& builtContent);

// Where `velmora` starts: the scene asked for, else the first of "Title" and "Game" that the
// content has. Nothing when the content has neither: there is nothing to play.
std::optional<StartPoint> ChooseStartPoint(const Options& options, const std::filesystem::path& defaultContent);

// Runs the program as the options say; returns the exit status.
int RunVelmora(const Options& options);

}  // namespace velmora::app
