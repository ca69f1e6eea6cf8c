// Feeds arbitrary bytes to the preference store as its file, then reads what the store took
// through the game's typed access. Besides the sanitizers' checks it aborts when what was read
// does not survive a save and a second read unchanged, or when the typed readers give back
// something other than what they are given to write.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/preferences/preferences.h"
#include "platform/storage/file_preference_store.h"
#include "support/scratch_content.h"

namespace {

using velmora::platform::FilePreferenceStore;

void CheckTypedAccess(FilePreferenceStore& store) {
  for (const auto& [key, value] : store.entries()) {
    const bool flag = velmora::GetPreferenceBool(store, key);
    if (flag != (std::holds_alternative<int>(value) && std::get<int>(value) == 1)) std::abort();
    const std::vector<int> ints = velmora::GetPreferenceIntArray(store, key);
    const std::vector<bool> bools = velmora::GetPreferenceBoolArray(store, key);
    velmora::SetPreferenceIntArray(store, "int copy", ints);
    if (velmora::GetPreferenceIntArray(store, "int copy") != ints) std::abort();
    velmora::SetPreferenceBoolArray(store, "bool copy", bools);
    if (velmora::GetPreferenceBoolArray(store, "bool copy") != bools) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto file = velmora::fuzz::WriteScratchFile("config/preferences.json", bytes);
  FilePreferenceStore::Entries read;
  {
    FilePreferenceStore store(file);
    read = store.entries();
    if (!store.Save()) std::abort();
  }
  FilePreferenceStore again(file);
  if (again.entries() != read) std::abort();
  CheckTypedAccess(again);
  return 0;
}
