#include "data/save/save_file_format.h"

#include "data/encoding/base64.h"
#include "data/save/save_json.h"

namespace velmora {

std::string EncodeSaveFile(const SaveData& data) { return Base64Encode(SaveDataToJsonText(data)); }

std::optional<std::string> SaveFileJsonText(std::string_view fileBytes, std::string* error) {
  while (!fileBytes.empty() && (fileBytes.back() == '\n' || fileBytes.back() == '\r')) fileBytes.remove_suffix(1);
  std::optional<std::string> json = Base64Decode(fileBytes);
  if (!json && error != nullptr) *error = "not Base64 text";
  return json;
}

std::optional<SaveData> DecodeSaveFile(std::string_view fileBytes, std::string* error) {
  const std::optional<std::string> json = SaveFileJsonText(fileBytes, error);
  if (!json) return std::nullopt;
  return SaveDataFromJsonText(*json, error);
}

}  // namespace velmora
