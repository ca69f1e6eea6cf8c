#include "platform/render/ui_placement.h"

namespace velmora::platform {

// Canvases arrive with the UI layout; until then every node is world content.
bool IsCanvasRoot(const Node&) { return false; }
bool IsUnderCanvas(const Node&) { return false; }
std::optional<Rect> UiScreenRect(const Node&) { return std::nullopt; }
int CanvasSortingOrder(const Node&) { return 0; }

}  // namespace velmora::platform
