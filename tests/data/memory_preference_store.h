/*
 * Keeps typed preferences in a map so that tests can run the preference code without a disk. A
 * setter changes only the map; Save merely counts the call and reports the result the test has
 * chosen.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/storage/preference_store.h"

namespace velmora::testing {

// A preference store in memory that counts how often it was written out.
class MemoryPreferenceStore : public platform::PreferenceStore {
 public:
  int GetInt(std::string_view key, int fallback) const override { return Get<int>(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override { return Get<float>(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return Get<std::string>(key, std::string(fallback));
  }
  // Looks at the key alone, so it can be true where a getter of another type still returns its
  // fallback.
  bool HasKey(std::string_view key) const override { return values_.contains(std::string(key)); }
  void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
  // Counts failed attempts too, and leaves the values as they are.
  bool Save() override {
    ++saveCount;
    return saveSucceeds;
  }

  int saveCount = 0;
  bool saveSucceeds = true;

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto found = values_.find(std::string(key));
    // A value of another type reads as absent: after SetInt of 2, GetString returns its fallback.
    // Nothing is converted.
    if (found == values_.end() || !std::holds_alternative<T>(found->second)) return fallback;
    return std::get<T>(found->second);
  }

  std::map<std::string, std::variant<int, float, std::string>> values_;
};

}  // namespace velmora::testing
