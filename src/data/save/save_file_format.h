#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/records/save_data.h"

namespace velmora {

// The bytes of a save file: one line of Base64 (standard alphabet, padded, no line breaks) of the
// UTF-8 compact JSON of the state.
std::string EncodeSaveFile(const SaveData& data);

// The state in a save file's bytes; nothing, with `error` set, when they are not Base64, not
// JSON, or not a state. Line breaks in the Base64 are tolerated.
std::optional<SaveData> DecodeSaveFile(std::string_view fileBytes, std::string* error);

// Just the JSON text inside a save file's bytes, for tools that show it.
std::optional<std::string> SaveFileJsonText(std::string_view fileBytes, std::string* error);

}  // namespace velmora
