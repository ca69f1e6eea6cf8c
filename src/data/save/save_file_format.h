#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/save_data.h"

namespace velmora {

// The largest file that can be a save: far beyond any game's (a late game's save takes some tens
// of kilobytes), and small enough that reading a hostile one costs little memory.
inline constexpr std::size_t MAX_SAVE_FILE_BYTES = 64u * 1024u * 1024u;

// The bytes of a save file: one line of Base64 (standard alphabet, padded, no line breaks) of the
// UTF-8 compact JSON of the state.
std::string EncodeSaveFile(const SaveData& data);

// The state in a save file's bytes; nothing, with `error` set, when they are more than
// MAX_SAVE_FILE_BYTES, not Base64, not JSON, or not a state. Line breaks in the Base64 are
// tolerated.
std::optional<SaveData> DecodeSaveFile(std::string_view fileBytes, std::string* error);

// Just the JSON text inside a save file's bytes, for tools that show it.
std::optional<std::string> SaveFileJsonText(std::string_view fileBytes, std::string* error);

}  // namespace velmora
