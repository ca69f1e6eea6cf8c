/*
 * Holds typed preferences by key and notes in dirty_ whether anything really changed. The setters
 * all go through Put and the typed getters through Find, so the rules for types and changes each
 * live in one place.
 */
#include "platform/storage/memory_preference_store.h"

namespace velmora::platform {

// Gives null both for a missing key and for a value of another type. Nothing is converted:
// GetFloat on a key stored with SetInt returns the fallback, although HasKey says true. The
// pointer refers into the map, so the getters copy the value out at once.
template <class T>
const T* MemoryPreferenceStore::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemoryPreferenceStore::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value != nullptr ? *value : fallback;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value != nullptr ? *value : fallback;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void MemoryPreferenceStore::SetInt(std::string_view key, int value) { Put(key, value); }
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

// Removing an absent key leaves dirty_ alone, which spares the file store a needless write on
// destruction.
void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void MemoryPreferenceStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

void MemoryPreferenceStore::Put(std::string_view key, Entry value) {
  const auto it = entries_.find(key);
  if (it != entries_.end()) {
    // Equality covers the type as well as the value: setting 5 over 5 changes nothing, but 5.0f
    // over the integer 5 replaces it and marks the store dirty.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    entries_.emplace(std::string(key), std::move(value));
  }
  dirty_ = true;
}

}  // namespace velmora::platform
