// Which adverts the game screen shows on each of its screens, with the scripted advert services.
#include <string>

#include "controller/game_manager.h"
#include "data/ids/define.h"
#include "frontend/ad_components.h"
#include "frontend_content.h"
#include "support/named_case.h"

namespace velmora::testing {
namespace {

using platform::RecordingBannerAd;

// Gives the tests short access to the game screen's parts. The accessors look nodes up by path or
// index on each call, so they work only after OpenScreen has loaded a scene.
class AdvertisingTest : public FrontendTest {
 protected:
  void OpenScreen(const char* scene = "AdsScreen") {
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(Load(scene)) << log_.All();
    Frames(1);
  }
  GameManager& game() { return *At("GameManager").GetComponent<GameManager>(); }
  // The index is the order in which the banners were made, header before footer. Swapping that
  // order would swap the meaning of the letters in Banners().
  RecordingBannerAd& header() { return *ads().banners.at(0); }
  RecordingBannerAd& footer() { return *ads().banners.at(1); }
  MenuBannerAd& menuBanner() { return *At("Canvas/MenuDialog/MenuAdArea").GetComponent<MenuBannerAd>(); }
  // Switches one dialog on and the other four off; nullptr leaves them all off, which is the game
  // view. The banners do not follow by themselves: the tests call RefreshAdView afterwards.
  void ShowOnly(const char* dialog) {
    for (const char* name : {"TopView", "HintDialog", "MenuDialog", "StoryDialog", "EndingDialog"}) {
      // The null check must come first, since a string_view cannot be made from a null pointer.
      At(std::string("Canvas/") + name).SetActive(dialog != nullptr && std::string_view(dialog) == name);
    }
  }
  // The banners on screen: header, footer, menu.
  std::string Banners() {
    return std::string(header().shown() ? "H" : "-") + (footer().shown() ? "F" : "-") + (menuBanner().shown() ? "M" : "-");
  }
};

TEST_F(AdvertisingTest, TheBannersAreMadeBeforeTheFirstFrameWithTheHeaderShown) {
  OpenScreen();
  ASSERT_EQ(ads().banners.size(), 2u);
  EXPECT_EQ(header().position, platform::BannerPosition::Top);
  EXPECT_EQ(footer().position, platform::BannerPosition::Bottom);
  EXPECT_EQ(header().unitId, Define::Settings().BannerUnitIdHeader);
  EXPECT_EQ(footer().unitId, Define::Settings().BannerUnitIdFooter);
  EXPECT_EQ(header().loadCalls, 1);
  EXPECT_EQ(footer().loadCalls, 1);
  EXPECT_TRUE(header().shown());
  EXPECT_FALSE(footer().shown());
  EXPECT_TRUE(game().HeaderAdBootFlag);
}

struct ScreenCase : NamedCase {
  const char* dialog;  // the dialog shown, nullptr for the game view
  const char* banners;
};

class BannersByScreen : public AdvertisingTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BannersByScreen, FollowTheScreen) {
  OpenScreen();
  // Every banner has been on screen once, as in a game that has been played for a while.
  for (const char* dialog : {static_cast<const char*>(nullptr), "MenuDialog"}) {
    ShowOnly(dialog);
    game().RefreshAdView();
    // The menu banner shows when it first runs, so it needs a frame with its dialog open before
    // the case under test.
    Frames(1);
  }
  ShowOnly(GetParam().dialog);
  game().RefreshAdView();
  Frames(1);
  EXPECT_EQ(Banners(), GetParam().banners);
  // One load at the start, two from the warm-up loop and one for the case itself make 4.
  EXPECT_EQ(header().loadCalls, 4) << "every refresh asks for fresh banners";
}

// The expected letters stand for header, footer and menu in that order: "HF-" has the first two on
// screen and the menu banner off.
INSTANTIATE_TEST_SUITE_P(Screens, BannersByScreen,
                         ::testing::Values(ScreenCase{{"Game"}, nullptr, "HF-"},
                                           ScreenCase{{"Title"}, "TopView", "H--"},
                                           ScreenCase{{"HintDialog"}, "HintDialog", "-F-"},
                                           ScreenCase{{"MenuDialog"}, "MenuDialog", "--M"},
                                           ScreenCase{{"StoryPage"}, "StoryDialog", "---"},
                                           ScreenCase{{"Ending"}, "EndingDialog", "---"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertisingTest, TheHintAndMenuButtonsSwitchTheBannersBackAndForth) {
  OpenScreen();
  ShowOnly(nullptr);
  game().RefreshAdView();
  // From here on the test makes no refresh of its own: the button handlers have to bring the
  // banners in line.
  game().ButtonClickForHint();
  Frames(1);
  EXPECT_EQ(Banners(), "-F-");
  game().ButtonClickForHintClose();
  Frames(1);
  EXPECT_EQ(Banners(), "HF-");
  game().ButtonClickForMenu();
  Frames(1);
  EXPECT_EQ(Banners(), "--M") << "the menu banner shows when it first runs";
  game().ButtonClickForMenuClose();
  Frames(1);
  EXPECT_EQ(Banners(), "HF-");
}

TEST_F(AdvertisingTest, TheMenuBannerDoesNotShowItselfOnTheGameView) {
  OpenScreen();
  ShowOnly(nullptr);
  game().RefreshAdView();
  // Opens the dialog directly instead of through ButtonClickForMenu, so the banner gets a frame to
  // run in without the refresh that belongs to opening the menu.
  At("Canvas/MenuDialog").SetActive(true);
  Frames(1);
  At("Canvas/MenuDialog").SetActive(false);
  EXPECT_EQ(Banners(), "HF-") << "enabled by the refresh, it still waits for the menu";
}

TEST_F(AdvertisingTest, TheCurtainHidesEveryBannerAndTheStartMenuHidesTheFooterOnReturn) {
  OpenScreen();
  game().ButtonClickForContinue();
  // Checked without running a frame: the banners must be gone as soon as the button is handled,
  // not when the curtain is shut.
  EXPECT_EQ(Banners(), "---") << "hidden while the curtain closes";
  Seconds(1.1f);
  EXPECT_FALSE(At("Canvas/TopView").activeSelf());
  EXPECT_EQ(Banners(), "HF-");
  game().ButtonClickForHome();
  Frames(1);
  EXPECT_EQ(Banners(), "---");
  // By 1.1 s the view behind the curtain has changed and the banners that suit it are back.
  Seconds(1.1f);
  EXPECT_TRUE(At("Canvas/TopView").activeSelf());
  EXPECT_EQ(Banners(), "H--");
}

TEST_F(AdvertisingTest, InDebugModeNoAdvertShowsAndThePlacesAreGone) {
  OpenScreen("AdsScreenDebug");
  EXPECT_FALSE(At("Canvas/HeaderAdArea").activeSelf());
  EXPECT_FALSE(At("Canvas/FooterAdArea").activeSelf());
  EXPECT_FALSE(At("Canvas/MenuDialog/MenuAdArea").activeSelf());
  for (const char* dialog : {static_cast<const char*>(nullptr), "HintDialog", "MenuDialog", "TopView"}) {
    ShowOnly(dialog);
    game().RefreshAdView();
    Frames(1);
    EXPECT_FALSE(header().shown());
    EXPECT_FALSE(footer().shown());
  }
  // Counting the calls also catches a banner that was shown and hidden again between two checks.
  EXPECT_EQ(header().showCalls + footer().showCalls, 0);
  // One load at the start plus one for each of the four refreshes in the loop.
  EXPECT_EQ(header().loadCalls, 5) << "banners are still asked for";
  game().CloseAllAdView();
  EXPECT_TRUE(ads().interstitials.empty()) << "the interstitial loader is off and loads nothing";
  app().Notify(platform::AppEvent::FocusGained);
  // Longer than the one second after which a return shows the interstitial, so a countdown that
  // was running would have ended.
  Seconds(1.5f);
  EXPECT_TRUE(ads().interstitials.empty());
}

TEST_F(AdvertisingTest, ComingBackShowsTheInterstitialOneSecondAfterTheLastReturn) {
  OpenScreen();
  ASSERT_EQ(ads().interstitials.size(), 1u);
  platform::RecordingInterstitial& interstitial = *ads().interstitials[0];
  EXPECT_EQ(interstitial.loadCalls, 1);
  app().Notify(platform::AppEvent::FocusGained);
  Seconds(0.5f);
  app().Notify(platform::AppEvent::FocusGained);
  // The second return restarts the countdown. 1.4 s have passed since the first but 0.9 s since
  // the second, so nothing shows yet; 0.2 s more makes 1.1 s and brings the single show.
  Seconds(0.9f);
  EXPECT_EQ(interstitial.showCalls, 0);
  Seconds(0.2f);
  EXPECT_EQ(interstitial.showCalls, 1);
  Seconds(2.0f);
  EXPECT_EQ(interstitial.showCalls, 1) << "the countdown rests until the next return";
  app().Notify(platform::AppEvent::FocusLost);
  Seconds(2.0f);
  EXPECT_EQ(interstitial.showCalls, 1) << "losing focus starts nothing";
}

TEST_F(AdvertisingTest, TheInterstitialLogsEveryEventAndLoadsAgainAfterAFailedShowOrAClose) {
  OpenScreen();
  platform::RecordingInterstitial& interstitial = *ads().interstitials.at(0);
  EXPECT_TRUE(log_.Contains("広告情報ロード完了"));
  interstitial.Fire(platform::InterstitialEvent::Tapped);
  interstitial.Fire(platform::InterstitialEvent::Cancelled);
  EXPECT_EQ(interstitial.loadCalls, 1);
  // A failed show and a close each use the advert up and load another, taking the count from 1 to
  // 3. A tap or a cancel loads nothing.
  interstitial.Fire(platform::InterstitialEvent::ShowFailed);
  interstitial.Fire(platform::InterstitialEvent::Dismissed);
  EXPECT_EQ(interstitial.loadCalls, 3);
  // The log lines for the four events fired above, in the order tap, cancel, show error, close.
  for (const char* line : {"広告タップ", "表示率キャンセル", "広告表示エラー", "広告クローズ"}) {
    EXPECT_TRUE(log_.Contains(line)) << line;
  }
}

TEST_F(AdvertisingTest, TheFocusWatcherIsKeptAcrossScenesAndASecondOneGoes) {
  OpenScreen();
  BackgroundManager* watcher = BackgroundManager::Instance();
  ASSERT_NE(watcher, nullptr);
  EXPECT_TRUE(engine_.scenes().IsKeptAcrossScenes(watcher->node()));
  // The same scene is loaded again to bring in a second watcher. The first pointer stays valid,
  // because its node is kept across scenes.
  ASSERT_TRUE(Load("AdsScreen"));
  Frames(1);
  EXPECT_EQ(BackgroundManager::Instance(), watcher);
  platform::Node* copy = engine_.activeScene().Find("BackgroundManager");
  ASSERT_NE(copy, nullptr);
  // The copy gives up its component while its node stays in the scene.
  EXPECT_EQ(copy->GetComponent<BackgroundManager>(), nullptr) << "the new scene's copy destroyed itself";
}

}  // namespace
}  // namespace velmora::testing
