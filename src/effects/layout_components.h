#pragma once

namespace velmora::platform {
class ComponentRegistry;
}

namespace velmora {

// Makes the safe-area layout helpers available to scenes: SafeAreaBounds (on a UI panel, no
// fields) and SetCanvasBounds (canvas, panel).
void RegisterLayoutComponents(platform::ComponentRegistry& registry);

}  // namespace velmora
