#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "data/ids/define.h"
#include "data/records/save_data.h"

namespace velmora {

// Keeps game states as files in the persistent data directory: the file of a name is
// NAME + ".json" there, in the format of save_file_format.h. Nothing the player saved is ever
// replaced without a copy: a file that cannot be read is set aside before anything is saved
// over it.
class SaveFileStore {
 public:
  static constexpr std::string_view EXTENSION = ".json";

  explicit SaveFileStore(std::filesystem::path persistentDataDirectory);

  std::filesystem::path PathOf(std::string_view fileName) const;

  // The state saved under `fileName`. With no file, a new state is saved under that name and
  // returned. A file that cannot be read (or is larger than a save can be) is logged and renamed
  // aside (NAME.json.corrupt-<UTC time>) so that the next save does not destroy it, and a new
  // state is returned. The maps stay in their text forms (see LoadWithMaps). Temporary files
  // that saves killed mid-way left beside the file are removed first.
  SaveData Load(std::string_view fileName = Define::SAVE_FILE_NAME);

  // Load, then the flag and number maps read back from their text forms: the game's load step.
  // When a map cannot be read it starts empty and a copy of the file is kept aside like an
  // unreadable one, since the next save replaces the file.
  SaveData LoadWithMaps(std::string_view fileName = Define::SAVE_FILE_NAME);

  // Replaces the file as a whole. A failure is logged and false; the old file is then intact.
  // While an unreadable file of that name could not be set aside, every save tries to set it
  // aside first and, failing that, saves nothing.
  bool Save(const SaveData& data, std::string_view fileName = Define::SAVE_FILE_NAME);

  // Told after every load and every save attempt.
  std::function<void()> onLoaded;
  std::function<void()> onSaved;
  // Told when a load meets a save it cannot read wholly (the game then starts anew, or without
  // the map that was lost), so that the player learns of it: with the name the file is kept
  // under, or an empty path while it could not be set aside and stays where it was.
  std::function<void(const std::filesystem::path& keptAs)> onUnreadable;

 private:
  enum class Aside { Move, Copy };
  struct Held {
    std::filesystem::path path;
    Aside how = Aside::Move;
  };

  // Sets the unreadable file aside, or holds it (saves leave it alone until it is set aside).
  void KeepUnreadable(const std::filesystem::path& path, Aside how);
  // The name it is kept under; nothing (and a log line) when it could not be set aside.
  std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, Aside how) const;
  // False while a held file of `path` still cannot be set aside.
  bool ReleaseHeld(const std::filesystem::path& path);

  std::filesystem::path directory_;
  std::optional<Held> held_;
};

}  // namespace velmora
