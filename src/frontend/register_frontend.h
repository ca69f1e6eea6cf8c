#pragma once

namespace velmora::platform {
class ComponentRegistry;
}

namespace velmora {

// Makes the audio managers available to scenes: BgmManager (TargetVolume, TimeToFade,
// CrossFadeRatio, DebugMode) and SeManager.
void RegisterFrontendComponents(platform::ComponentRegistry& registry);

}  // namespace velmora
