#pragma once

#include "content_check/check_context.h"

namespace velmora::content_check {

// References of the templates besides their rules and pictures: an id a picture is named by has
// its row, an animator's clips load and it starts one of them, a sound source's clip is there,
// and the clips the code plays are an animator's. Nested templates are recorded as used.
void CheckContentReferences(CheckContext& ctx);

// Ids the tables name in one another: the items' products and materials, the objects' changed
// objects and the views' moves.
void CheckTableReferences(CheckContext& ctx);

}  // namespace velmora::content_check
