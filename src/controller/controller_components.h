#pragma once

namespace velmora::platform {
class ComponentRegistry;
}

namespace velmora {

// The controller's component types and their scene-set fields.
void RegisterControllerComponents(platform::ComponentRegistry& registry);

}  // namespace velmora
