#include "game/game.h"

#include "controller/controller_components.h"
#include "data/ids/define.h"
#include "data/touch/touch_event.h"
#include "effects/layout_components.h"
#include "effects/register_effects.h"
#include "frontend/register_frontend.h"
#include "hints_story/hint_dialog/register_hint_dialog.h"
#include "platform/engine/engine.h"

namespace velmora {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
  RegisterDataComponents(registry);
  RegisterEffectComponents(registry);
  RegisterLayoutComponents(registry);
  RegisterFrontendComponents(registry);
  RegisterControllerComponents(registry);
  RegisterHintDialogComponents(registry);
}

void InstallGame(platform::Engine& engine) {
  RegisterGameComponents(engine.registry());
  Define::LoadSettingsFile(engine.resources().root() / "Settings" / "product.json");
}

}  // namespace velmora
