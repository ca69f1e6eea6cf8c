#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/save_data.h"

namespace velmora {

// The JSON form of the game state: one object whose members are the persisted fields in
// declaration order. The two maps are not members; they travel in their text forms. Absent
// values are written as empty ones ("", 0, false, [], an object of empty values).
nlohmann::ordered_json SaveDataToJsonValue(const SaveData& data);

// The same, written compactly (no white space between tokens).
std::string SaveDataToJsonText(const SaveData& data);

// A state from its JSON form. A member that is missing keeps the value of a new state, null reads
// as the empty value, and members the game does not know are ignored. Nothing, with `error` set,
// when the value is not an object or a member has the wrong type.
std::optional<SaveData> SaveDataFromJsonValue(const nlohmann::ordered_json& value, std::string* error);

// The same from JSON text; text that is not JSON also gives nothing.
std::optional<SaveData> SaveDataFromJsonText(std::string_view text, std::string* error);

// The value of a JSON integer in the int range; nothing for any other value, null included.
std::optional<int> IntFromJson(const nlohmann::ordered_json& value);

}  // namespace velmora
