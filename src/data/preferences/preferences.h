#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/storage/preference_store.h"

namespace velmora {

// Typed access to the preference store in the forms the game keeps there. Every change is
// written out at once.

// A bool is the int 1 or 0; only a stored 1 reads as true, so an absent key reads as false.
bool GetPreferenceBool(const platform::PreferenceStore& store, std::string_view key);
void SetPreferenceBool(platform::PreferenceStore& store, std::string_view key, bool value);

// Arrays in the text forms of preference_arrays.h. An absent key reads as an empty array; so
// does a malformed value, with an error line in the log.
std::vector<int> GetPreferenceIntArray(const platform::PreferenceStore& store, std::string_view key);
std::vector<bool> GetPreferenceBoolArray(const platform::PreferenceStore& store, std::string_view key);
void SetPreferenceIntArray(platform::PreferenceStore& store, std::string_view key,
                           std::span<const int> values);
void SetPreferenceBoolArray(platform::PreferenceStore& store, std::string_view key,
                            const std::vector<bool>& values);

void DeletePreference(platform::PreferenceStore& store, std::string_view key);

}  // namespace velmora
