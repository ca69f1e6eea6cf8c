#pragma once

namespace velmora {

// The kind of a touch rule; the value is what templates store.
enum class EventType : int {
  EVENT_NULL = 0,
  GET_ITEM = 1,
  OBJECT_CHANGE_STATE = 2,
  MOVE_MAIN_ROOM = 3,
  MOVE_SUB_ROOM = 4,
  LOOK_SPARE = 5,
  KEY_EVENT = 6,
  ITEM_CHANGE_STATE = 7,
  ITEM_SYNTHESIZE = 8,
  ITEM_CHANGE_SELF = 9,
  OBJECT_ACTION = 10,
  ITEM_DISASSEMBLE = 11,
  LOOK_GIMMICK = 12,
  DISPLAY_MESSAGE = 13,
};

}  // namespace velmora
