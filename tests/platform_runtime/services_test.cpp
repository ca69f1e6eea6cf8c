/*
 * Tests the desktop versions of the platform services: language choice, opening addresses,
 * application events, ads, sharing and the local leaderboard. What would reach the real system is
 * passed in or replaced: environment lookups, the address opener, the screen capture, the
 * clipboard and the folders written to. The ad and event tests need a running engine, because
 * countdowns and the back key move on with its ticks; the others call the services directly. Files
 * are checked by reading them back from a temporary folder.
 */
#include "env_lookup.h"
#include "platform/services/desktop_ads.h"
#include "platform/services/desktop_app_services.h"
#include "platform/services/desktop_share.h"
#include "platform/services/doubles/fake_app_services.h"
#include "platform/services/local_leaderboard.h"
#include "platform/storage/atomic_file.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "runtime_fixture.h"
#include "support/named_case.h"

namespace velmora::platform {
namespace {

using testing::Env;
using testing::LookupIn;

// The environment is a plain table, so the results do not depend on the machine that runs the
// test.
struct LocaleCase : velmora::testing::NamedCase {
  Env env;
  SystemLanguage expected;
};

class Locale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(Locale, PicksTheLanguage) {
  EXPECT_EQ(LanguageFromLocale(LookupIn(GetParam().env)), GetParam().expected);
}

// LC_ALL and LC_MESSAGES both come before LANG, and an empty value counts as unset. The first
// value found decides even when it names no language: "C" gives English although LANG is Japanese.
// Letter case is ignored, and languages other than Japanese end up as English.
INSTANTIATE_TEST_SUITE_P(
    Table, Locale,
    ::testing::Values(LocaleCase{"AllJapanese", {{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, SystemLanguage::Japanese},
                      LocaleCase{"AllWinsOverLang", {{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, SystemLanguage::English},
                      LocaleCase{"MessagesBeforeLang", {{"LC_MESSAGES", "ja"}, {"LANG", "en_US"}}, SystemLanguage::Japanese},
                      LocaleCase{"EmptyIsSkipped", {{"LC_ALL", ""}, {"LANG", "JA_jp"}}, SystemLanguage::Japanese},
                      LocaleCase{"NothingSet", {}, SystemLanguage::English},
                      LocaleCase{"German", {{"LANG", "de_DE.UTF-8"}}, SystemLanguage::English}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopApp, TheCommandLineLanguageWins) {
  const Env env{{"LANG", "ja_JP.UTF-8"}};
  // The first option is the language asked for; without one, as in the next line, the locale
  // decides.
  DesktopAppServices chosen(DesktopAppServices::Options{SystemLanguage::English, LookupIn(env), {}});
  DesktopAppServices fromLocale(DesktopAppServices::Options{std::nullopt, LookupIn(env), {}});
  EXPECT_EQ(chosen.language(), SystemLanguage::English);
  EXPECT_EQ(fromLocale.language(), SystemLanguage::Japanese);
  EXPECT_EQ(fromLocale.languageName(), "Japanese");
  EXPECT_EQ(fromLocale.version(), VELMORA_VERSION);
  EXPECT_FALSE(fromLocale.operatingSystem().empty());
  EXPECT_FALSE(fromLocale.deviceModel().empty());
}

TEST(DesktopApp, OnlyWebAndMailAddressesAreOpened) {
  std::vector<std::string> opened;
  // The opener stands in for the system's and records what reaches it.
  DesktopAppServices app(DesktopAppServices::Options{SystemLanguage::English, {}, [&](const std::string& a) {
                                                       opened.push_back(a);
                                                       return true;
                                                     }});
  // The scheme decides, in upper or lower case. An address with a line break is refused even
  // behind a good scheme, and so is text with no scheme at all, such as an option or a path.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.org/app", true},   {"HTTP://example.org", true},   {"mailto:help@example.org?subject=a%20b", true},
      {"file:///etc/passwd", false},        {"javascript:alert(1)", false}, {"--help", false},
      {"https://example.org\n--x", false}, {"", false},                     {"/usr/bin/xterm", false}};
  for (const auto& [address, allowed] : cases) EXPECT_EQ(app.OpenAddress(address), allowed) << address;
  // Three of the nine addresses are allowed, so a refused one that still reached the opener would
  // raise this count.
  EXPECT_EQ(opened.size(), 3u);
}

TEST(DesktopApp, TheSafeAreaIsTheWholeWindow) {
  DesktopAppServices app(DesktopAppServices::Options{SystemLanguage::English, {}, {}});
  app.SetScreenSize({1080, 1920});
  EXPECT_EQ(app.screenSize(), (Vec2{1080, 1920}));
  EXPECT_EQ(app.safeArea(), (Rect{0, 0, 1080, 1920}));
}

class AppEventsTest : public testing::RuntimeTest {
 protected:
  AppServices& app() { return engine_.Service<AppServices>(); }
};

TEST_F(AppEventsTest, TheBackKeyIsDownForOneFrame) {
  // The notice is held until the next tick, so components updating in that frame all see the same
  // state; the tick after it clears the key.
  app().NotifyBackKey();
  EXPECT_FALSE(app().backKeyDown()) << "it belongs to the next frame";
  Frames(1);
  EXPECT_TRUE(app().backKeyDown());
  Frames(1);
  EXPECT_FALSE(app().backKeyDown());
}

TEST_F(AppEventsTest, FocusListenersHearChangesUntilRemoved) {
  std::vector<AppEvent> heard;
  const int id = app().AddListener([&](AppEvent e) { heard.push_back(e); });
  app().Notify(AppEvent::FocusLost);
  EXPECT_FALSE(app().hasFocus());
  app().Notify(AppEvent::FocusGained);
  app().RemoveListener(id);
  // Sent after the removal, so it must not be heard. Pausing also leaves the focus as it was.
  app().Notify(AppEvent::Paused);
  EXPECT_TRUE(app().hasFocus());
  EXPECT_EQ(heard, (std::vector<AppEvent>{AppEvent::FocusLost, AppEvent::FocusGained}));
  app().RequestQuit();
  EXPECT_TRUE(app().quitRequested());
}

// Runs the desktop ads in a second engine, since the one from the base fixture is already
// installed with test services. Events from the video are gathered in order in events_, and time
// passes by ticking desktop_, not by Frames().
class DesktopAdsTest : public testing::RuntimeTest {
 protected:
  DesktopAdsTest() {
    RuntimeServices services;
    services.ads = std::make_unique<DesktopAdServices>();
    InstallRuntime(desktop_, std::move(services));
    // The cast holds because the service installed just above is a DesktopAdServices. The engine
    // owns it; ads_ merely points to it.
    ads_ = static_cast<DesktopAdServices*>(&desktop_.Service<AdServices>());
    video_ = ads_->CreateRewardedVideo("test");
    video_->SetListener([this](RewardedVideoEvent e) { events_.push_back(e); });
  }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame, so a product that comes out just below a whole
    // number does not lose one.
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) desktop_.Tick(testing::kStep);
  }
  DesktopRewardedVideo& video() { return static_cast<DesktopRewardedVideo&>(*video_); }

  Engine desktop_{VELMORA_RUNTIME_FIXTURES};
  DesktopAdServices* ads_;
  // Declared after desktop_, so it is destroyed before the engine and the ad service that made it.
  std::unique_ptr<RewardedVideo> video_;
  std::vector<RewardedVideoEvent> events_;
};

TEST_F(DesktopAdsTest, WatchingTheCountdownEarnsTheReward) {
  // A refused Show gives false and sends no event: the list below starts with Loaded.
  EXPECT_FALSE(video_->Show()) << "nothing loaded";
  video_->Load();
  // Loading takes some frames, so the video is not ready straight after Load.
  EXPECT_FALSE(video_->ready());
  Seconds(0.5f);
  ASSERT_TRUE(video_->ready());
  ASSERT_TRUE(video_->Show());
  EXPECT_EQ(ads_->playingVideo(), &video());
  Seconds(2.0f);
  // 3 s left after 2 s makes a countdown of 5 s. The next 3 s finish it, and the reward is
  // reported before the close.
  EXPECT_NEAR(video().secondsLeft(), 3.0f, 0.02f);
  Seconds(3.0f);
  EXPECT_EQ(events_, (std::vector<RewardedVideoEvent>{RewardedVideoEvent::Loaded, RewardedVideoEvent::Opened,
                                                      RewardedVideoEvent::Rewarded, RewardedVideoEvent::Closed}));
  EXPECT_EQ(video().state(), DesktopRewardedVideo::State::Idle);
  EXPECT_EQ(ads_->playingVideo(), nullptr);
}

TEST_F(DesktopAdsTest, ClosingEarlyGivesNoReward) {
  video_->Load();
  Seconds(0.5f);
  video_->Show();
  Seconds(1.0f);
  video().Close();
  // Longer than the whole countdown, so a reward still pending after the close would show up here.
  Seconds(6.0f);
  EXPECT_EQ(events_, (std::vector<RewardedVideoEvent>{RewardedVideoEvent::Loaded, RewardedVideoEvent::Opened,
                                                      RewardedVideoEvent::Closed}));
}

TEST_F(DesktopAdsTest, InterstitialNeedsALoadAndBannersOnlyLog) {
  auto interstitial = ads_->CreateInterstitial("inter");
  std::vector<InterstitialEvent> heard;
  interstitial->SetListener([&](InterstitialEvent e) { heard.push_back(e); });
  // Unlike the rewarded video, an interstitial reports a Show without a load as an event,
  // ShowFailed. No frame runs in this test, so all four events come straight from the calls.
  interstitial->Show();
  interstitial->Load();
  interstitial->Show();
  EXPECT_EQ(heard, (std::vector<InterstitialEvent>{InterstitialEvent::ShowFailed, InterstitialEvent::Loaded,
                                                   InterstitialEvent::Shown, InterstitialEvent::Dismissed}));
  auto banner = ads_->CreateBanner("/1234567/1234567", BannerPosition::Top);
  banner->Load();
  banner->Show();
  EXPECT_TRUE(banner->shown());
  banner->Hide();
  EXPECT_FALSE(banner->shown());
  EXPECT_TRUE(log_.Contains("top banner /1234567/1234567 shown"));
}

TEST(DesktopShare, TheMessageGoesToTheClipboardAndIntoTheShareFolderBesideAPictureOfTheScreen) {
  FakeAppServices app;
  velmora::testing::TempDir dir;
  DesktopShareService share(app, dir.path() / "share");
  std::vector<std::filesystem::path> captures;
  // The callback writes no picture; returning true is enough for the service to report the file's
  // path.
  share.SetScreenCapture([&](const std::filesystem::path& file) {
    captures.push_back(file);
    return true;
  });
  const std::optional<SharedFiles> files = share.ShareText("App Share", "Let's escape!\nhttps://example.org");
  ASSERT_TRUE(files.has_value());
  EXPECT_EQ(files->folder, dir.path() / "share");
  EXPECT_EQ(files->text, dir.path() / "share" / "share.txt");
  // The file gets a line break at its end that the clipboard text does not have. The title "App
  // Share" appears in neither.
  EXPECT_EQ(ReadWholeFile(files->text), std::optional<std::string>("Let's escape!\nhttps://example.org\n"));
  EXPECT_EQ(files->picture, dir.path() / "share" / "share.png");
  EXPECT_EQ(captures, std::vector<std::filesystem::path>{files->picture});
  // Text and address are joined by a line break for the clipboard.
  share.ShareWithImage("Look", "https://example.org", "/tmp/shareimage.png");
  EXPECT_EQ(app.clipboardTexts,
            (std::vector<std::string>{"Let's escape!\nhttps://example.org", "Look\nhttps://example.org"}));
}

TEST(DesktopShare, WithoutAScreenCaptureOnlyTheTextIsLeft) {
  FakeAppServices app;
  velmora::testing::TempDir dir;
  DesktopShareService share(app, dir.path() / "share");
  const std::optional<SharedFiles> files = share.ShareText("App Share", "text");
  ASSERT_TRUE(files.has_value());
  // With nothing to take the picture, its path stays empty, yet sharing still succeeds.
  EXPECT_TRUE(files->picture.empty());
  EXPECT_TRUE(std::filesystem::exists(files->text));
}

TEST(LocalBoard, KeepsTheTenBestScoresAndTheFurthestProgressInItsFile) {
  velmora::testing::TempDir dir;
  // The "data" folder does not exist yet, so the board has to create it when it saves.
  const auto file = dir.path() / "data" / "leaderboard.json";
  std::vector<bool> results;
  const auto heard = [&](bool ok) { results.push_back(ok); };
  {
    LocalLeaderboard board(file);
    board.Authenticate(heard);
    // Twelve scores for ten places: 5 and 10 drop out. The callback reports success for them too.
    for (std::int64_t score : {30, 10, 50, 20, 40, 60, 70, 80, 90, 100, 5, 55}) board.ReportScore("escape", score, heard);
    board.ReportProgress("first", 40.0f, heard);
    board.ReportProgress("first", 25.0f, heard);
    // Progress is capped at 100, and a null callback is accepted.
    board.ReportProgress("second", 250.0f, nullptr);
  }
  // One answer for signing in, twelve for the scores and two for "first"; "second" has no
  // callback.
  EXPECT_EQ(results, std::vector<bool>(15, true));
  LocalLeaderboard reopened(file);
  EXPECT_EQ(reopened.scores("escape"), (std::vector<std::int64_t>{100, 90, 80, 70, 60, 55, 50, 40, 30, 20}));
  EXPECT_EQ(reopened.progress("first"), 40.0f) << "progress never goes back";
  EXPECT_EQ(reopened.progress("second"), 100.0f);
  EXPECT_TRUE(reopened.scores("other").empty());
}

TEST(LocalBoard, AnUnreadableFileIsKeptAsideAndTheBoardStartsEmpty) {
  velmora::testing::TempDir dir;
  velmora::testing::LogCapture log;
  // This is well-formed JSON, but "scores" is a bare list and not sorted by board name. A wrong
  // shape counts as unreadable just like broken text, and the content is kept unchanged under the
  // .corrupt name.
  const auto file = dir.Write("leaderboard.json", "{\"scores\": [1, 2]}");
  LocalLeaderboard board(file);
  EXPECT_TRUE(board.scores("escape").empty());
  EXPECT_EQ(ReadWholeFile(dir.path() / "leaderboard.json.corrupt"), std::optional<std::string>("{\"scores\": [1, 2]}"));
  EXPECT_EQ(log.CountContaining(LogLevel::Error, {"leaderboard.json", "cannot be read"}), 1);
  board.ReportScore("escape", 7, nullptr);
  // A new board reads the file while the first is still alive, so the score must have been saved
  // by ReportScore itself and not on destruction.
  EXPECT_EQ(LocalLeaderboard(file).scores("escape"), std::vector<std::int64_t>{7});
}

}  // namespace
}  // namespace velmora::platform
