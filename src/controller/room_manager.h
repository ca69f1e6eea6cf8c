#pragma once

#include <string_view>

#include "data/records/room_item.h"
#include "platform/scene/ref.h"
#include "platform/scene/single_instance.h"

namespace velmora::platform {
class Node;
}

namespace velmora {

// Remembers where the player is: the room nodes under the base room node and the records of the
// view shown and of the main view entered last. It loads the room table when it is created, so
// it must come before the controller in the scene.
class RoomManager : public platform::SingleInstance<RoomManager> {
 public:
  platform::Ref<platform::Node> BaseRoom;
  // The parent room node being left during a main move.
  platform::Ref<platform::Node> LastParentRoom;
  platform::Ref<platform::Node> CurrentParentRoom;
  // The close-up node entered last; kept when the close-up is left.
  platform::Ref<platform::Node> CurrentSubRoomRect;
  // The main view entered last; all fields empty until the first move.
  RoomItem LastRoomItem;
  // The view shown, main or close-up.
  RoomItem CurrentRoomItem;

  void InitProcess();
  // The record of `roomId`; an id that no row has gives the first row.
  void RefreshCurrentRoomItem(std::string_view roomId);

 protected:
  void Awake() override { InitProcess(); }
};

}  // namespace velmora
