// The hint dialog of the built content over the game controller, with the scripted rewarded
// videos: the list, the detail view, unlocking a hint and an answer, every way a video can fail,
// and an unlock kept through a restart.
#include <string>
#include <vector>

#include "controller/game_manager.h"
#include "data/ids/define.h"
#include "data/nrbf/dictionary_extensions.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_store.h"
#include "data/tables/hint_items.h"
#include "frontend/screen_fixture.h"
#include "hints_story/hint_dialog/select_hint_button.h"
#include "hints_story/hint_dialog/select_hint_controller.h"
#include "platform/render/text_label.h"
#include "support/named_case.h"

namespace velmora::testing {
namespace {

using platform::Node;
using platform::RewardedVideoEvent;
using platform::ScriptedRewardedVideo;

constexpr const char* kDialog = "Canvas/HintDialog";
constexpr const char* kList = "Canvas/HintDialog/Container/Items/ScrollViews/ListView/Viewport/Content";

// Made once and shared by the tests and by Restart, so both engines run over the same content. The
// added scene holds a base room, the two managers and a canvas whose dialog stays inactive until
// the game opens it.
const ContentCopy& HintContent() {
  static const ContentCopy copy(VELMORA_CONTENT_DIR, {{"Scenes/HintScreen.json", R"({"nodes": [
    {"name": "BaseRoom"},
    {"name": "GameManager", "components": [{"type": "RoomManager", "BaseRoom": "BaseRoom"},
                                          {"type": "GameManager", "HintDialog": "Canvas/HintDialog"}]},
    {"name": "Canvas", "layer": "UI", "components": [{"type": "Canvas"}], "children": [
      {"template": "HintDialog", "name": "HintDialog", "active": false}]}]})"}});
  return copy;
}

// Drives the dialog as the player does and reads back three places: the nodes on the screen, the
// game's live saveData and the save file. Entries are addressed by their index in the hint table,
// services by their index in ads().videos.
class HintDialogTest : public ScreenTest {
 protected:
  HintDialogTest() : ScreenTest(HintContent().root()) {}

  // A failed ASSERT leaves this helper but not the test that called it. The frame after loading
  // lets the components start.
  void OpenGame() {
    ASSERT_TRUE(Load("HintScreen")) << log_.All();
    Frames(1);
  }
  void OpenDialog() {
    game().ButtonClickForHint();
    Frames(1);
  }
  GameManager& game() { return *At("GameManager").GetComponent<GameManager>(); }
  SelectHintController& hints() { return *SelectHintController::Of(&At(kDialog)); }
  Node& Entry(int index) { return *At(kList).child(index); }
  std::string EntryTitle(int index) { return Entry(index).Find("TitleText")->GetComponent<platform::TextLabel>()->text; }
  // Presses a part of an entry; entries share a name, so the press goes to the entry's node.
  void PressPart(int index, bool answer) {
    Entry(index).SendMessage(answer ? "OnClickAnswer" : "OnClickHint");
    Frames(1);
  }
  // Looks at the lock picture's own active flag, so the answer does not depend on whether the list
  // is on view; Shown asks for the whole chain of parents instead.
  bool Locked(int index, bool answer) { return Entry(index).Find(answer ? "AnswerLockImage" : "HintLockImage")->activeSelf(); }
  bool Shown(std::string_view path) { return At(path).activeInHierarchy(); }
  std::string Text(std::string_view path) { return At(path).GetComponent<platform::TextLabel>()->text; }
  std::string Information() { return Text("Canvas/HintDialog/MessageDialog1/Container/MessageBlock/Message"); }
  std::string Confirmation() { return Text("Canvas/HintDialog/MessageDialog2/Container/MessageBlock/Message"); }
  std::string Detail() {
    return Text("Canvas/HintDialog/Container/Items/ScrollViews/DetailView/Viewport/Content/Text");
  }
  ScriptedRewardedVideo& Video(int service) { return *ads().videos.at(static_cast<std::size_t>(service)); }
  // Unlocks a part: asks, confirms, and the first video rewards at once.
  void Unlock(int index, bool answer) {
    // autoComplete stays on for later videos of service 0, and the message about the outcome is
    // left open. A second Unlock still works over it, since entries are pressed by SendMessage.
    Video(0).autoComplete = true;
    PressPart(index, answer);
    Press("Canvas/HintDialog/MessageDialog2/Container/YesButton");
    Frames(1);
  }
  // Loads the file anew at each call, so it shows what was written and not what the running game
  // holds; at() throws if the save has no such hint.
  HintItem SavedHint(int index) { return SaveFileStore(dataDir()).Load().hintDatas.at(static_cast<std::size_t>(index)); }

  // A game saved in the morgue, as a continued game is.
  void SaveAGameInProgress() {
    SaveData saved;
    saved.roomManagerItem.rmCurrentRoomItem = RoomItem{"bg_game01_01", "", "", "", false, "霊安室", "Morgue"};
    saved.roomManagerItem.rmLastRoomItem = saved.roomManagerItem.rmCurrentRoomItem;
    DictionaryExtensions::AddOrReplace(saved.gameBoolDatas, "keop1", true);
    saved.saved = true;
    // The game is not open yet, so the hint table has to be filled here before it can be copied
    // into the save.
    HintItems::InitProcess([&](std::string_view name) { return engine_.resources().LoadText(name); });
    ASSERT_FALSE(HintItems::hintItems.empty());
    saved.hintDatas = HintItems::hintItems;
    // After the flag is added, so that the text forms written to the file include it.
    StoreMapTextForms(saved);
    ASSERT_TRUE(SaveFileStore(dataDir()).Save(saved));
  }
};

TEST_F(HintDialogTest, TheListHoldsEveryHintOfTheGameByTitleAllLocked) {
  OpenGame();
  OpenDialog();
  const std::vector<HintItem>& table = HintItems::hintItems;
  ASSERT_GT(table.size(), 10u);
  ASSERT_EQ(At(kList).childCount(), static_cast<int>(table.size()));
  ASSERT_EQ(hints().hintButtonList.size(), table.size());
  for (int i : {0, 1, static_cast<int>(table.size()) - 1}) {
    EXPECT_EQ(Entry(i).GetComponent<SelectHintButton>()->hintIndex, i);
    EXPECT_EQ(EntryTitle(i), table[static_cast<std::size_t>(i)].hintTitleEN);
    EXPECT_TRUE(Locked(i, false));
    EXPECT_TRUE(Locked(i, true));
  }
  EXPECT_TRUE(Shown("Canvas/HintDialog/Container/Items/ScrollViews/ListView"));
  EXPECT_FALSE(Shown("Canvas/HintDialog/Container/Items/ScrollViews/DetailView"));
  EXPECT_FALSE(Shown("Canvas/HintDialog/MessageDialog1"));
  EXPECT_FALSE(Shown("Canvas/HintDialog/MessageDialog2"));
  EXPECT_FALSE(Shown("Canvas/HintDialog/Container/BackButton"));
}

TEST_F(HintDialogTest, InJapaneseTheTitlesAreTheJapaneseOnes) {
  // Set before the game is opened, so the titles are filled in this language.
  app().languageValue = platform::SystemLanguage::Japanese;
  OpenGame();
  OpenDialog();
  EXPECT_EQ(EntryTitle(0), HintItems::hintItems[0].hintTitleJP);
  PressPart(0, false);
  EXPECT_EQ(Confirmation(), "動画を視聴して\nヒントを解放しますか？");
}

TEST_F(HintDialogTest, AHintIsUnlockedAfterTheConfirmationAndItsVideoAndSavedAtOnce) {
  OpenGame();
  OpenDialog();
  mixer().ClearRecord();
  PressPart(2, false);
  EXPECT_TRUE(Shown("Canvas/HintDialog/MessageDialog2"));
  EXPECT_EQ(Confirmation(), "Would you like to watch videos and unlock hint？");
  EXPECT_EQ(Video(0).showCalls, 0) << "nothing plays before the player agrees";
  // From here a shown video rewards at once, so a single press leads from the question to the
  // unlocked hint.
  Video(0).autoComplete = true;
  Press("Canvas/HintDialog/MessageDialog2/Container/YesButton");
  EXPECT_FALSE(Shown("Canvas/HintDialog/MessageDialog2"));
  EXPECT_EQ(Video(0).showCalls, 1);
  EXPECT_TRUE(Shown("Canvas/HintDialog/MessageDialog1"));
  EXPECT_EQ(Information(), "New hint has been unlocked!");
  EXPECT_FALSE(Locked(2, false));
  EXPECT_TRUE(Locked(2, true)) << "the answer stays locked";
  EXPECT_TRUE(game().saveData.hintDatas[2].unlockHint);
  // The file is read with no save asked for by the test: the unlock itself must write it.
  EXPECT_TRUE(SavedHint(2).unlockHint);
  EXPECT_FALSE(SavedHint(2).unlockAnswer);
  // One click for the entry and one for the yes button; the unlock adds no sound of its own.
  EXPECT_EQ(mixer().playedClipNames(), (std::vector<std::string>{"se_button1", "se_button1"}));
  EXPECT_FALSE(Shown("Canvas/HintDialog/Container/Items/ScrollViews/DetailView")) << "the text waits for a tap";

  Press("Canvas/HintDialog/MessageDialog1/Container/CloseButton");
  EXPECT_FALSE(Shown("Canvas/HintDialog/MessageDialog1"));
  PressPart(2, false);
  EXPECT_FALSE(Shown("Canvas/HintDialog/MessageDialog2")) << "an unlocked hint opens without a video";
  EXPECT_EQ(Detail(), HintItems::hintItems[2].hintDescriptionEN);
}

TEST_F(HintDialogTest, AnAnswerIsUnlockedOnItsOwnAndReadInTheDetailView) {
  OpenGame();
  OpenDialog();
  PressPart(4, true);
  EXPECT_EQ(Confirmation(), "Would you like to watch videos and unlock answer？");
  Video(0).autoComplete = true;
  Press("Canvas/HintDialog/MessageDialog2/Container/YesButton");
  EXPECT_EQ(Information(), "New answer has been unlocked!");
  EXPECT_FALSE(Locked(4, true));
  EXPECT_TRUE(Locked(4, false)) << "an answer can be had before its hint";
  EXPECT_TRUE(SavedHint(4).unlockAnswer);
  EXPECT_FALSE(SavedHint(4).unlockHint);
  Press("Canvas/HintDialog/MessageDialog1/Container/CloseButton");

  Node& views = At("Canvas/HintDialog/Container/Items/ScrollViews");
  // Kept from before the detail view opens: the views stand 750 to the left while it is shown and
  // must be back at this x afterwards.
  const float listX = views.localPosition.x;
  PressPart(4, true);
  EXPECT_EQ(Detail(), HintItems::hintItems[4].hintAnswerDescriptionEN);
  EXPECT_TRUE(hints().detailActive);
  EXPECT_TRUE(Shown("Canvas/HintDialog/Container/Items/ScrollViews/DetailView"));
  EXPECT_FALSE(Shown("Canvas/HintDialog/Container/Items/ScrollViews/ListView"));
  EXPECT_TRUE(Shown("Canvas/HintDialog/Container/BackButton"));
  EXPECT_FLOAT_EQ(views.localPosition.x, listX - 750.0f);

  Press("Canvas/HintDialog/Container/BackButton");
  EXPECT_FALSE(hints().detailActive);
  EXPECT_TRUE(Shown("Canvas/HintDialog/Container/Items/ScrollViews/ListView"));
  EXPECT_FALSE(Shown("Canvas/HintDialog/Container/BackButton"));
  EXPECT_FLOAT_EQ(views.localPosition.x, listX);
}

TEST_F(HintDialogTest, WrittenLineBreaksOfATextBreakItsLinesAndAnEmptyTextShowsDots) {
  OpenGame();
  OpenDialog();
  // A reference to the game's live records, so texts and unlock flags set here are what the dialog
  // reads on the next press; no video is needed.
  std::vector<HintItem>& game_hints = game().saveData.hintDatas;
  // The doubled backslash puts two characters in the text, a backslash and an n; the dialog turns
  // them into one line break.
  game_hints[0].hintDescriptionEN = "First line.\\nSecond line.";
  game_hints[0].unlockHint = true;
  game_hints[1].hintAnswerDescriptionEN = "";
  game_hints[1].unlockAnswer = true;
  PressPart(0, false);
  EXPECT_EQ(Detail(), "First line.\nSecond line.");
  hints().ButtonClickForBack();
  PressPart(1, true);
  EXPECT_EQ(Detail(), "……。");
}

TEST_F(HintDialogTest, TheServicesAreTriedInOrderAndTheFirstWithAVideoPlaysIt) {
  OpenGame();
  OpenDialog();
  // A has nothing to show, B has a video that waits for events, and C would reward at once. A
  // wrong choice of C would therefore unlock the hint and show up in the counts.
  Video(0).available = false;
  Video(2).autoComplete = true;
  PressPart(3, false);
  Press("Canvas/HintDialog/MessageDialog2/Container/YesButton");
  EXPECT_EQ(Video(0).showCalls, 0);
  EXPECT_EQ(Video(1).showCalls, 1) << "B comes before C";
  EXPECT_EQ(Video(2).showCalls, 0);
  EXPECT_TRUE(Locked(3, false)) << "B has not rewarded yet";
  // The reward comes before the close; in the failure case a close without a reward unlocks
  // nothing.
  Video(1).Fire(RewardedVideoEvent::Rewarded);
  Video(1).Fire(RewardedVideoEvent::Closed);
  EXPECT_FALSE(Locked(3, false));
  // Each service had been asked once before; closing B's video raises A and B to 2, while C, last
  // in the order, stays at 1.
  EXPECT_EQ(Video(0).loadCalls, 2) << "a closed video of B asks A and B for new ones";
  EXPECT_EQ(Video(1).loadCalls, 2);
  EXPECT_EQ(Video(2).loadCalls, 1);
}

// fail runs after the player has agreed, with the services in their order of use; message is the
// exact text expected in the information dialog.
struct FailureCase : NamedCase {
  // Makes the video fail: none available, or one that plays and then fails.
  void (*fail)(std::vector<ScriptedRewardedVideo*>&);
  const char* message;
};

class HintVideoFailure : public HintDialogTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HintVideoFailure, TellsThePlayerAndUnlocksNothing) {
  OpenGame();
  OpenDialog();
  PressPart(5, false);
  Press("Canvas/HintDialog/MessageDialog2/Container/YesButton");
  GetParam().fail(ads().videos);
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/HintDialog/MessageDialog1"));
  EXPECT_EQ(Information(), GetParam().message);
  EXPECT_TRUE(Locked(5, false));
  EXPECT_FALSE(game().saveData.hintDatas[5].unlockHint);
  EXPECT_FALSE(SavedHint(5).unlockHint);
  Press("Canvas/HintDialog/MessageDialog1/Container/CloseButton");
  EXPECT_FALSE(Shown("Canvas/HintDialog/MessageDialog1"));

  // The player may try again; this time a video rewards.
  for (ScriptedRewardedVideo* video : ads().videos) video->available = true;
  Unlock(5, false);
  EXPECT_FALSE(Locked(5, false));
}

// Shared by two cases: a video that breaks off gives the player the same message as having none to
// play.
constexpr const char* kNoVideo = "You can not load video ads.Please leave a while and try again.";

INSTANTIATE_TEST_SUITE_P(
    Failures, HintVideoFailure,
    ::testing::Values(
        // Playing was asked for before the failure is set up: A (available) is playing.
        FailureCase{{"ClosedBeforeItsEnd"},
                    [](std::vector<ScriptedRewardedVideo*>& v) { v[0]->Fire(RewardedVideoEvent::Closed); },
                    "The video was closed before the end,\nso nothing was unlocked."},
        FailureCase{{"BrokenOffWhilePlaying"},
                    [](std::vector<ScriptedRewardedVideo*>& v) { v[0]->Fire(RewardedVideoEvent::LoadFailed); },
                    kNoVideo}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HintDialogTest, WithoutAnyVideoThePlayerIsToldAndEveryServiceIsAskedForOne) {
  OpenGame();
  OpenDialog();
  for (ScriptedRewardedVideo* video : ads().videos) video->available = false;
  // Counted before the press, since services were already asked for videos earlier; what matters
  // is one more request each.
  const std::vector<int> loadsBefore = {Video(0).loadCalls, Video(1).loadCalls, Video(2).loadCalls};
  PressPart(6, true);
  Press("Canvas/HintDialog/MessageDialog2/Container/YesButton");
  EXPECT_EQ(Information(), kNoVideo);
  EXPECT_TRUE(Locked(6, true));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Video(i).loadCalls, loadsBefore[static_cast<std::size_t>(i)] + 1) << i;
  EXPECT_EQ(Video(0).showCalls + Video(1).showCalls + Video(2).showCalls, 0);
}

TEST_F(HintDialogTest, CancellingTheQuestionLeavesItLocked) {
  OpenGame();
  OpenDialog();
  PressPart(7, false);
  Press("Canvas/HintDialog/MessageDialog2/Container/NoButton");
  EXPECT_FALSE(Shown("Canvas/HintDialog/MessageDialog2"));
  EXPECT_EQ(Video(0).showCalls, 0);
  EXPECT_TRUE(Locked(7, false));
}

// The app started again over the same folders, its hint dialog open: a new engine.
class Restart {
 public:
  // The runtime, the rendering and the game are installed before the scene is loaded, since its
  // components come from them. EXPECT is used because ASSERT cannot return from a constructor; the
  // frame before the click lets the scene's components start.
  explicit Restart(const std::filesystem::path& content) : engine_(content) {
    platform::InstallRuntime(engine_, platform::RuntimeServices::ForTests());
    platform::InstallRenderModule(engine_);
    InstallGame(engine_);
    EXPECT_TRUE(engine_.scenes().LoadSceneNow("HintScreen"));
    engine_.Tick(ScreenTest::kFrame);
    engine_.Find("GameManager")->GetComponent<GameManager>()->ButtonClickForHint();
    engine_.Tick(ScreenTest::kFrame);
  }
  bool Locked(int index, bool answer) {
    Node* list = engine_.Find(kList);
    // A list that was not found counts as locked, so a broken start fails the checks for unlocked
    // entries instead of crashing. A check for a locked entry alone would pass then, which is why
    // the tests here pair both.
    return list == nullptr || list->child(index)->Find(answer ? "AnswerLockImage" : "HintLockImage")->activeSelf();
  }

 private:
  platform::Engine engine_;
};

TEST_F(HintDialogTest, AnUnlockIsKeptThroughARestartOfTheApp) {
  SaveAGameInProgress();
  OpenGame();
  OpenDialog();
  // The two kinds are unlocked on different entries, so a mix-up of hint and answer would show in
  // the checks after the restart.
  Unlock(8, false);
  Unlock(9, true);

  Restart again(HintContent().root());
  EXPECT_FALSE(again.Locked(8, false));
  EXPECT_TRUE(again.Locked(8, true));
  EXPECT_FALSE(again.Locked(9, true));
  EXPECT_TRUE(again.Locked(10, false));
}

TEST_F(HintDialogTest, ANewGameLocksEveryEntryAgain) {
  SaveAGameInProgress();
  OpenGame();
  OpenDialog();
  Unlock(1, false);
  Unlock(1, true);
  Press("Canvas/HintDialog/MessageDialog1/Container/CloseButton");
  // The answer of entry 1 is unlocked by now, so this opens the detail view: the reset has to work
  // from there and not just from the list.
  PressPart(1, true);
  ASSERT_TRUE(hints().detailActive);

  // First the state is reset, then the game is loaded, with the dialog open throughout, so the
  // entries have to follow the records that were replaced under them.
  game().AllInitProcess();
  game().LoadProcess();
  EXPECT_FALSE(hints().detailActive) << "the detail view closed as by its back button";
  EXPECT_TRUE(Shown("Canvas/HintDialog/Container/Items/ScrollViews/ListView"));
  EXPECT_TRUE(Locked(1, false));
  EXPECT_TRUE(Locked(1, true));
  EXPECT_FALSE(game().saveData.hintDatas[1].unlockHint);
  // The player goes on playing the new game and comes back to the hints.
  game().ButtonClickForHintClose();
  OpenDialog();
  // Entry 2 was untouched in the old game, so its unlock can only belong to the new one, while
  // entry 1 shows that the old unlocks are gone.
  Unlock(2, false);
  EXPECT_TRUE(game().saveData.hintDatas[2].unlockHint) << "entries stand for the new game's records";
  EXPECT_TRUE(SavedHint(2).unlockHint);
  Restart again(HintContent().root());
  EXPECT_FALSE(again.Locked(2, false)) << "an unlock of the new game is kept through a restart";
  EXPECT_TRUE(again.Locked(1, false));
}

TEST_F(HintDialogTest, TheCloseButtonClosesTheDialogThroughTheGameController) {
  OpenGame();
  OpenDialog();
  ASSERT_TRUE(Shown(kDialog));
  Press("Canvas/HintDialog/Container/CloseButton");
  EXPECT_FALSE(Shown(kDialog));
}

TEST_F(HintDialogTest, AnUnlockSavesTheFlagsAsTheyAreEvenWithoutAutoSave) {
  SaveAGameInProgress();
  OpenGame();
  // With auto save off, the unlock below is what has to carry the new flag into the file.
  game().AutoSave = false;
  game().SetFlag("ke001", true);
  OpenDialog();
  Unlock(0, false);
  const SaveData saved = SaveFileStore(dataDir()).LoadWithMaps();
  EXPECT_TRUE(saved.hintDatas.at(0).unlockHint);
  // The default of false is what a lost flag would return.
  EXPECT_TRUE(DictionaryExtensions::TryGetValueEx(const_cast<BoolMap&>(saved.gameBoolDatas), "keop1", false));
  // keop1 from the prepared save and ke001 set above make two.
  EXPECT_EQ(saved.gameBoolDatas.size(), 2u) << "no flag is lost by a save the game did not prepare";
}

}  // namespace
}  // namespace velmora::testing
