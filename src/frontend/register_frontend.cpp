/*
 * Ties component names to C++ types, and field names to the members they set, in the registry it
 * is given. Scenes refer to components and fields by these strings, so changing one breaks the
 * scenes that use it, even though the code still compiles. A member without a Field entry is not
 * offered to scenes here.
 */
#include "frontend/register_frontend.h"

#include "frontend/ad_components.h"
#include "frontend/bgm_manager.h"
#include "frontend/deferred_image.h"
#include "frontend/hotspot_hint.h"
#include "frontend/keyboard_controls.h"
#include "frontend/notice_dialog.h"
#include "frontend/se_manager.h"
#include "frontend/text_speed_button.h"
#include "frontend/top_controller.h"
#include "platform/render/text_label.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_codec.h"

namespace velmora {

void RegisterFrontendComponents(platform::ComponentRegistry& registry) {
  registry.Register<BgmManager>("BgmManager")
      .Field("TargetVolume", &BgmManager::TargetVolume)
      .Field("TimeToFade", &BgmManager::TimeToFade)
      .Field("CrossFadeRatio", &BgmManager::CrossFadeRatio)
      .Field("DebugMode", &BgmManager::DebugMode);
  registry.Register<SeManager>("SeManager");
  registry.Register<TopController>("TopController")
      .Field("soundButton", &TopController::soundButton)
      .Field("finishDialog", &TopController::finishDialog)
      .Field("initDialog", &TopController::initDialog)
      .Field("continueButton", &TopController::continueButton)
      .Field("soundOnSprite", &TopController::soundOnSprite)
      .Field("soundOffSprite", &TopController::soundOffSprite);
  // No fields: the text and action arrive through NoticeDialog::Show, which looks for this
  // component on the root of the instantiated template.
  registry.Register<NoticeDialog>("NoticeDialog");
  registry.Register<DeferredImage>("DeferredImage").Field("sprite", &DeferredImage::sprite);
  registry.Register<InterstitialAdLoader>("InterstitialAdLoader");
  registry.Register<MenuBannerAd>("MenuBannerAd");
  registry.Register<BackgroundManager>("BackgroundManager");
  // The node that Enter and Space press while the start menu is shown.
  registry.Register<KeyboardControls>("KeyboardControls").Field("startMenuButton", &KeyboardControls::startMenuButton);
  // The members' initialisers, such as 0.6 for touchHoldSeconds, hold until a field is set.
  registry.Register<HotspotHint>("HotspotHint")
      .Field("markTemplate", &HotspotHint::markTemplate)
      .Field("touchHoldSeconds", &HotspotHint::touchHoldSeconds)
      .Field("smallestMark", &HotspotHint::smallestMark)
      .Field("largestMark", &HotspotHint::largestMark);
  registry.Register<TextSpeedButton>("TextSpeedButton").Field("label", &TextSpeedButton::label);
}

}  // namespace velmora
