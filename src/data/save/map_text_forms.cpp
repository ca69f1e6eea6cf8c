#include "data/save/map_text_forms.h"

#include "data/nrbf/dictionary_extensions.h"
#include "platform/core/log.h"

namespace velmora {
namespace {

template <typename V>
bool Restore(OrderedMap<V>& map, std::string& textForm, const char* name) {
  if (textForm.empty()) return true;
  MapReadResult<V> result = DictionaryExtensions::Deserialize<V>(textForm);
  textForm.clear();
  map = std::move(result.map);
  if (!result.ok())
    platform::LogError(std::string("the saved ") + name +
                       " could not be read, so it starts empty: " + result.error);
  return result.ok();
}

}  // namespace

void StoreMapTextForms(SaveData& data) {
  data.serizlizedGameBoolDatas = DictionaryExtensions::SaveDict(data.gameBoolDatas);
  data.serizlizedGameIntDatas = DictionaryExtensions::SaveDict(data.gameIntDatas);
}

bool RestoreMapsFromTextForms(SaveData& data) {
  const bool flags = Restore(data.gameBoolDatas, data.serizlizedGameBoolDatas, "gameBoolDatas");
  const bool numbers = Restore(data.gameIntDatas, data.serizlizedGameIntDatas, "gameIntDatas");
  return flags && numbers;
}

}  // namespace velmora
