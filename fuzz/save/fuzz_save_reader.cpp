// Feeds arbitrary bytes to the save file reader, both as a whole file (Base64 outside) and as
// the JSON inside it. Whatever reads must also survive a write and a second read unchanged, and
// its flag maps must read back from their text forms. The save's own JSON reader and writer must
// agree with nlohmann::json on every input. The same bytes also go to the readers of the
// preference arrays, which must give back what they read when written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "data/preferences/preference_arrays.h"
#include "data/save/compact_json.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_format.h"
#include "data/save/save_json.h"
#include "platform/core/log.h"

namespace {

void CheckRoundTrip(velmora::SaveData data) {
  const std::string first = velmora::SaveDataToJsonText(data);
  const std::optional<velmora::SaveData> again =
      velmora::DecodeSaveFile(velmora::EncodeSaveFile(data), nullptr);
  if (!again || velmora::SaveDataToJsonText(*again) != first) std::abort();

  velmora::RestoreMapsFromTextForms(data);
  velmora::StoreMapTextForms(data);
  velmora::SaveData reread = data;
  velmora::RestoreMapsFromTextForms(reread);
  if (!(reread.gameBoolDatas == data.gameBoolDatas) || !(reread.gameIntDatas == data.gameIntDatas))
    std::abort();
}

void CheckWrittenString(const std::string& text) {
  std::string ours;
  velmora::AppendJsonString(text, ours);
  if (ours != nlohmann::ordered_json(text).dump()) std::abort();
}

// Every key and string value of a document read back is written by the save's writer as the
// library writes it.
void CheckStringsAreWrittenAsTheLibraryWritesThem(const nlohmann::ordered_json& value) {
  if (value.is_string()) CheckWrittenString(value.get_ref<const std::string&>());
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      CheckWrittenString(key);
      CheckStringsAreWrittenAsTheLibraryWritesThem(member);
    }
  }
  if (value.is_array()) {
    for (const auto& element : value) CheckStringsAreWrittenAsTheLibraryWritesThem(element);
  }
}

// The library's ordered objects, and the tree ParseJson builds for the save tool, look every
// member up among the ones before it: a text of some thousand members takes them seconds, which
// the comparison would only measure. The save's own reader takes every size.
constexpr std::size_t kLargestCompared = 16 * 1024;

void CheckJsonAgreesWithTheLibrary(std::string_view bytes) {
  if (bytes.size() > kLargestCompared) return;
  // The library takes a zero byte outside a string for the end of the text; ours refuses it.
  bytes = bytes.substr(0, bytes.find('\0'));
  std::string error;
  const std::optional<nlohmann::ordered_json> ours = velmora::ParseJson(bytes, &error);
  const nlohmann::ordered_json theirs = nlohmann::ordered_json::parse(bytes, nullptr, false);
  if (!ours) {
    // Nesting is limited on purpose; the library has no limit.
    if (!theirs.is_discarded() && error.find("nesting too deep") == std::string::npos) std::abort();
    return;
  }
  if (theirs.is_discarded() || *ours != theirs) std::abort();
  CheckStringsAreWrittenAsTheLibraryWritesThem(*ours);
}

void CheckPreferenceArrays(std::string_view bytes) {
  if (const std::optional<std::vector<int>> ints = velmora::DecodeIntArray(bytes, nullptr)) {
    if (velmora::DecodeIntArray(velmora::EncodeIntArray(*ints), nullptr) != ints) std::abort();
  }
  if (const std::optional<std::vector<bool>> bools = velmora::DecodeBoolArray(bytes, nullptr)) {
    if (velmora::DecodeBoolArray(velmora::EncodeBoolArray(*bools), nullptr) != bools) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::platform::SetLogSink([](velmora::platform::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (std::optional<velmora::SaveData> state = velmora::DecodeSaveFile(bytes, nullptr))
    CheckRoundTrip(std::move(*state));
  if (std::optional<velmora::SaveData> state = velmora::SaveDataFromJsonText(bytes, nullptr))
    CheckRoundTrip(std::move(*state));
  CheckJsonAgreesWithTheLibrary(bytes);
  CheckPreferenceArrays(bytes);
  return 0;
}
