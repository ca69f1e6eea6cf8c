#pragma once

namespace velmora::platform {
class ComponentRegistry;
}

namespace velmora {

// Makes the front end's components available to scenes: BgmManager (TargetVolume, TimeToFade,
// CrossFadeRatio, DebugMode), SeManager, TopController (soundButton, finishDialog, initDialog,
// continueButton, soundOnSprite, soundOffSprite), NoticeDialog, DeferredImage (sprite), and the
// advertising pieces InterstitialAdLoader, MenuBannerAd and BackgroundManager.
void RegisterFrontendComponents(platform::ComponentRegistry& registry);

}  // namespace velmora
