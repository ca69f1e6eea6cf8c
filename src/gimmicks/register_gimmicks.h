#pragma once

namespace velmora::platform {
class ComponentRegistry;
}

namespace velmora {

// Makes the puzzle screens' and parts' controllers available to templates
// ("GimmickController004Manager", "GimmickController004", ...) with their scene-set fields,
// the flashing lamps "SpareController062" and the diagnostic "GimmickClickDetector".
void RegisterGimmickComponents(platform::ComponentRegistry& registry);

}  // namespace velmora
