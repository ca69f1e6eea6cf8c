#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "data/ids/define.h"
#include "data/records/save_data.h"

namespace velmora {

// Keeps game states as files in the persistent data directory: the file of a name is
// NAME + ".json" there, in the format of save_file_format.h.
class SaveFileStore {
 public:
  static constexpr std::string_view EXTENSION = ".json";

  explicit SaveFileStore(std::filesystem::path persistentDataDirectory);

  std::filesystem::path PathOf(std::string_view fileName) const;

  // The state saved under `fileName`. With no file, a new state is saved under that name and
  // returned. A file that cannot be read is logged and renamed aside (NAME.json.corrupt-<UTC
  // time>) so that the next save does not destroy it, and a new state is returned. The maps stay
  // in their text forms (see LoadWithMaps).
  SaveData Load(std::string_view fileName = Define::SAVE_FILE_NAME);

  // Load, then the flag and number maps read back from their text forms: the game's load step.
  // When a map cannot be read it starts empty and a copy of the file is kept aside like an
  // unreadable one, since the next save replaces the file.
  SaveData LoadWithMaps(std::string_view fileName = Define::SAVE_FILE_NAME);

  // Replaces the file as a whole. A failure is logged and false; the old file is then intact.
  bool Save(const SaveData& data, std::string_view fileName = Define::SAVE_FILE_NAME);

  // Told after every load and every save attempt.
  std::function<void()> onLoaded;
  std::function<void()> onSaved;

 private:
  enum class Aside { Move, Copy };
  void SetAside(const std::filesystem::path& path, Aside how) const;

  std::filesystem::path directory_;
};

}  // namespace velmora
