/*
 * Reads and writes typed preferences on top of a store that holds ints and strings. Setters and
 * the delete first change the store and then save it, so the order matters: a save made earlier
 * would miss the change. Array getters share one template that takes the matching decoder and
 * turns a failed decode into a log line and an empty result.
 */
#include "data/preferences/preferences.h"

#include <string>

#include "data/preferences/preference_arrays.h"
#include "platform/core/log.h"

namespace velmora {
namespace {

// A failed save is only logged; the setters return nothing, so their callers are not told.
void WriteOut(platform::PreferenceStore& store) {
  if (!store.Save()) platform::LogWarning("preferences could not be written out; they stay in memory");
}

template <class Value, class Decode>
std::vector<Value> GetArray(const platform::PreferenceStore& store, std::string_view key, const char* kind,
                            Decode decode) {
  // Returns before decoding, so an absent key logs no error. Callers cannot tell it from a stored
  // empty array.
  if (!store.HasKey(key)) return {};
  std::string error;
  std::optional<std::vector<Value>> values = decode(store.GetString(key), &error);
  if (!values) {
    platform::LogError("preference " + std::string(key) + " is not a valid " + kind + " array (" + error +
                       "); read as empty");
    return {};
  }
  return std::move(*values);
}

}  // namespace

bool GetPreferenceBool(const platform::PreferenceStore& store, std::string_view key) {
  return store.GetInt(key, 0) == 1;
}

void SetPreferenceBool(platform::PreferenceStore& store, std::string_view key, bool value) {
  store.SetInt(key, value ? 1 : 0);
  WriteOut(store);
}

std::vector<int> GetPreferenceIntArray(const platform::PreferenceStore& store, std::string_view key) {
  return GetArray<int>(store, key, "int", DecodeIntArray);
}

std::vector<bool> GetPreferenceBoolArray(const platform::PreferenceStore& store, std::string_view key) {
  return GetArray<bool>(store, key, "bool", DecodeBoolArray);
}

void SetPreferenceIntArray(platform::PreferenceStore& store, std::string_view key,
                           std::span<const int> values) {
  store.SetString(key, EncodeIntArray(values));
  WriteOut(store);
}

void SetPreferenceBoolArray(platform::PreferenceStore& store, std::string_view key,
                            const std::vector<bool>& values) {
  store.SetString(key, EncodeBoolArray(values));
  WriteOut(store);
}

void DeletePreference(platform::PreferenceStore& store, std::string_view key) {
  store.DeleteKey(key);
  WriteOut(store);
}

}  // namespace velmora
