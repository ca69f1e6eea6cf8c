/*
 * Fills the seven content tables from one loader, one table after another. Each step replaces that
 * table's rows, so a second call reloads them all.
 */
#include "data/tables/content_tables.h"

#include "data/tables/gimmick_items.h"
#include "data/tables/hint_items.h"
#include "data/tables/key_items.h"
#include "data/tables/object_items.h"
#include "data/tables/room_items.h"
#include "data/tables/spare_items.h"
#include "data/tables/story_items.h"

namespace velmora {

// A resource that `load` cannot give leaves its own table empty, and the later ones are still
// loaded.
void InitContentTables(const TextLoader& load) {
  StoryItems::InitProcess(load);
  KeyItems::InitProcess(load);
  RoomItems::InitProcess(load);
  SpareItems::InitProcess(load);
  GimmickItems::InitProcess(load);
  ObjectItems::InitProcess(load);
  HintItems::InitProcess(load);
}

}  // namespace velmora
