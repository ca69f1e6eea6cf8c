#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// JSON text in and out for the save file. The save carries two long Base64 texts, and these run
// through them a run of plain characters at a time instead of character by character; the text
// they accept and write is exactly what nlohmann::json accepts and writes. The game reads saves
// with the reader of save_json.h instead, which keeps nothing it does not need.

// Appends one JSON string, quoted and escaped as nlohmann::json writes it. A text that is not
// valid UTF-8 is written with U+FFFD in place of each ill-formed part.
void AppendJsonString(std::string_view text, std::string& out);

// One JSON value with nothing but white space around it (a UTF-8 byte order mark in front is
// skipped), as a tree: for the save tool, which shows a save as it is. Every member is looked up
// among the ones before it, as in the library's ordered objects, so an object of very many
// members costs their square. Nothing, with `error` naming the byte offset, for anything else, including text that
// is not UTF-8 and nesting deeper than MAX_JSON_DEPTH.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error);

inline constexpr int MAX_JSON_DEPTH = 256;

}  // namespace velmora
