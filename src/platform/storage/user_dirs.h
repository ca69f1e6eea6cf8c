#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace velmora::platform {

// The per-user folders of the game: settings (config) and saved games (persistent data).
struct UserDirs {
  std::filesystem::path config;
  std::filesystem::path data;
};

// Reads an environment variable; nullptr when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// "$XDG_CONFIG_HOME/velmora" and "$XDG_DATA_HOME/velmora", falling back to "~/.config/velmora"
// and "~/.local/share/velmora" when a variable is unset, empty or not an absolute path. Without
// a usable home folder the fallbacks are made under the current folder.
UserDirs UserDirsFromEnvironment(const EnvLookup& lookup);

// The folders the program uses: from the real environment unless set with SetUserDirs (the
// command line, tests).
const UserDirs& CurrentUserDirs();
void SetUserDirs(UserDirs dirs);

inline std::filesystem::path ConfigDir() { return CurrentUserDirs().config; }
inline std::filesystem::path PersistentDataDir() { return CurrentUserDirs().data; }

}  // namespace velmora::platform
