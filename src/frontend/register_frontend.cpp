#include "frontend/register_frontend.h"

#include "frontend/bgm_manager.h"
#include "frontend/se_manager.h"
#include "platform/scene/component_registry.h"

namespace velmora {

void RegisterFrontendComponents(platform::ComponentRegistry& registry) {
  registry.Register<BgmManager>("BgmManager")
      .Field("TargetVolume", &BgmManager::TargetVolume)
      .Field("TimeToFade", &BgmManager::TimeToFade)
      .Field("CrossFadeRatio", &BgmManager::CrossFadeRatio)
      .Field("DebugMode", &BgmManager::DebugMode);
  registry.Register<SeManager>("SeManager");
}

}  // namespace velmora
