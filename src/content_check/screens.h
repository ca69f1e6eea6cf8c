#pragma once

#include <set>
#include <string>

#include "content_check/check_context.h"

namespace velmora::content_check {

// The pictures, screen by screen. A screen is a view (a main view or a close-up view of a room
// template), any other template, a top-level node of a scene, the interface pictures the code
// shows and each story the code tells; an item popup's screen also holds the item's icon, and a
// view's screen the changed pictures the code swaps in (Text/objects, relational id).
//
// A screen none of whose pictures exists is "not drawn yet": one pending line. In a screen with
// any picture every picture must exist. Returns the engine's lines about the pictures of screens
// not drawn yet, which the caller drops from the engine's problems.
std::set<std::string> CheckPictures(CheckContext& ctx);

}  // namespace velmora::content_check
