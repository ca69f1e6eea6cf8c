#include <filesystem>

#include "controller_fixture.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_store.h"
#include "platform/storage/user_dirs.h"
#include "frontend/bgm_manager.h"
#include "frontend/notice_dialog.h"
#include "data/preferences/preference_keys.h"
#include "data/preferences/preferences.h"
#include "platform/render/animator.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"
#include "platform/storage/preference_store.h"

namespace velmora::testing {
namespace {

class LifecycleTest : public ControllerTest {
 protected:
  std::string CurtainClip() const { return Get("Canvas/Curtain").GetComponent<platform::Animator>()->currentClip(); }
};

TEST_F(LifecycleTest, FirstLaunchWritesANewGameThatIsNotYetSaved) {
  Launch();
  EXPECT_TRUE(GetPreferenceBool(engine().Service<platform::PreferenceStore>(), PreferenceKeys::FIRST_RUN));
  ASSERT_TRUE(std::filesystem::exists(SaveFile())) << "the new game is written at load";
  const SaveData saved = SavedGame();
  EXPECT_FALSE(saved.saved);
  EXPECT_EQ(saved.roomManagerItem.rmCurrentParentRoomName, "bg_game01_01") << "a new game holds its position";
  EXPECT_EQ(saved.hintDatas.size(), 2u) << "a new game holds the hint table";
  EXPECT_TRUE(Shown("Canvas/TopView"));
  EXPECT_FALSE(Shown("Canvas/HeaderArea"));
  EXPECT_TRUE(Shown("Rooms/bg_game01_01/bg_game01_01"));
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_curtain"});
  EXPECT_TRUE(manager().restrictTouchFlag) << "the start menu keeps touches off the room";
}

// The piece of music playing and its volume; "" when none plays.
std::pair<std::string, float> Music() {
  BgmManager* bgm = BgmManager::Instance();
  platform::SoundSource* source = bgm ? bgm->CurrentAudioSource.get() : nullptr;
  if (!source || !source->isPlaying()) return {"", 0.0f};
  return {source->clip.substr(source->clip.rfind('/') + 1), source->volume};
}

TEST_F(LifecycleTest, StartWithoutASaveEntersTheGameViewAfterOneSecondOfCurtain) {
  Launch();
  EXPECT_EQ(Music(), std::make_pair(std::string("bgm_main"), 1.0f));
  SoundsPlayed();
  Press("Canvas/TopView/StartButton");
  EXPECT_FALSE(Shown("Canvas/InitDialog")) << "nothing to start over yet";
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"se_button1", "se_curtain"}));
  EXPECT_EQ(CurtainClip(), "CurtainClosure");
  EXPECT_EQ(MessageShown(), "There is a dead body.") << "the opening narration is already under the curtain";
  for (const char* flag : {"keop1", "ke014S", "ke035C", "ke045S", "keM01"}) EXPECT_TRUE(manager().GetFlag(flag)) << flag;

  Frames(55);
  EXPECT_TRUE(Shown("Canvas/TopView")) << "the curtain holds for one second";
  Frames(10);
  EXPECT_FALSE(Shown("Canvas/TopView"));
  EXPECT_TRUE(Shown("Canvas/HeaderArea"));
  EXPECT_TRUE(Shown("Canvas/FooterArea"));
  EXPECT_EQ(CurtainClip(), "CurtainOpen");
  EXPECT_EQ(Music(), std::make_pair(std::string("bgm_game01"), 1.0f));
  EXPECT_FALSE(manager().restrictTouchFlag);
  EXPECT_FALSE(Shown("Canvas/FooterArea/LeftButton")) << "the narration keeps the move buttons away";

  for (const char* line : {"Perhaps this is the morgue in the hospital.", "You need to find out what happened to you.",
                           "Gather information and escape from this ward."}) {
    Press("Canvas/CloseButton");
    EXPECT_EQ(MessageShown(), line);
  }
  Press("Canvas/CloseButton");
  EXPECT_EQ(MessageShown(), "");
  EXPECT_TRUE(Shown("Canvas/FooterArea/LeftButton"));
  EXPECT_FALSE(Shown("Canvas/FooterArea/BackButton")) << "the first view has no back";
}

TEST_F(LifecycleTest, StartWithASaveAsksBeforeStartingOver) {
  Launch();
  StartNewGame();
  TapObject("Bucket");
  CloseAllPopups();
  ASSERT_TRUE(SavedGame().saved);
  Relaunch();
  SoundsPlayed();

  Press("Canvas/TopView/StartButton");
  ASSERT_TRUE(Shown("Canvas/InitDialog"));
  EXPECT_EQ(Get("Canvas/InitDialog/Container/ConstInitLabel").GetComponent<platform::TextLabel>()->text,
            "Would you like to delete the save data and start over from the beginning?");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{}) << "the question comes without a click";
  Press("Canvas/InitDialog/Container/CancelButton");
  EXPECT_FALSE(Shown("Canvas/InitDialog"));
  Seconds(1.5f);
  EXPECT_TRUE(Shown("Canvas/TopView")) << "cancel only closes the question";
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item016"});

  Press("Canvas/TopView/StartButton");
  Press("Canvas/InitDialog/Container/OkButton");
  EXPECT_FALSE(Shown("Canvas/InitDialog"));
  EXPECT_EQ(HeldItems(), std::vector<std::string>{});
  EXPECT_TRUE(SavedGame().itemDatas.empty()) << "the save is begun anew";
  EXPECT_FALSE(Get("Canvas/HeaderArea/ItemBar/Content/Cell00/Image").activeSelf()) << "the bar is emptied";
  Seconds(1.1f);
  EXPECT_FALSE(Shown("Canvas/TopView"));
  EXPECT_EQ(MessageShown(), "There is a dead body.") << "a new game starts with its narration";
  EXPECT_TRUE(EventNode("Bucket").Find("Object")->activeSelf()) << "the room is built afresh";
}

TEST_F(LifecycleTest, ANewGameLeftBeforeItsFirstTouchContinuesWithoutItsOpening) {
  Launch();
  StartNewGame();
  const SaveData saved = SavedGame();
  EXPECT_TRUE(saved.saved) << "the opening's flags are saved as they are set";
  for (const char* flag : {"keop1", "keM01", "ke014S"}) {
    const bool* value = saved.gameBoolDatas.Find(flag);
    EXPECT_TRUE(value && *value) << flag;
  }
  Relaunch();
  Press("Canvas/TopView/ContinueButton");
  Seconds(1.1f);
  EXPECT_FALSE(Shown("Canvas/TopView"));
  EXPECT_FALSE(Shown("Canvas/StoryDialog")) << "the opening story is not told again";
  EXPECT_EQ(MessageShown(), "") << "nor is the first narration";
}

TEST_F(LifecycleTest, ContinueRestoresTheMainViewWithTheSameInventory) {
  Launch();
  StartNewGame();
  TapObject("Bucket");
  CloseAllPopups();
  Press("Canvas/FooterArea/RightButton");
  FinishMove();
  CloseAllPopups();
  Relaunch();

  EXPECT_TRUE(Shown("Rooms/bg_game01_02/bg_game01_02")) << "the saved room is rebuilt under the start menu";
  Press("Canvas/TopView/ContinueButton");
  Seconds(1.1f);
  EXPECT_EQ(Get("Canvas/HeaderArea/RoomName").GetComponent<platform::TextLabel>()->text, "Freezer Wall");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item016"});
  EXPECT_EQ(Get("Canvas/HeaderArea/ItemBar/Content/Cell00/Image").GetComponent<platform::UiImage>()->spriteName(),
            "item016i");
  EXPECT_EQ(Get("Canvas/HeaderArea/ItemBar/Content/Cell00/BackgroundImage").GetComponent<platform::UiImage>()->spriteName(),
            "bg_item02")
      << "the bar was filled while the header was hidden; it shows the held item's cell as held";
  EXPECT_EQ(Get("Canvas/HeaderArea/ItemBar/Content/Cell01/BackgroundImage").GetComponent<platform::UiImage>()->spriteName(),
            "bg_item01");
  EXPECT_EQ(MessageShown(), "") << "the first-visit messages were seen before";
  EXPECT_TRUE(Shown("Canvas/FooterArea/LeftButton"));
}

TEST_F(LifecycleTest, AGameSavedBeforeItsFirstMoveIsContinued) {
  Launch();
  StartNewGame();
  manager().saveData.hintDatas.front().unlockHint = true;
  TapObject("Bucket");
  CloseAllPopups();
  Relaunch();

  EXPECT_TRUE(SavedGame().hintDatas.front().unlockHint) << "the load continued the game instead of starting a new one";
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item016"});
  EXPECT_EQ(rooms().CurrentRoomItem.roomId, "bg_game01_01");
}

TEST_F(LifecycleTest, ContinueRestoresACloseUpView) {
  Launch();
  StartNewGame();
  TapObject("Bucket");
  CloseAllPopups();
  TapObject("Gap");
  FinishMove();
  TapObject("Matches");
  CloseAllPopups();
  Relaunch();

  Press("Canvas/TopView/ContinueButton");
  Seconds(1.1f);
  EXPECT_TRUE(Shown("Rooms/bg_game01_01/bg_game01_01a"));
  EXPECT_EQ(rooms().CurrentRoomItem.roomId, "bg_game01_01a");
  EXPECT_EQ(Get("Canvas/HeaderArea/RoomName").GetComponent<platform::TextLabel>()->text, "Under the Slab");
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item016", "item009"}));
  EXPECT_FALSE(EventNode("Matches").Find("Object")->activeSelf()) << "the close-up is refreshed";
  EXPECT_FALSE(Find("Rooms/bg_game01_01/bg_game01_01/EventArea/Bucket/Object")->activeSelf())
      << "and so is the main view under it";
  EXPECT_TRUE(Shown("Canvas/FooterArea/BackButton"));
  Press("Canvas/FooterArea/BackButton");
  FinishMove();
  EXPECT_FALSE(Shown("Rooms/bg_game01_01/bg_game01_01a"));
  EXPECT_EQ(rooms().CurrentRoomItem.roomId, "bg_game01_01");
}

TEST_F(LifecycleTest, HomeTwiceRunsOneCurtainBackToTheStartMenu) {
  Launch();
  StartNewGame();
  std::filesystem::remove(SaveFile());
  SoundsPlayed();
  Press("Canvas/HeaderArea/MenuButton");
  ASSERT_TRUE(Shown("Canvas/MenuDialog"));
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_bt_menu"});
  EXPECT_TRUE(SavedGame().saved) << "opening the menu saves";
  Press("Canvas/MenuDialog/HomeButton");
  Press("Canvas/MenuDialog/HomeButton");
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"se_button1", "se_curtain", "se_button1"}));
  EXPECT_TRUE(Shown("Canvas/MenuDialog")) << "the menu stays under the curtain";
  Seconds(1.1f);
  EXPECT_TRUE(Shown("Canvas/TopView"));
  EXPECT_FALSE(Shown("Canvas/MenuDialog"));
  EXPECT_EQ(CurtainClip(), "CurtainOpen");
  EXPECT_EQ(Music().first, "bgm_main");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{}) << "one curtain only";
}

TEST_F(LifecycleTest, TheBackKeyAsksToQuitFromTheStartMenuOnly) {
  Launch();
  auto& app = engine().Service<platform::AppServices>();
  app.NotifyBackKey();
  Frames(1);
  ASSERT_TRUE(Shown("Canvas/FinishDialog"));
  EXPECT_EQ(Get("Canvas/FinishDialog/Container/ConstFinishLabel").GetComponent<platform::TextLabel>()->text,
            "Do you want to finish?");
  Press("Canvas/FinishDialog/Container/CancelButton");
  EXPECT_FALSE(Shown("Canvas/FinishDialog"));
  EXPECT_FALSE(app.quitRequested());

  StartNewGame();
  app.NotifyBackKey();
  Frames(1);
  EXPECT_FALSE(Shown("Canvas/FinishDialog")) << "not over the game view";
  Press("Canvas/HeaderArea/MenuButton");
  Press("Canvas/MenuDialog/HomeButton");
  Seconds(1.1f);
  app.NotifyBackKey();
  Frames(1);
  Press("Canvas/FinishDialog/Container/OkButton");
  EXPECT_TRUE(app.quitRequested());
}

// Every text the controller writes itself comes in the device's language.
TEST_F(LifecycleTest, TheControllersOwnTextsAreInJapaneseOnAJapaneseDevice) {
  Launch(platform::SystemLanguage::Japanese);
  StartNewGame();
  EXPECT_EQ(Get("Canvas/HeaderArea/RoomName").GetComponent<platform::TextLabel>()->text, "霊安室");
  TapObject("Bucket");
  EXPECT_EQ(MessageShown(), "『バケツ』を手に入れた");
  CloseAllPopups();
  TapObject("Note");
  EXPECT_EQ(MessageShown(), "一行目。");
  CloseAllPopups();
  Press("Canvas/HeaderArea/MenuButton");
  Press("Canvas/MenuDialog/HomeButton");
  Seconds(1.1f);
  Press("Canvas/TopView/StartButton");
  EXPECT_EQ(Get("Canvas/InitDialog/Container/ConstInitLabel").GetComponent<platform::TextLabel>()->text,
            "セーブデータを削除して\n最初からやり直しますか？");
  Press("Canvas/InitDialog/Container/OkButton");
  Seconds(1.1f);
  EXPECT_EQ(MessageShown(), "遺体が安置されている。おそらくここは病院の霊安室だ");
}

TEST_F(LifecycleTest, TheSoundSwitchSilencesEffectsAndTheMusicAcrossLaunches) {
  Launch();
  StartNewGame();
  Press("Canvas/HeaderArea/MenuButton");
  SoundsPlayed();
  Press("Canvas/MenuDialog/SoundButton");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{});
  EXPECT_EQ(Music(), std::make_pair(std::string("bgm_game01"), 0.0f));
  for (const char* button : {"Canvas/MenuDialog/SoundButton", "Canvas/TopView/SoundButton"}) {
    EXPECT_EQ(Get(button).GetComponent<platform::UiImage>()->spriteName(), "bt_sound_off") << button;
  }
  Press("Canvas/MenuDialog/CloseButton");
  TapObject("Bucket");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item016"});
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{}) << "no effect while sound is off";

  Relaunch();
  EXPECT_EQ(Music(), std::make_pair(std::string("bgm_main"), 0.0f)) << "the choice outlives the program";
  EXPECT_EQ(Get("Canvas/TopView/SoundButton").GetComponent<platform::UiImage>()->spriteName(), "bt_sound_off");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{}) << "not even the curtain";
  Press("Canvas/TopView/SoundButton");
  EXPECT_EQ(Music(), std::make_pair(std::string("bgm_main"), 1.0f));
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_button1"}) << "the click comes once sound is back";
  EXPECT_EQ(Get("Canvas/TopView/SoundButton").GetComponent<platform::UiImage>()->spriteName(), "bt_sound_on");
}

// A saved position whose view has no template: the player starts again at the first view with
// what he holds and knows.
TEST_F(LifecycleTest, ASavedViewThatIsGoneRestartsAtTheFirstViewKeepingItemsAndFlags) {
  Launch();
  StartNewGame();
  TapObject("Bucket");
  CloseAllPopups();
  Relaunch();
  SaveData saved = SavedGame();
  saved.roomManagerItem.rmCurrentParentRoomName = "bg_game09_09";
  saved.roomManagerItem.rmCurrentRoomItem = RoomItem{};
  saved.roomManagerItem.rmCurrentRoomItem->roomId = "bg_game09_09";
  WriteSave(saved);
  Relaunch();
  EXPECT_TRUE(log_.Contains("bg_game09_09")) << log_.All();
  EXPECT_TRUE(Shown("Rooms/bg_game01_01/bg_game01_01"));
  Press("Canvas/TopView/ContinueButton");
  Seconds(1.1f);
  EXPECT_EQ(rooms().CurrentRoomItem.roomId, "bg_game01_01");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item016"});
  EXPECT_FALSE(EventNode("Bucket").Find("Object")->activeSelf()) << "the flags came along";
  EXPECT_EQ(MessageShown(), "");
  TapObject("Note");
  EXPECT_EQ(SavedGame().roomManagerItem.rmCurrentParentRoomName, "bg_game01_01");
}

// The saves kept aside beside the save file, by their contents.
std::vector<std::string> KeptAside(const std::filesystem::path& saveFile) {
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(saveFile.parent_path())) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) kept.push_back(ReadFile(entry.path()));
  }
  return kept;
}

std::string NoticeText(platform::Engine& engine) {
  const NoticeDialog* notice = NoticeDialog::Shown(engine);
  return notice ? notice->text() : "";
}

struct UnreadableCase {
  platform::SystemLanguage language;
  const char* told;
};

class UnreadableSaveTest : public LifecycleTest, public ::testing::WithParamInterface<UnreadableCase> {};

// The player is told in their language, the file is kept as it was, and playing on saves a new
// game beside it without touching the kept one.
TEST_P(UnreadableSaveTest, IsKeptAsideTheNewGameBeginsAndThePlayerIsTold) {
  std::filesystem::create_directories(SaveFile().parent_path());
  WriteFile(SaveFile(), "this is no save");
  Launch(GetParam().language);
  EXPECT_FALSE(SavedGame().saved);
  EXPECT_EQ(HeldItems(), std::vector<std::string>{});
  EXPECT_EQ(NoticeText(engine()), GetParam().told) << log_.All();
  Tap("NoticeDialog/Container/CloseButton");
  EXPECT_EQ(NoticeDialog::Shown(engine()), nullptr);
  StartNewGame();
  TapObject("Bucket");
  CloseAllPopups();
  EXPECT_EQ(KeptAside(SaveFile()), std::vector<std::string>{"this is no save"});
  EXPECT_TRUE(SavedGame().saved);
  Relaunch();
  EXPECT_EQ(NoticeText(engine()), "") << "a readable save is continued without a word";
}

INSTANTIATE_TEST_SUITE_P(Languages, UnreadableSaveTest,
                         ::testing::Values(UnreadableCase{platform::SystemLanguage::English, "An unreadable save"},
                                           UnreadableCase{platform::SystemLanguage::Japanese, "読めないセーブ"}),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) {
                           return info.param.language == platform::SystemLanguage::Japanese ? "Japanese" : "English";
                         });

// The flags travel in their own text inside the save; when that text is damaged the rest still
// loads, and the save as it was is kept, since the next save writes the game without its flags.
TEST_F(LifecycleTest, ASaveWithDamagedFlagsLoadsTheRestAndIsKeptAside) {
  Launch();
  StartNewGame();
  TapObject("Bucket");
  CloseAllPopups();
  Relaunch();
  SaveData saved = SavedGame();
  StoreMapTextForms(saved);
  saved.serizlizedGameBoolDatas = "AAAA";
  ASSERT_TRUE(SaveFileStore(platform::PersistentDataDir()).Save(saved));
  const std::string damaged = ReadFile(SaveFile());
  Relaunch();
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item016"});
  EXPECT_EQ(KeptAside(SaveFile()), std::vector<std::string>{damaged}) << log_.All();
  EXPECT_EQ(NoticeText(engine()), "An unreadable save");
}

}  // namespace
}  // namespace velmora::testing
