// The events with rules of their own: the six bolts in any order, the key shared by the
// entrance and the small box, the bucket under the tap, the coin slot, and the door's timing
// frame by frame.
#include <algorithm>

#include "data/records/action_item.h"
#include "effects/event_fader.h"
#include "keyevents/game_scene_fixture.h"
#include "platform/scene/node.h"

namespace velmora::testing {
namespace {

class OwnEvents : public GameSceneTest {
 protected:
  platform::Node& Spare() { return OpenCloseUp("Backdrop", "spare900"); }
  int Count(const std::string& sound) {
    const auto sounds = Sounds();
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
};

class BoltOrder : public OwnEvents, public ::testing::WithParamInterface<std::vector<std::string>> {};

// The screwdriver leaves with the sixth bolt, not before; each panel's flag comes with its
// last bolt.
TEST_P(BoltOrder, TheScrewdriverGoesWithTheLastBoltAndEachPanelWithItsOwnLast) {
  EnterNewGame();
  platform::Node& closeUp = Spare();
  std::vector<platform::Node*> bolts;
  for (std::size_t i = 0; i < GetParam().size(); ++i) {
    const std::string& id = GetParam()[i];
    bolts.push_back(&AddEventNode(closeUp, "Bolt" + id, "object030a", {KeyEventRule(id)},
                                  {-250.0f + 100.0f * static_cast<float>(i), 0.0f}));
  }
  Hold("item018");
  std::vector<std::string> removed;
  for (std::size_t i = 0; i < bolts.size(); ++i) {
    Select("item018");
    Tap(*bolts[i]);
    removed.push_back(GetParam()[i]);
    const auto out = [&removed](std::initializer_list<const char*> ids) {
      return std::all_of(ids.begin(), ids.end(), [&removed](const char* id) {
        return std::find(removed.begin(), removed.end(), id) != removed.end();
      });
    };
    EXPECT_EQ(Flag("ke012"), out({"ke012A", "ke012B"})) << "after " << GetParam()[i];
    EXPECT_EQ(Flag("ke013"), out({"ke013A", "ke013B", "ke013C", "ke013D"})) << "after " << GetParam()[i];
    EXPECT_EQ(HeldCount("item018"), i + 1 < bolts.size() ? 1 : 0) << "after " << GetParam()[i];
    EXPECT_FALSE(bolts[i]->Find("Object")->activeSelf());
    CloseUntil(PopupType::SPARE);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, BoltOrder,
    ::testing::Values(std::vector<std::string>{"ke012A", "ke012B", "ke013A", "ke013B", "ke013C", "ke013D"},
                      std::vector<std::string>{"ke013D", "ke012B", "ke013C", "ke013A", "ke013B", "ke012A"},
                      std::vector<std::string>{"ke013A", "ke013B", "ke013C", "ke013D", "ke012A", "ke012B"}));

class EntranceKey : public OwnEvents, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// One key opens the entrance ("ke041") and the small box ("ke042"): it stays after the first
// and goes with the second, in either order.
TEST_P(EntranceKey, LeavesWithTheSecondOfItsTwoLocks) {
  EnterNewGame();
  platform::Node& closeUp = Spare();
  const auto picture = [](const char* id) { return std::string(id) == "ke041" ? "object125a" : "object900a"; };
  const auto [first, second] = GetParam();
  platform::Node& a = AddEventNode(closeUp, "First", picture(first), {}, {-150.0f, 0.0f});
  a.GetComponent<TouchEvent>()->eventItemList = {KeyEventRule(first, a.Find("Object"))};
  platform::Node& b = AddEventNode(closeUp, "Second", picture(second), {}, {150.0f, 0.0f});
  b.GetComponent<TouchEvent>()->eventItemList = {KeyEventRule(second, b.Find("Object"))};
  Hold("item051");
  Select("item051");
  Tap(a);
  EXPECT_TRUE(Flag(first));
  EXPECT_EQ(HeldCount("item051"), 1);
  CloseUntil(PopupType::SPARE);
  Select("item051");
  Tap(b);
  EXPECT_TRUE(Flag(second));
  EXPECT_EQ(HeldCount("item051"), 0);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, EntranceKey,
                         ::testing::Values(std::pair{"ke041", "ke042"}, std::pair{"ke042", "ke041"}));

// The bucket fills only under the running tap; the text goes under the filled bucket's popup.
TEST_F(OwnEvents, TheBucketFillsOnlyWhileTheTapRuns) {
  EnterNewGame();
  platform::Node& basin = AddEventNode(MainView(), "Basin", "object023", {KeyEventRule("ke010")}, {2.0f, 3.0f});
  Hold("item016");
  Select("item016");
  Tap(basin);
  EXPECT_FALSE(Flag("ke010"));
  EXPECT_EQ(HeldCount("item016"), 1);
  EXPECT_TRUE(manager().popupItems.empty());

  ActionItem tap;
  tap.actionCode = "ac007";
  tap.actionSoundCode = "se_water_on";
  manager().actionItems.push_back(tap);
  Select("item016");
  ClearSounds();
  Tap(basin);
  EXPECT_TRUE(Flag("ke010"));
  EXPECT_EQ(HeldCount("item016"), 0);
  EXPECT_EQ(HeldCount("item017"), 1);
  EXPECT_EQ(Count("se_liquid"), 1);
  ASSERT_EQ(manager().popupItems.size(), 1u);
  const PopupItem& popup = manager().popupItems.back();
  EXPECT_EQ(popup.popupType, PopupType::ITEM);
  EXPECT_EQ(popup.popupCustomTextList.back(), "You putted water into bucket.");
  EXPECT_EQ(Message(), "You putted water into bucket.");
}

// The coin goes in, the tune follows a second later and the drawer fades in half a second after
// the coin, to the frame.
TEST_F(OwnEvents, TheCoinSlotPlaysItsTuneAndOpensItsDrawerOnTime) {
  EnterNewGame();
  platform::Node& closeUp = Spare();
  platform::Node& drawer = *AddEventNode(closeUp, "Drawer", "object048a", {}, {-200.0f, 200.0f}).Find("Object");
  SetPictureAlpha(drawer, 0.0f);
  platform::Node& slot = AddEventNode(closeUp, "Slot", "object078a", {KeyEventRule("ke020", &drawer)});
  Hold("item030");
  Select("item030");
  ClearSounds();
  Tap(slot);
  EXPECT_TRUE(Flag("ke020"));
  EXPECT_EQ(Count("se_coins"), 1);
  EXPECT_EQ(Message(), "You put a coin into the slot.");
  // The half second is the 30th frame of 1/60 s after the tap's; the fade counts from the next.
  Frames(30);
  EXPECT_EQ(Alpha(drawer), 0.0f);
  Frames(1);
  EXPECT_GT(Alpha(drawer), 0.0f);
  Frames(28);
  EXPECT_EQ(Count("se_horror"), 0);
  Frames(1);
  EXPECT_EQ(Count("se_horror"), 1);
  Seconds(2.5f);
  EXPECT_FLOAT_EQ(Alpha(drawer), 1.0f);
}

// A door opened and left at once: the opening sound after exactly a second, the view's door
// fading from 1.3 s on. The popup's own pictures start fading too, held while the popup is
// closed, as the engine holds the tweens of hidden nodes.
TEST_F(OwnEvents, ADoorLeftAtOnceStillOpensOnTime) {
  EnterNewGame();
  platform::Node& closeUp = Spare();
  platform::Node& door = AddEventNode(closeUp, "Door", "object041a", {});
  door.GetComponent<TouchEvent>()->eventItemList = {KeyEventRule("ke019", door.Find("Object"))};
  Hold("item023");
  Select("item023");
  ClearSounds();
  Tap(door);
  CloseAll();  // 0.4 s
  EXPECT_EQ(Count("se_dooropen"), 0);
  Frames(60 - 24 - 1);
  EXPECT_EQ(Count("se_dooropen"), 0);
  Frames(1);
  EXPECT_EQ(Count("se_dooropen"), 1);
  platform::Node& backdrop = *MainView().Find("EventArea/Backdrop/Object");
  Frames(18);
  EXPECT_FLOAT_EQ(Alpha(backdrop), 1.0f);
  Frames(2);
  EXPECT_LT(Alpha(backdrop), 1.0f);
  Seconds(2.6f);
  EXPECT_FALSE(backdrop.activeSelf());
  const auto* popupFader = closeUp.Find("EventArea")->GetComponent<EventFader>();
  ASSERT_NE(popupFader, nullptr);
  EXPECT_TRUE(popupFader->busy());
}

// A rule whose linked picture is not there: that step is skipped with a log line naming the
// event, its node and what was missing; the rest of the event happens and is saved.
TEST_F(OwnEvents, AMissingLinkedPictureSkipsOnlyThatStep) {
  EnterNewGame();
  platform::Node& closeUp = Spare();
  platform::Node& key = AddEventNode(closeUp, "Key1F", "object032a", {KeyEventRule("ke014")});
  Hold("item019");
  Select("item019");
  Tap(key);
  EXPECT_TRUE(log_.Contains("key event \"ke014\" on \"Canvas/popupDialog2/Container/Spares/spare900/EventArea/Key1F\": "
                            "eventLinkedObject1 is not there"));
  EXPECT_EQ(Message(), "You opened the shutter on the first floor.");
  EXPECT_TRUE(Flag("ke014"));
  EXPECT_FALSE(Flag("ke014S"));
  EXPECT_EQ(HeldCount("item019"), 0);
  EXPECT_TRUE(SavedFlag("ke014"));
}

}  // namespace
}  // namespace velmora::testing
