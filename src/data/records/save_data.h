#pragma once

#include <string>
#include <vector>

#include "data/nrbf/ordered_map.h"
#include "data/records/hint_item.h"
#include "data/records/key_item.h"
#include "data/records/room_manager_item.h"

namespace velmora {

// The whole persistent game state. The member names are those of the save file, misspellings
// included, so they must not be corrected.
struct SaveData {
  // Held items, in the order they were first obtained.
  std::vector<KeyItem> itemDatas;
  RoomManagerItem roomManagerItem;
  // The flags: a flag is set when present and true. Read and written through DictionaryExtensions.
  BoolMap gameBoolDatas;
  // Reserved: kept, saved and loaded, otherwise always empty.
  IntMap gameIntDatas;
  // Text forms of the two maps: filled just before a save, emptied after a load.
  std::string serizlizedGameBoolDatas;
  std::string serizlizedGameIntDatas;
  // Every hint with its unlock state, in hint table order.
  std::vector<HintItem> hintDatas;
  // A game in progress has been saved by an ordinary save.
  bool saved = false;

  bool operator==(const SaveData&) const = default;
};

}  // namespace velmora
