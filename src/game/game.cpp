#include "game/game.h"

#include <string_view>
#include <utility>

#include "controller/controller_components.h"
#include "data/ids/define.h"
#include "data/touch/touch_event.h"
#include "effects/layout_components.h"
#include "effects/register_effects.h"
#include "frontend/register_frontend.h"
#include "gimmicks/register_gimmicks.h"
#include "hints_story/hint_dialog/register_hint_dialog.h"
#include "hints_story/register_hints_story.h"
#include "platform/engine/engine.h"

namespace velmora {
namespace {

// The collision layers of the game's screens; "Default" (0) and "UI" (5) are the engine's.
constexpr std::pair<int, std::string_view> kGameLayers[] = {
    {8, "MainRoom"}, {9, "SubRoom"}, {10, "SparePopup"}, {11, "ItemPopup"}, {12, "GimmickPopup"}, {13, "GameParts"}};

}  // namespace

void RegisterGameComponents(platform::ComponentRegistry& registry) {
  // Templates name these layers, so they are named before anything is built.
  for (const auto& [layer, name] : kGameLayers) registry.NameLayer(layer, name);
  RegisterDataComponents(registry);
  RegisterEffectComponents(registry);
  RegisterLayoutComponents(registry);
  RegisterFrontendComponents(registry);
  RegisterControllerComponents(registry);
  RegisterGimmickComponents(registry);
  RegisterHintDialogComponents(registry);
  RegisterHintsStoryComponents(registry);
}

void InstallGame(platform::Engine& engine) {
  RegisterGameComponents(engine.registry());
  Define::LoadSettingsFile(engine.resources().root() / "Settings" / "product.json");
}

}  // namespace velmora
