#include "data/save/save_file_format.h"

#include "data/encoding/base64.h"
#include "data/save/save_json.h"

namespace velmora {

std::string EncodeSaveFile(const SaveData& data) { return EncodeBase64(SaveDataToJsonText(data)); }

std::optional<std::string> SaveFileJsonText(std::string_view fileBytes, std::string* error) {
  std::optional<std::string> json = DecodeBase64ToString(fileBytes);
  if (!json && error != nullptr) *error = "not Base64 text";
  return json;
}

std::optional<SaveData> DecodeSaveFile(std::string_view fileBytes, std::string* error) {
  if (fileBytes.size() > MAX_SAVE_FILE_BYTES) {
    if (error != nullptr) *error = "larger than a save can be";
    return std::nullopt;
  }
  const std::optional<std::string> json = SaveFileJsonText(fileBytes, error);
  if (!json) return std::nullopt;
  return SaveDataFromJsonText(*json, error);
}

}  // namespace velmora
