#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/storage/preference_store.h"

namespace velmora::platform {

// Preferences held in memory only: the store for tests, and the base of the file-backed store.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  using Entry = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Entry, std::less<>>;

  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  bool HasKey(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll();

  // Nothing to write; always succeeds.
  bool Save() override { dirty_ = false; return true; }

  const Entries& entries() const { return entries_; }
  bool dirty() const { return dirty_; }

 protected:
  void ReplaceEntries(Entries entries) {
    entries_ = std::move(entries);
    dirty_ = false;
  }
  void MarkSaved() { dirty_ = false; }

 private:
  // The value of `key` when it is held with type T; nullptr when absent or of another type.
  template <class T>
  const T* Find(std::string_view key) const;
  void Put(std::string_view key, Entry value);

  Entries entries_;
  bool dirty_ = false;
};

}  // namespace velmora::platform
