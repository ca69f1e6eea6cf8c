// The title screen, on the built title scene: its buttons, its dialogs, the music and the sound
// switch, and the way into the game scene.
#include <string>
#include <vector>

#include "controller/dont_destroy_object_manager.h"
#include "data/ids/define.h"
#include "data/nrbf/dictionary_extensions.h"
#include "data/preferences/preference_keys.h"
#include "data/preferences/preferences.h"
#include "data/save/map_text_forms.h"
#include "data/save/save_file_store.h"
#include "frontend/bgm_manager.h"
#include "frontend/top_controller.h"
#include "platform/render/animator.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"
#include "frontend_content.h"

namespace velmora::testing {
namespace {

// Opens the built title scene and drives it by node path, as a player would. Whatever the title
// reads on opening, such as the save, the sound preference or the language, has to be set up
// before OpenTitle.
class TitleTest : public FrontendTest {
 protected:
  void OpenTitle() {
    // A failed ASSERT returns only from this helper, not from the calling test, which then carries
    // on.
    ASSERT_TRUE(Load("Title")) << log_.All();
    Frames(1);
  }
  TopController& title() { return *At("TopController").GetComponent<TopController>(); }
  bool Shown(std::string_view path) { return At(path).activeInHierarchy(); }
  std::string LabelAt(std::string_view path) { return At(path).GetComponent<platform::TextLabel>()->text; }
  std::string SoundPicture() { return At("Canvas/Footer/Sound").GetComponent<platform::UiImage>()->spriteName(); }
  float MusicVolume() { return BgmManager::Instance()->CurrentAudioSource->volume; }
  std::vector<std::string> Played() { return mixer().playedClipNames(); }
  std::string Scene() { return engine_.activeScene().name(); }

  // A saved game with a held item, a flag and a hint unlocked.
  void SaveAGame() {
    // The game is written to the data folder the title reads, with one entry of each kind, so that
    // a test can tell an emptied save from one left alone.
    SaveData game;
    game.itemDatas.push_back(KeyItem{});
    game.itemDatas.back().keyId = "item001";
    DictionaryExtensions::AddOrReplace(game.gameBoolDatas, "keop1", true);
    game.hintDatas.push_back(HintItem{"hint001", "", "", "", "", "", "", true, false});
    game.saved = true;
    StoreMapTextForms(game);
    ASSERT_TRUE(SaveFileStore(dataDir()).Save(game));
  }
};

TEST_F(TitleTest, TheFirstLaunchPlaysTheTitleMusicAndStartsAtOnceWithoutAContinue) {
  OpenTitle();
  EXPECT_TRUE(GetPreferenceBool(preferences(), PreferenceKeys::FIRST_RUN));
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "SAVE_V1.0.0.json")) << "the load makes an empty save";
  EXPECT_FALSE(title().saveExist);
  EXPECT_FALSE(Shown("Canvas/Continue")) << "Continue is offered only when a game exists";
  // Asserted first because the two entries are indexed below; a shorter record would be read past
  // its end.
  ASSERT_GE(mixer().plays().size(), 2u);
  EXPECT_EQ(Played()[0], "se_curtain");
  EXPECT_EQ(Played()[1], "bgm_main");
  EXPECT_EQ(mixer().plays()[1].loading, platform::ClipLoading::Streamed);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
  EXPECT_EQ(SoundPicture(), "bt_sound_on");

  mixer().ClearRecord();
  Press("Canvas/Start");
  EXPECT_EQ(Played(), (std::vector<std::string>{"se_button1", "se_curtain"}));
  EXPECT_EQ(At("Curtain").GetComponent<platform::Animator>()->currentClip(), "CurtainClosure");
  // 0.9 s is 54 frames and the next 0.2 s adds 12, so the scene must change between frame 54 and
  // frame 66, about a second after the press.
  Seconds(0.9f);
  EXPECT_EQ(Scene(), "Title");
  Seconds(0.2f);
  EXPECT_EQ(Scene(), "Game");
  EXPECT_TRUE(TitleHandoff::TakeGameViewRequest()) << "the game screen is asked to go straight into the game";
}

TEST_F(TitleTest, TheCurtainWaitsOpenWithoutItsPicturesUntilItCloses) {
  OpenTitle();
  Seconds(1.0f);
  const auto picture = [this](const char* panel) {
    return At(std::string("Curtain/") + panel).GetComponent<platform::UiImage>()->spriteName();
  };
  // An empty sprite name means that the panel has no picture. The names appear only once the
  // closing clip has run for a few frames.
  EXPECT_EQ(picture("Left"), "");
  EXPECT_EQ(picture("Right"), "");
  Press("Canvas/Start");
  Frames(3);
  EXPECT_EQ(picture("Left"), "curtain_left");
  EXPECT_EQ(picture("Right"), "curtain_right");
}

TEST_F(TitleTest, WithASavedGameStartAsksFirstAndCancelKeepsTheGame) {
  SaveAGame();
  // The raw file is read before the title opens, so the comparison at the end also covers a
  // rewrite on loading, not just one by Start or Cancel.
  const std::string saved = ReadFile(dataDir() / "SAVE_V1.0.0.json");
  OpenTitle();
  EXPECT_TRUE(title().saveExist);
  EXPECT_TRUE(Shown("Canvas/Continue"));
  mixer().ClearRecord();
  Press("Canvas/Start");
  EXPECT_TRUE(Shown("Dialogs/InitDialog"));
  EXPECT_EQ(LabelAt("Dialogs/InitDialog/Container/ConstInitLabel"),
            "Would you like to delete the save data and start over from the beginning?");
  EXPECT_TRUE(Played().empty()) << "the question comes without a sound";
  Press("Dialogs/InitDialog/Container/NoButton");
  EXPECT_FALSE(Shown("Dialogs/InitDialog"));
  // Longer than the 1.1 s by which a started game has changed scene, so a countdown begun by
  // mistake would show here.
  Seconds(1.5f);
  EXPECT_EQ(Scene(), "Title");
  EXPECT_EQ(ReadFile(dataDir() / "SAVE_V1.0.0.json"), saved);
}

TEST_F(TitleTest, StartingOverEmptiesTheSaveAndGoesIntoTheGame) {
  SaveAGame();
  OpenTitle();
  Press("Canvas/Start");
  mixer().ClearRecord();
  Press("Dialogs/InitDialog/Container/YesButton");
  EXPECT_FALSE(Shown("Dialogs/InitDialog"));
  EXPECT_EQ(Played(), (std::vector<std::string>{"se_button1", "se_curtain"}));
  // Read back from disk before any frame has run, so the press on Yes itself must have written the
  // emptied save, ahead of the scene change.
  const SaveData emptied = SaveFileStore(dataDir()).LoadWithMaps();
  EXPECT_TRUE(emptied.itemDatas.empty());
  EXPECT_TRUE(emptied.gameBoolDatas.empty());
  EXPECT_TRUE(emptied.hintDatas.empty());
  EXPECT_FALSE(emptied.saved) << "a game started over is no saved game until it is played";
  // The current room is optional; value_or lets both no room and a room with an empty id count as
  // nowhere.
  EXPECT_EQ(emptied.roomManagerItem.rmCurrentRoomItem.value_or(RoomItem{}).roomId, "") << "nowhere yet";
  Seconds(1.1f);
  EXPECT_EQ(Scene(), "Game");
}

TEST_F(TitleTest, ContinueClearsTheKeptNodesButNotTheMusicAndOpensTheGame) {
  SaveAGame();
  OpenTitle();
  platform::Node* kept = engine_.CreateNode("KeptByTheLastGame");
  DontDestroyObjectManager::DontDestroyOnLoad(*kept);
  // The node is destroyed on the way to the game, which would leave the raw pointer dangling. The
  // Ref reads as null instead and can be checked afterwards.
  const platform::Ref<platform::Node> keptRef(kept);
  Press("Canvas/Continue");
  Seconds(1.1f);
  EXPECT_EQ(Scene(), "Game");
  EXPECT_EQ(keptRef.get(), nullptr);
  ASSERT_NE(BgmManager::Instance(), nullptr) << "the music plays on into the game scene";
  EXPECT_TRUE(BgmManager::Instance()->CurrentAudioSource->isPlaying());
  const SaveData untouched = SaveFileStore(dataDir()).LoadWithMaps();
  EXPECT_EQ(untouched.itemDatas.size(), 1u) << "Continue writes nothing";
}

TEST_F(TitleTest, PressingStartAgainDuringTheCountdownStartsItAgain) {
  OpenTitle();
  Press("Canvas/Start");
  Seconds(0.5f);
  mixer().ClearRecord();
  Press("Canvas/Start");
  EXPECT_EQ(Played(), (std::vector<std::string>{"se_button1", "se_curtain"}));
  // By now 1.4 s have passed since the first press, past the end of its countdown, and the title
  // is still open. The second press therefore replaced the first countdown rather than running
  // beside it.
  Seconds(0.9f);
  EXPECT_EQ(Scene(), "Title");
  Seconds(0.2f);
  EXPECT_EQ(Scene(), "Game");
}

TEST_F(TitleTest, TheSoundSwitchSilencesEverythingAndBringsTheTitleMusicBack) {
  OpenTitle();
  mixer().ClearRecord();
  Press("Canvas/Footer/Sound");
  EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
  EXPECT_EQ(SoundPicture(), "bt_sound_off");
  // The preference is stored the other way round from its name: true means that the sound is off.
  EXPECT_TRUE(GetPreferenceBool(preferences(), PreferenceKeys::SOUND));
  Press("Canvas/Footer/Review");
  // No frame runs after this press, so the countdown it starts does not take the test out of the
  // title scene.
  Press("Canvas/Start");
  EXPECT_TRUE(Played().empty()) << "no effect plays while the sound is off";

  Press("Canvas/Footer/Sound");
  EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
  EXPECT_EQ(SoundPicture(), "bt_sound_on");
  EXPECT_FALSE(GetPreferenceBool(preferences(), PreferenceKeys::SOUND));
  // The sound is back before the click is played, so the press that turns it on is heard. The
  // music is not in the record: it was only turned down and up again, never restarted.
  EXPECT_EQ(Played(), (std::vector<std::string>{"se_button1"}));
}

TEST_F(TitleTest, ATitleOpenedWithTheSoundOffStaysSilent) {
  // True switches the sound off, and it must be stored before the title opens and reads it.
  SetPreferenceBool(preferences(), PreferenceKeys::SOUND, true);
  OpenTitle();
  EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
  EXPECT_EQ(SoundPicture(), "bt_sound_off");
  EXPECT_EQ(Played(), (std::vector<std::string>{"bgm_main"})) << "the music runs, silent; no curtain sound";
}

TEST_F(TitleTest, ShareReviewAndReportLeaveTheGameWithAClick) {
  OpenTitle();
  mixer().ClearRecord();
  Press("Canvas/Footer/Share");
  ASSERT_EQ(share().shared.size(), 1u);
  EXPECT_EQ(share().shared[0].caption, "App Share");
  EXPECT_EQ(share().shared[0].text, "Let's escape from the Velmora!『Escape Game - Velmora』\n" +
                                        Define::Settings().GOOGLE_PLAY_URL + "\n#EscapeGame #Escape");
  Press("Canvas/Footer/Review");
  Press("Canvas/Footer/Report");
  // Only Review and Report open an address; Share goes through the share service, so Review's page
  // comes first in the list.
  ASSERT_EQ(app().openedAddresses.size(), 2u);
  EXPECT_EQ(app().openedAddresses[0], Define::Settings().GOOGLE_PLAY_URL);
  EXPECT_TRUE(app().openedAddresses[1].starts_with("mailto:" + Define::Settings().MAIL_ADRESS + "?subject="));
  EXPECT_EQ(Played(), (std::vector<std::string>{"se_button1", "se_button1", "se_button1"}));
}

TEST_F(TitleTest, QuittingAsksFirstAndTheBackKeyOpensAndClosesTheQuestion) {
  app().languageValue = platform::SystemLanguage::Japanese;
  OpenTitle();
  app().NotifyBackKey();
  // The back key is checked after a frame, unlike the presses on buttons below, which take effect
  // at once.
  Frames(1);
  ASSERT_TRUE(Shown("Dialogs/FinishDialog"));
  EXPECT_EQ(LabelAt("Dialogs/FinishDialog/Container/ConstFinishLabel"), "アプリを終了しますか？");
  app().NotifyBackKey();
  Frames(1);
  EXPECT_FALSE(Shown("Dialogs/FinishDialog")) << "the back key closes what is open";

  Press("Canvas/Footer/Quit");
  Press("Dialogs/FinishDialog/Container/NoButton");
  EXPECT_FALSE(Shown("Dialogs/FinishDialog"));
  // Answering No only hides the question, and the next press on Quit must bring it up again.
  EXPECT_FALSE(app().quitRequested());
  Press("Canvas/Footer/Quit");
  Press("Dialogs/FinishDialog/Container/YesButton");
  EXPECT_TRUE(app().quitRequested());
}

TEST_F(TitleTest, TheBackKeyClosesTheStartOverQuestionInJapanese) {
  app().languageValue = platform::SystemLanguage::Japanese;
  SaveAGame();
  OpenTitle();
  Press("Canvas/Start");
  EXPECT_EQ(LabelAt("Dialogs/InitDialog/Container/ConstInitLabel"), "セーブデータを削除して\n最初からやり直しますか？");
  app().NotifyBackKey();
  Frames(1);
  EXPECT_FALSE(Shown("Dialogs/InitDialog"));
  // One press of the back key does one thing: it closes the open question and does not go on to
  // ask about quitting.
  EXPECT_FALSE(Shown("Dialogs/FinishDialog"));
}

}  // namespace
}  // namespace velmora::testing
