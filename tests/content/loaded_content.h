#pragma once

#include <set>
#include <string>

#include "data/tables/gimmick_items.h"
#include "data/tables/hint_items.h"
#include "data/tables/key_items.h"
#include "data/tables/object_items.h"
#include "data/tables/room_items.h"
#include "data/tables/spare_items.h"
#include "data/tables/story_items.h"

namespace velmora::content_test {

// The shipped tables as the game reads them: through the resource store and the game's own
// table loaders. Parsing keeps the loaders' problem reports; the static tables are filled too,
// so the game's lookups can be asked directly.
struct LoadedContent {
  ParsedTable<KeyItem> items;
  ParsedTable<ObjectItem> objects;
  ParsedTable<GimmickItem> gimmicks;
  ParsedTable<HintItem> hints;
  ParsedTable<SpareItem> spares;
  ParsedTable<StoryItem> stories;
  ParsedTable<RoomItem> rooms;

  std::set<std::string> itemIds() const;
  std::set<std::string> objectIds() const;
  std::set<std::string> spareIds() const;
  std::set<std::string> gimmickIds() const;
  std::set<std::string> storyIds() const;
  std::set<std::string> roomIds() const;
};

const LoadedContent& RealContent();

}  // namespace velmora::content_test
