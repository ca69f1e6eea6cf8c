/*
 * Reads typed values out of parsed JSON and turns a wrong type or an out-of-range number into a
 * log line and a failed result. The readers return Problem's false directly, which makes logging
 * and failing one step. Those that look up a key accept its absence, and both Number and Numbers
 * leave the type and range check to NumberValue.
 */
#include "platform/render/asset_json.h"

#include <sstream>

#include "platform/core/log.h"

namespace velmora::platform {
namespace {

using nlohmann::json;

// Stream formatting keeps the limits short in the log: 1.0e9f shows as 1e+09.
std::string Shown(float number) {
  std::ostringstream out;
  out << number;
  return out.str();
}

}  // namespace

AssetJson::AssetJson(std::string_view kind, const std::filesystem::path& file)
    : where_(std::string(kind) + " " + file.string()) {}

std::optional<json> AssetJson::Parse(std::string_view text) const {
  // The last argument turns parse exceptions off; broken text comes back as a discarded value
  // instead, which the next test catches.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    LogError(where_ + ": not a JSON object");
    return std::nullopt;
  }
  return doc;
}

bool AssetJson::Problem(std::string_view field, std::string_view problem) const {
  LogError(where_ + ": " + std::string(field) + " " + std::string(problem));
  return false;
}

std::string AssetJson::FieldName(std::string_view prefix, std::string_view key) {
  if (prefix.empty()) return std::string(key);
  return std::string(prefix) + "." + std::string(key);
}

bool AssetJson::Bool(const json& object, const char* key, std::string_view field, bool& out) const {
  const auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_boolean()) return Problem(FieldName(field, key), "must be true or false");
  out = it->get<bool>();
  return true;
}

bool AssetJson::String(const json& object, const char* key, std::string_view field, std::string& out) const {
  const auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_string()) return Problem(FieldName(field, key), "must be a string");
  out = it->get_ref<const std::string&>();
  return true;
}

bool AssetJson::NumberValue(const json& value, std::string_view field, float& out, float low, float high) const {
  if (!value.is_number()) return Problem(field, "must be a number");
  // Compared as a double, so a number too large for a float is refused before the narrowing cast.
  const double number = value.get<double>();
  // The negated form also refuses NaN, for which both comparisons are false.
  if (!(number >= low && number <= high)) {
    return Problem(field, "must lie between " + Shown(low) + " and " + Shown(high));
  }
  out = static_cast<float>(number);
  return true;
}

bool AssetJson::Number(const json& object, const char* key, std::string_view field, float& out, float low,
                       float high) const {
  const auto it = object.find(key);
  if (it == object.end()) return true;
  return NumberValue(*it, FieldName(field, key), out, low, high);
}

bool AssetJson::Numbers(const json& object, const char* key, std::string_view field, std::span<float> out,
                        float low, float high) const {
  const auto it = object.find(key);
  if (it == object.end()) return true;
  const std::string name = FieldName(field, key);
  if (!it->is_array() || it->size() > out.size()) {
    return Problem(name, "must be a list of at most " + std::to_string(out.size()) + " numbers");
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    // Elements are stored as they are read, so a failure at the third leaves the first two already
    // in out.
    if (!NumberValue((*it)[i], name + "[" + std::to_string(i) + "]", out[i], low, high)) return false;
  }
  return true;
}

}  // namespace velmora::platform
