#pragma once

#include <filesystem>

#include "platform/storage/memory_preference_store.h"

namespace velmora::platform {

// Preferences kept in one JSON file (normally "preferences.json" in the config directory).
// Changes stay in memory until Save(), which replaces the whole file atomically, so a crash
// leaves the previous or the new file, never a mix. Saved again on destruction when changed.
//
// File form: a JSON object of key -> value; integers are JSON integers, floats JSON numbers with
// a fraction or exponent, strings JSON strings. A file that cannot be read as such is logged,
// kept beside as "<name>.corrupt" and the store starts empty. Temporary files that writes killed
// mid-way left beside the file are removed when the store starts.
class FilePreferenceStore : public MemoryPreferenceStore {
 public:
  explicit FilePreferenceStore(std::filesystem::path file);
  ~FilePreferenceStore() override;

  bool Save() override;
  const std::filesystem::path& file() const { return file_; }

  static constexpr const char* kDefaultFileName = "preferences.json";

 private:
  void Load();

  std::filesystem::path file_;
};

}  // namespace velmora::platform
