#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora::platform {

// Checked reads of the JSON of an asset file (a sprite atlas, an animation clip). A field of the
// wrong type or out of range becomes a log line naming the file and the field ("sprites[3].name")
// and a false result, so that the reader drops what the field belongs to and nothing else. The
// reads never copy or print a value: a value nested deep in a hostile file costs no stack.
class AssetJson {
 public:
  AssetJson(std::string_view kind, const std::filesystem::path& file);

  // The document, or nothing (and a log line) when the text is not a JSON object.
  std::optional<nlohmann::json> Parse(std::string_view text) const;

  // Logs "<kind> <file>: <field> <problem>"; always false.
  bool Problem(std::string_view field, std::string_view problem) const;

  // Members that may be absent: an absent one leaves `out` as it is and is fine.
  bool Bool(const nlohmann::json& object, const char* key, std::string_view field, bool& out) const;
  bool String(const nlohmann::json& object, const char* key, std::string_view field, std::string& out) const;
  // A number within [low, high].
  bool Number(const nlohmann::json& object, const char* key, std::string_view field, float& out,
              float low, float high) const;
  // A list of at most `out.size()` numbers within [low, high]; the ones it leaves out keep theirs.
  bool Numbers(const nlohmann::json& object, const char* key, std::string_view field, std::span<float> out,
               float low, float high) const;
  // A number as a value of its own (an element, a key's value).
  bool NumberValue(const nlohmann::json& value, std::string_view field, float& out, float low, float high) const;

  // "prefix.key", or "key" for an empty prefix.
  static std::string FieldName(std::string_view prefix, std::string_view key);

  // Numbers that fit a float and stand for any size, place or time content has.
  static constexpr float kLargest = 1.0e9f;

 private:
  std::string where_;  // "<kind> <file>"
};

}  // namespace velmora::platform
