#pragma once

namespace velmora::platform {
class ComponentRegistry;
}

namespace velmora {

// The story controller and the ending screen, with their scene-set fields.
void RegisterHintsStoryComponents(platform::ComponentRegistry& registry);

}  // namespace velmora
