// The events that keep their rule: the lighting switches, the office pedestal and its door, the
// heart machine through all of its states, the barcodes; and the exit.
#include <algorithm>

#include "controller/scene_access.h"
#include "hints_story/story_controller.h"
#include "keyevents/game_scene_fixture.h"
#include "platform/scene/node.h"

namespace velmora::testing {
namespace {

class StatefulEvents : public GameSceneTest {
 protected:
  int Count(const std::string& sound) {
    const auto sounds = Sounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
  // The picture of an event node of the close-up shown is there to see.
  bool Shows(std::string_view eventNode) {
    platform::Node* object = ChildAt(CloseUp(), "EventArea/" + std::string(eventNode) + "/Object");
    return object && object->activeInHierarchy() && Alpha(*object) == 1.0f;
  }
  // Leaves the view for the other one and comes back (past the messages of a first visit), then
  // opens the close-up again: built afresh from its template and the flags.
  platform::Node& LeaveAndReopen(std::string_view opener, const std::string& spareId) {
    CloseAll();
    for (const char* view : {"bg_game01_02", "bg_game01_01"}) {
      manager().MoveMainRoom(view);
      Seconds(1.0f);
      CloseAll();
    }
    return OpenCloseUp(opener, spareId);
  }
};

struct SwitchCase {
  const char* on;
  const char* off;
  const char* power;
  const char* otherOn;
  const char* otherOff;
  const char* otherPower;
  const char* turnedOn;
  const char* turnedOff;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.on; }

class LightSwitch : public StatefulEvents, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LightSwitch, NeedsItsPowerThenTogglesBackAndTurnsTheOtherOff) {
  const SwitchCase& c = GetParam();
  EnterNewGame();
  platform::Node& closeUp = OpenCloseUp("Backdrop", "spare900");
  platform::Node& lever = AddEventNode(closeUp, "Switch", "object058a", {});
  platform::Node& picture = *lever.Find("Object");
  lever.GetComponent<TouchEvent>()->eventItemList = {KeyEventRule(c.on, &picture), KeyEventRule(c.off, &picture)};

  Tap(lever);
  EXPECT_EQ(MessageLines(), std::vector<std::string>{"The main power is off."});
  EXPECT_FALSE(Flag(c.on));
  EXPECT_TRUE(Flag(c.off));
  CloseUntil(PopupType::SPARE);

  SetFlag(c.power, true);
  ClearSounds();
  Tap(lever);
  EXPECT_EQ(Message(), c.turnedOn);
  EXPECT_EQ(Count("se_switch1"), 1);
  EXPECT_TRUE(Flag(c.on));
  EXPECT_FALSE(Flag(c.off));
  EXPECT_EQ(Alpha(picture), 0.0f);
  EXPECT_TRUE(SavedFlag(c.on));
  CloseUntil(PopupType::SPARE);

  Tap(lever);
  EXPECT_EQ(Message(), c.turnedOff);
  EXPECT_FALSE(Flag(c.on));
  EXPECT_TRUE(Flag(c.off));
  EXPECT_EQ(Alpha(picture), 1.0f);
  CloseUntil(PopupType::SPARE);

  // With both powers on and the other switch on, this one on turns the other off.
  SetFlag(c.otherPower, true);
  SetFlag(c.otherOn, true);
  SetFlag(c.otherOff, false);
  Tap(lever);
  EXPECT_TRUE(Flag(c.on));
  EXPECT_FALSE(Flag(c.otherOn));
  EXPECT_TRUE(Flag(c.otherOff));
}

INSTANTIATE_TEST_SUITE_P(
    Both, LightSwitch,
    ::testing::Values(SwitchCase{"ke023", "ke023S", "gimmick007", "ke033", "ke033S", "gimmick014",
                                 "You turned on the left control panel for lighting.",
                                 "You turned off the left control panel for lighting."},
                      SwitchCase{"ke033", "ke033S", "gimmick014", "ke023", "ke023S", "gimmick007",
                                 "You turned on the right control panel for lighting.",
                                 "You turned off the right control panel for lighting."}));

// A new game's pedestal holds the metal heart: taken, the wooden one put there instead, seen
// again after leaving the view, taken back; empty and nothing selected, it refuses.
TEST_F(StatefulEvents, TheOfficePedestalTakesEitherHeartAnyNumberOfTimes) {
  EnterNewGame();
  EXPECT_TRUE(Flag("ke034A"));
  OpenCloseUp("Pedestal", "spare053");
  EXPECT_TRUE(Shows("MetalHeart"));
  EXPECT_FALSE(Shows("WoodenHeart"));

  Tap(*CloseUp()->Find("EventArea/Stand"));
  EXPECT_EQ(HeldCount("item043"), 1);
  EXPECT_FALSE(Flag("ke034A"));
  EXPECT_TRUE(Flag("ke034C"));
  EXPECT_FALSE(Shows("MetalHeart"));
  CloseUntil(PopupType::SPARE);

  Hold("item042");
  Select("item042");
  ClearSounds();
  Tap(*CloseUp()->Find("EventArea/Stand"));
  EXPECT_EQ(Message(), "You put the wooden heart model on the pedestal.");
  EXPECT_EQ(Count("se_putstep"), 1);
  EXPECT_EQ(HeldCount("item042"), 0);
  EXPECT_TRUE(Flag("ke034B"));
  EXPECT_FALSE(Flag("ke034C"));
  EXPECT_TRUE(Shows("WoodenHeart"));

  LeaveAndReopen("Pedestal", "spare053");
  EXPECT_TRUE(Shows("WoodenHeart"));
  EXPECT_FALSE(Shows("MetalHeart"));

  Tap(*CloseUp()->Find("EventArea/Stand"));
  EXPECT_EQ(HeldCount("item042"), 1);
  EXPECT_FALSE(Flag("ke034B"));
  EXPECT_TRUE(Flag("ke034C"));
  EXPECT_FALSE(Shows("WoodenHeart"));
  CloseUntil(PopupType::SPARE);

  // Empty, with no heart selected: nothing happens.
  manager().CancelSelectedItemInList(0);
  Tap(*CloseUp()->Find("EventArea/Stand"));
  EXPECT_TRUE(Flag("ke034C"));
  EXPECT_TRUE(MessageLines().empty());
}

TEST_F(StatefulEvents, TheOfficeDoorAnswersEveryTouchLocked) {
  EnterNewGame();
  platform::Node& door = AddEventNode(MainView(), "Door", "object149", {KeyEventRule("ke034S")}, {2.0f, 3.0f});
  for (int i = 0; i < 2; ++i) {
    ClearSounds();
    Tap(door);
    EXPECT_EQ(Count("se_doorlocked"), 1);
    EXPECT_EQ(Message(), "You can't open this door");
    CloseAll();
  }
}

// The machine through every state: empty, a heart placed, worked, its reward given once,
// stopped, worked again without a second reward, stopped and the heart taken back; pictures
// rebuilt from the flags, also after leaving the view.
TEST_F(StatefulEvents, TheHeartMachineGoesThroughEveryState) {
  EnterNewGame();
  OpenCloseUp("Machine", "spare054");
  // Every change rebuilds the close-up, which holds touches for the pause after a popup closes.
  const auto tapPedestal = [this] {
    Tap(*CloseUp()->Find("EventArea/Pedestal"));
    Seconds(0.4f);
  };
  const auto tapSwitch = [this] {
    Tap(*CloseUp()->Find("EventArea/Switch"));
    Seconds(0.4f);
  };
  EXPECT_TRUE(Flag("ke035C"));

  // Nothing on it: the switch and an empty-handed touch do nothing.
  tapSwitch();
  EXPECT_FALSE(Flag("ke035T"));
  tapPedestal();
  EXPECT_TRUE(Flag("ke035C"));
  EXPECT_TRUE(MessageLines().empty());

  Hold("item043");
  Select("item043");
  tapPedestal();
  EXPECT_EQ(Message(), "You put the metal heart model on the pedestal.");
  EXPECT_TRUE(Flag("ke035A"));
  EXPECT_FALSE(Flag("ke035C"));
  EXPECT_EQ(HeldCount("item043"), 0);
  CloseUntil(PopupType::SPARE);
  EXPECT_TRUE(Shows("MetalHeart"));
  EXPECT_TRUE(Shows("Switch"));

  ClearSounds();
  tapSwitch();
  EXPECT_EQ(Count("se_switch1"), 1);
  EXPECT_TRUE(Flag("ke035T"));
  EXPECT_TRUE(Flag("ke035D"));
  EXPECT_FALSE(Shows("MetalHeart"));
  EXPECT_TRUE(Shows("WorkedMetal"));
  EXPECT_FALSE(Shows("Switch"));

  LeaveAndReopen("Machine", "spare054");
  EXPECT_TRUE(Shows("WorkedMetal"));
  EXPECT_TRUE(Shows("RewardMetal"));

  tapPedestal();
  EXPECT_EQ(HeldCount("item044"), 1);
  EXPECT_TRUE(Flag("ke035Z1"));
  CloseUntil(PopupType::SPARE);
  EXPECT_FALSE(Shows("RewardMetal"));
  tapPedestal();
  EXPECT_EQ(HeldCount("item044"), 1);

  tapSwitch();  // off: the work undone
  EXPECT_FALSE(Flag("ke035T"));
  EXPECT_FALSE(Flag("ke035D"));
  EXPECT_TRUE(Shows("MetalHeart"));
  EXPECT_TRUE(Shows("Switch"));
  tapSwitch();  // on again: no second reward
  tapPedestal();
  EXPECT_EQ(HeldCount("item044"), 1);
  tapSwitch();

  tapPedestal();  // the unworked heart taken back
  EXPECT_EQ(HeldCount("item043"), 1);
  EXPECT_FALSE(Flag("ke035A"));
  EXPECT_TRUE(Flag("ke035C"));
  EXPECT_TRUE(Flag("ke035Z1"));
  CloseUntil(PopupType::SPARE);
  EXPECT_FALSE(Shows("MetalHeart"));

  // The wooden heart the same way, to its own reward.
  Hold("item042");
  Select("item042");
  tapPedestal();
  CloseUntil(PopupType::SPARE);
  tapSwitch();
  EXPECT_TRUE(Flag("ke035E"));
  EXPECT_TRUE(Shows("WorkedWooden"));
  tapPedestal();
  EXPECT_EQ(HeldCount("item045"), 1);
  EXPECT_TRUE(Flag("ke035Z2"));
  EXPECT_TRUE(SavedFlag("ke035Z2"));
}

struct BarcodeCase {
  const char* on;
  const char* off;
  const char* picture;
};

void PrintTo(const BarcodeCase& c, std::ostream* out) { *out << c.on; }

class Barcode : public StatefulEvents, public ::testing::WithParamInterface<BarcodeCase> {};

TEST_P(Barcode, LightsWithThePenlightAndGoesOutBesideItWithoutEnd) {
  const BarcodeCase& c = GetParam();
  EnterNewGame();
  platform::Node& closeUp = OpenCloseUp("Backdrop", "spare900");
  platform::Node& code = AddEventNode(closeUp, "Code", c.picture, {KeyEventRule(c.on)}, {150.0f, 0.0f});
  platform::Node& picture = *code.Find("Object");
  SetPictureAlpha(picture, 0.0f);
  platform::Node& label = AddEventNode(closeUp, "Label", "object900a", {KeyEventRule(c.off, &picture)},
                                       {-150.0f, 0.0f});

  Tap(code);
  EXPECT_EQ(MessageLines(), std::vector<std::string>{"Barcode is printed."});
  EXPECT_EQ(Alpha(picture), 0.0f);
  CloseUntil(PopupType::SPARE);

  Hold("item047");
  for (int round = 0; round < 2; ++round) {
    Select("item047");
    ClearSounds();
    Tap(code);
    EXPECT_EQ(Count("se_bt_menu"), 1);
    EXPECT_EQ(Alpha(picture), 1.0f);
    EXPECT_FALSE(Flag(c.on));
    Tap(label);
    EXPECT_EQ(Alpha(picture), 0.0f);
    Tap(label);  // already out: refused
    EXPECT_EQ(Alpha(picture), 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Both, Barcode,
                         ::testing::Values(BarcodeCase{"ke037", "ke037S", "object126a"},
                                           BarcodeCase{"ke038", "ke038S", "object127a"}));

// Through the unlocked entrance: refused before, then the music changes, touches stop, the
// interface goes, the curtain falls from 3.5 s and the ending's story begins at 7 s.
TEST_F(StatefulEvents, TheExitLeadsToTheEnding) {
  EnterNewGame();
  platform::Node& entrance = AddEventNode(MainView(), "Entrance", "object125", {KeyEventRule("ke041S")}, {2.0f, 3.0f});
  platform::Node& other = AddEventNode(MainView(), "Other", "object900", {KeyEventRule("ke034S")}, {-2.0f, 3.0f});
  Tap(entrance);
  EXPECT_FALSE(manager().restrictTouchFlag);
  EXPECT_TRUE(IsShown(manager().HeaderArea));

  SetFlag("ke041", true);
  ClearSounds();
  Tap(entrance);
  EXPECT_TRUE(manager().restrictTouchFlag);
  EXPECT_EQ(Count("se_move_main"), 1);
  EXPECT_EQ(Count("bgm_game02"), 1);
  for (const auto* area : {&manager().HeaderArea, &manager().FooterArea, &manager().HeaderAdArea,
                           &manager().FooterAdArea}) {
    EXPECT_FALSE(IsShown(*area));
  }

  ClearSounds();
  Tap(other);  // the first frame after the exit's
  EXPECT_EQ(Count("se_doorlocked"), 0);
  platform::Node& curtain = *Live(manager().fadeDialog1);
  Frames(209);  // 3.5 s: the curtain is asked to fall in the 210th frame and moves from the next
  EXPECT_EQ(Alpha(curtain), 0.0f);
  Frames(1);
  EXPECT_GT(Alpha(curtain), 0.0f);
  Frames(208);
  EXPECT_FALSE(IsShown(manager().StoryDialog));
  Frames(1);  // 7 s
  ASSERT_TRUE(IsShown(manager().StoryDialog));
  auto* story = Live(manager().StoryDialog)->Find("Container/StoryItems/Text")->GetComponent<StoryController>();
  EXPECT_EQ(story->storyId, "story004");
}

}  // namespace
}  // namespace velmora::testing
