#include "data/save/map_text_forms.h"

#include "data/nrbf/dictionary_extensions.h"

namespace velmora {

void StoreMapTextForms(SaveData& data) {
  data.serizlizedGameBoolDatas = DictionaryExtensions::SaveDict(data.gameBoolDatas);
  data.serizlizedGameIntDatas = DictionaryExtensions::SaveDict(data.gameIntDatas);
}

void RestoreMapsFromTextForms(SaveData& data) {
  if (!data.serizlizedGameBoolDatas.empty()) {
    data.gameBoolDatas = DictionaryExtensions::LoadDict(data.gameBoolDatas, data.serizlizedGameBoolDatas);
    data.serizlizedGameBoolDatas.clear();
  }
  if (!data.serizlizedGameIntDatas.empty()) {
    data.gameIntDatas = DictionaryExtensions::LoadDict(data.gameIntDatas, data.serizlizedGameIntDatas);
    data.serizlizedGameIntDatas.clear();
  }
}

}  // namespace velmora
