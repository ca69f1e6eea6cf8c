// Feeds arbitrary bytes to the save file reader, both as a whole file (Base64 outside) and as
// the JSON inside it. Whatever reads must also survive a write and a second read unchanged, and
// its flag maps must read back from their text forms.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/save/map_text_forms.h"
#include "data/save/save_file_format.h"
#include "data/save/save_json.h"
#include "platform/core/log.h"

namespace {

void CheckRoundTrip(velmora::SaveData data) {
  const std::string first = velmora::SaveDataToJsonText(data);
  const std::optional<velmora::SaveData> again = velmora::DecodeSaveFile(velmora::EncodeSaveFile(data), nullptr);
  if (!again || velmora::SaveDataToJsonText(*again) != first) std::abort();

  velmora::RestoreMapsFromTextForms(data);
  velmora::StoreMapTextForms(data);
  velmora::SaveData reread = data;
  velmora::RestoreMapsFromTextForms(reread);
  if (!(reread.gameBoolDatas == data.gameBoolDatas) || !(reread.gameIntDatas == data.gameIntDatas)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::platform::SetLogSink([](velmora::platform::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (std::optional<velmora::SaveData> state = velmora::DecodeSaveFile(bytes, nullptr)) CheckRoundTrip(std::move(*state));
  if (std::optional<velmora::SaveData> state = velmora::SaveDataFromJsonText(bytes, nullptr)) CheckRoundTrip(std::move(*state));
  return 0;
}
