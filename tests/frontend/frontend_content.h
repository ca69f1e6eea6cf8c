#pragma once

#include "screen_fixture.h"

namespace velmora::testing {

// A game screen with the advertising places and the dialogs the banners follow, its controller
// configured by `settings` (extra fields of its GameManager component).
inline std::string AdsScreen(const std::string& settings) {
  return R"({"nodes": [
    {"name": "GameManager", "components": [{"type": "GameManager", )" + settings + R"(
      "topView": "Canvas/TopView", "HintDialog": "Canvas/HintDialog", "MenuDialog": "Canvas/MenuDialog",
      "StoryDialog": "Canvas/StoryDialog", "EndingDialog": "Canvas/EndingDialog",
      "HeaderAdArea": "Canvas/HeaderAdArea", "FooterAdArea": "Canvas/FooterAdArea",
      "MenuAdArea": "Canvas/MenuDialog/MenuAdArea", "InterAdArea": "InterAdArea"}]},
    {"name": "InterAdArea", "components": [{"type": "InterstitialAdLoader"}]},
    {"name": "BackgroundManager", "components": [{"type": "BackgroundManager"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "TopView"},
      {"name": "HintDialog", "active": false},
      {"name": "MenuDialog", "active": false, "children": [{"name": "MenuAdArea", "components": [{"type": "MenuBannerAd"}]}]},
      {"name": "StoryDialog", "active": false},
      {"name": "EndingDialog", "active": false},
      {"name": "HeaderAdArea"},
      {"name": "FooterAdArea"}]}]})";
}

// The built content with the scenes the front end's tests open: a stand-in "Game" scene (where
// the title leads) and the advertising screens, with and without adverts.
inline const ContentCopy& FrontendContent() {
  static const ContentCopy copy(VELMORA_CONTENT_DIR, {
                                                         {"Scenes/Game.json", R"({"nodes": [{"name": "GameStub"}]})"},
                                                         {"Scenes/AdsScreen.json", AdsScreen("")},
                                                         {"Scenes/AdsScreenDebug.json", AdsScreen(R"("DebugMode": true,)")},
                                                     });
  return copy;
}

class FrontendTest : public ScreenTest {
 protected:
  FrontendTest() : ScreenTest(FrontendContent().root()) {}
};

}  // namespace velmora::testing
