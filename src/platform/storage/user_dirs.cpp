/*
 * Works out the per-user config and data folders from the environment and keeps one result for the
 * process. XdgDir tries the variable, HomeDir supplies the base when that fails, and AbsolutePath
 * screens each candidate. The first CurrentUserDirs call fills the shared slot unless SetUserDirs
 * filled it earlier.
 */
#include "platform/storage/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace velmora::platform {
namespace {

constexpr std::string_view kAppFolder = "velmora";

std::optional<std::filesystem::path> AbsolutePath(const char* value) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::filesystem::path HomeDir(const EnvLookup& lookup) {
  if (auto home = AbsolutePath(lookup("HOME"))) return *home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr) {
    if (auto home = AbsolutePath(entry->pw_dir)) return *home;
  }
  return std::filesystem::current_path();
}

std::filesystem::path XdgDir(const EnvLookup& lookup, const char* variable,
                             const std::filesystem::path& homeRelativeFallback) {
  if (auto base = AbsolutePath(lookup(variable))) return *base / kAppFolder;
  return HomeDir(lookup) / homeRelativeFallback / kAppFolder;
}

std::optional<UserDirs>& Override() {
  // A function-local static is built on first use, so callers running during static initialisation
  // find it ready.
  static std::optional<UserDirs> dirs;
  return dirs;
}

}  // namespace

UserDirs UserDirsFromEnvironment(const EnvLookup& lookup) {
  return UserDirs{XdgDir(lookup, "XDG_CONFIG_HOME", ".config"),
                  XdgDir(lookup, "XDG_DATA_HOME", std::filesystem::path(".local") / "share")};
}

const UserDirs& CurrentUserDirs() {
  auto& dirs = Override();
  // The environment is read at most once; later changes to the variables go unnoticed.
  if (!dirs) dirs = UserDirsFromEnvironment([](const char* name) { return std::getenv(name); });
  return *dirs;
}

void SetUserDirs(UserDirs dirs) { Override() = std::move(dirs); }

}  // namespace velmora::platform
