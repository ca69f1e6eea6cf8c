#pragma once

#include "content_check/check_context.h"

namespace velmora::content_check {

// Every touch rule of every template: the ids it names have their table rows (items, objects,
// close-up popups, puzzles, views), its key event is dispatched, its object action and flags are
// the code's, the item a GET_ITEM rule gives is the picture of the node's "Object", the state
// node it shows exists and a room object key it is locked by names a node showing that picture.
void CheckTouchRules(CheckContext& ctx);

}  // namespace velmora::content_check
