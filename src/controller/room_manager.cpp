/*
 * Loads the room table once at startup, then keeps the current view's record in step with the id
 * it is given.
 */
#include "controller/room_manager.h"

#include "controller/scene_access.h"
#include "data/tables/room_items.h"
#include "platform/engine/engine.h"

namespace velmora {

void RoomManager::InitProcess() {
  platform::ResourceStore& resources = engine().resources();
  RoomItems::InitProcess([&resources](std::string_view name) { return resources.LoadText(name); });
  const platform::Node* room = Live(CurrentParentRoom);
  // The lookup needs the loaded table. Without a live room the starting view's id is used.
  RefreshCurrentRoomItem(room ? std::string_view(room->name()) : std::string_view("bg_game01_01"));
}

void RoomManager::RefreshCurrentRoomItem(std::string_view roomId) {
  if (auto row = RoomItems::GetRoomItemAtIndex(RoomItems::GetRoomItemIndexFromId(roomId))) CurrentRoomItem = *row;
}

}  // namespace velmora
