// The story controller on the game scene's story dialog: typing with the frame clock at the
// player's text speed, what a press (or Enter and Space) does at each point, pages, and the close.
#include "hints_story/story_controller.h"

#include "controller/scene_access.h"
#include "data/preferences/preference_keys.h"
#include "frontend/text_speed.h"
#include "keyevents/game_scene_fixture.h"
#include "platform/input/key_event.h"
#include "platform/render/text_label.h"
#include "platform/storage/preference_store.h"

namespace velmora::testing {
namespace {

// Twenty characters: written in one second at 0.05 s a character.
constexpr const char* kFirst = "abcdefghijklmnopqrst";
constexpr const char* kSecond = "uvwxyz";
constexpr const char* kNextPage = "page two";

class StoryControllerTest : public GameSceneTest {
 protected:
  StoryControllerTest() {
    EnterNewGame();
    dialog_ = Live(manager().StoryDialog);
    story_ = dialog_->Find("Container/StoryItems/Text")->GetComponent<StoryController>();
    label_ = dialog_->Find("Container/StoryItems/Text")->GetComponent<platform::TextLabel>();
    tapArea_ = dialog_->Find("Container/TapArea");
  }

  void Begin(std::vector<ScenarioList> pages) {
    story_->scenarioList = std::move(pages);
    story_->InitAndStart("story901");
    Show(dialog_, true);
  }
  // Runs frames until the first line has begun; gives their number.
  int UntilStarted() {
    int frames = 0;
    while (!story_->startFlag && frames < 200) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
  void Press() { Tap(*tapArea_); }
  // The key down for one frame, then up.
  void Key(platform::Key key) {
    auto& keys = engine().Service<platform::KeyQueue>();
    keys.Push({key, true});
    keys.Push({key, false});
    Frames(1);
  }
  const std::string& Text() const { return label_->text; }

  platform::Node* dialog_ = nullptr;
  StoryController* story_ = nullptr;
  platform::TextLabel* label_ = nullptr;
  platform::Node* tapArea_ = nullptr;
};

TEST_F(StoryControllerTest, WritesALineOfTwentyCharactersInOneSecondAfterASecondsPause) {
  Begin({ScenarioList{{kFirst}}});
  EXPECT_EQ(UntilStarted(), 60);
  EXPECT_EQ(Text(), "");
  Frames(3);
  EXPECT_EQ(Text(), "a");
  Frames(27);  // half a second
  EXPECT_EQ(Text(), "abcdefghij");
  Frames(29);
  EXPECT_EQ(Text(), "abcdefghijklmnopqrs");
  EXPECT_TRUE(story_->messageFlow);
  Frames(1);  // one second
  EXPECT_EQ(Text(), kFirst);
  EXPECT_TRUE(story_->messageFlow);
  Frames(1);  // complete one frame after its last character
  EXPECT_FALSE(story_->messageFlow);
}

TEST_F(StoryControllerTest, APressFinishesTheLineThenWritesTheNextThenTurnsThePageThenCloses) {
  Begin({ScenarioList{{kFirst, kSecond}}, ScenarioList{{kNextPage}}});
  UntilStarted();
  Frames(24);  // 0.4 s
  EXPECT_EQ(Text(), "abcdefgh");
  Press();
  EXPECT_EQ(Text(), kFirst);
  EXPECT_FALSE(story_->messageFlow);

  Press();
  EXPECT_EQ(Text(), std::string(kFirst) + "\n\n");
  Frames(6);
  EXPECT_EQ(Text(), std::string(kFirst) + "\n\nuv");
  Frames(20);
  EXPECT_EQ(Text(), std::string(kFirst) + "\n\n" + kSecond);

  Press();  // the page is full: the next page starts on an empty label
  EXPECT_EQ(story_->currentPage, 1);
  EXPECT_EQ(Text(), "");
  Frames(3);
  EXPECT_EQ(Text(), "p");

  Press();
  EXPECT_EQ(Text(), kNextPage);
  EXPECT_TRUE(IsShown(dialog_));
  Press();
  EXPECT_FALSE(IsShown(dialog_));
  EXPECT_TRUE(IsShown(manager().HeaderArea));
  EXPECT_TRUE(IsShown(manager().FooterArea));
}

TEST_F(StoryControllerTest, PressesBeforeTheFirstLineDoNothing) {
  Begin({ScenarioList{{kFirst}}});
  Frames(10);
  Press();
  Press();
  EXPECT_EQ(UntilStarted(), 60 - 12);
  EXPECT_TRUE(story_->messageFlow);
  EXPECT_EQ(Text(), "");
}

// The player's text speed, chosen in the menu: the line of twenty characters is written out in
// the frames given after the first line starts (Normal is the scene's 0.05 s a character).
TEST_F(StoryControllerTest, TheTextSpeedSetsHowLongALineTakes) {
  struct Case {
    TextSpeed speed;
    int frames;
  };
  for (const Case c : {Case{TextSpeed::Instant, 0}, Case{TextSpeed::Slow, 120}, Case{TextSpeed::Normal, 60},
                       Case{TextSpeed::Fast, 30}}) {
    SetTextSpeed(engine().Service<platform::PreferenceStore>(), c.speed);
    Begin({ScenarioList{{kFirst}}});
    UntilStarted();
    int frames = 0;
    while (Text() != kFirst && frames < 300) {
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << CaseOf(c.speed).english;
    Frames(1);
    EXPECT_FALSE(story_->messageFlow) << CaseOf(c.speed).english << ": complete, the next press goes on";
  }
}

TEST_F(StoryControllerTest, AnInstantLineWaitsForThePressLikeAnyOther) {
  SetTextSpeed(engine().Service<platform::PreferenceStore>(), TextSpeed::Instant);
  Begin({ScenarioList{{kFirst, kSecond}}});
  UntilStarted();
  Frames(30);
  EXPECT_EQ(Text(), kFirst);
  Press();
  EXPECT_EQ(Text(), std::string(kFirst) + "\n\n" + kSecond) << "the next line at once, whole";
}

TEST_F(StoryControllerTest, AKeptSpeedThatNamesNoSpeedIsTheNormalOne) {
  engine().Service<platform::PreferenceStore>().SetString(PreferenceKeys::TEXT_SPEED, "ludicrous");
  Begin({ScenarioList{{kFirst}}});
  UntilStarted();
  Frames(30);
  EXPECT_EQ(Text(), "abcdefghij") << "half the line after half a second";
  EXPECT_TRUE(log_.Contains("TEXT_SPEED \"ludicrous\" is no text speed"));
}

TEST_F(StoryControllerTest, EnterAndSpaceStepOnAsAPressDoes) {
  Begin({ScenarioList{{kFirst, kSecond}}});
  UntilStarted();
  Frames(12);
  Key(platform::Key::Enter);
  EXPECT_EQ(Text(), kFirst) << "the line finished";
  Key(platform::Key::Space);
  EXPECT_EQ(Text(), std::string(kFirst) + "\n\n") << "the next line begun";
  Key(platform::Key::Tab);
  Frames(5);
  EXPECT_EQ(Text(), std::string(kFirst) + "\n\nuv") << "another key does nothing";
}

// Japanese lines are counted in characters, not bytes.
TEST_F(StoryControllerTest, CountsJapaneseByCharacter) {
  Begin({ScenarioList{{"暗い。何も見えない。"}}});
  UntilStarted();
  Frames(15);  // five characters
  EXPECT_EQ(Text(), "暗い。何も");
  Frames(15);
  EXPECT_EQ(Text(), "暗い。何も見えない。");
}

}  // namespace
}  // namespace velmora::testing
