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

// A state from its JSON text, read in one pass whatever the text holds. A member that is missing
// keeps the value of a new state, null reads as the empty value, members the game does not know
// are passed over, and texts that are not well-formed UTF-8 read with U+FFFD in place of each
// ill-formed part. Nothing, with `error` set, when the text is not JSON, not an object, or a
// member has the wrong type.
std::optional<SaveData> SaveDataFromJsonText(std::string_view text, std::string* error);

// The value of a JSON integer in the int range; nothing for any other value, null included.
std::optional<int> IntFromJson(const nlohmann::ordered_json& value);

}  // namespace velmora
