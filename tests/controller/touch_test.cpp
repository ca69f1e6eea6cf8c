/*
 * Follows a tap from the screen to its effect: whether touches are blocked, which popup, interface
 * collider or room layer takes it, and then which rules of the touched object run. The tests tap
 * by object name or at a world position and read the outcome from the held items, the message
 * shown, the manager's actionItems and the save. Several taps aim at a spot where two things
 * overlap, so the positions matter as much as the objects.
 */
#include <filesystem>

#include "controller_fixture.h"
#include "platform/render/particle_emitter.h"

namespace velmora::testing {
namespace {

using platform::Vec2;

class TouchTest : public ControllerTest {
 protected:
  void SetUp() override {
    Launch();
    StartNewGame();
    SoundsPlayed();
  }
  static constexpr const char* kSpare = "Canvas/PopupDialog2/Container/Spares/spare001";
};

TEST_F(TouchTest, ABlockedTouchStillShowsTheTapEffect) {
  // Set by hand to block touches. The effect must appear at the bucket all the same, while the
  // bucket's item is not taken.
  manager().restrictTouchFlag = true;
  TapObject("Bucket");
  const platform::Node& effect = Get("TapEffect");
  EXPECT_FALSE(effect.GetComponent<platform::ParticleEmitter>()->particles().empty());
  EXPECT_NEAR(effect.worldPosition().x, EventNode("Bucket").worldPosition().x, 1e-4);
  EXPECT_NEAR(effect.worldPosition().z, 10.0f, 1e-4);
  EXPECT_EQ(HeldItems(), std::vector<std::string>{});
}

TEST_F(TouchTest, AnInterfaceColliderKeepsTheTouchFromTheRoomBehindIt) {
  // Both taps share the x of the drain and differ only in height, 0.2 below its centre and 0.3
  // above, so the footer's edge alone decides between them.
  const Vec2 drain = EventNode("Drain").worldPosition().xy();
  TapWorld({drain.x, drain.y - 0.2f});
  EXPECT_EQ(MessageShown(), "") << "the footer lies over the lower half of the drain";
  TapWorld({drain.x, drain.y + 0.3f});
  EXPECT_EQ(MessageShown(), "A drain.");
}

// Only the layer of the screen shown is tested, even where the room has an object under the finger.
TEST_F(TouchTest, OneLayerIsTestedForTheScreenShown) {
  TapObject("Gap");
  FinishMove();
  TapWorld({0.0f, 0.0f});
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item009"}) << "the close-up's matches, not the room's speaker";
  EXPECT_EQ(MessageShown(), "You got the Matchbox!");
  CloseAllPopups();
  Press("Canvas/FooterArea/BackButton");
  FinishMove();

  TapObject("Frame");
  ASSERT_TRUE(Shown(kSpare));
  TapObject("Tap");
  // An object action that ran would have left an entry in actionItems, so an empty list means that
  // the room behind was not reached.
  EXPECT_TRUE(manager().actionItems.empty()) << "the water tap lies under the close-up popup";
  CloseAllPopups();

  // The first press selects the item in the cell, the second opens its popup.
  Press("Canvas/HeaderArea/ItemBar/Content/Cell00");
  Press("Canvas/HeaderArea/ItemBar/Content/Cell00");
  ASSERT_EQ(ItemInPopup(), "item009");
  TapWorld({0.0f, 1.2f});
  EXPECT_TRUE(manager().actionItems.empty()) << "the water tap lies under the item popup";
  EXPECT_TRUE(Get("Canvas/PopupDialog1/Container/Items/item009/item009b").activeSelf())
      << "the item popup's picture took the touch";
}

TEST_F(TouchTest, APlainMessageTakesTheTapUntilItCloses) {
  TapObject("Note");
  EXPECT_EQ(MessageShown(), "Line one.");
  // Each tap moves the message on by one line, and the third closes it. The bucket is the target
  // because taking its item would show in HeldItems if a tap got through.
  for (const char* next : {"Line two.", "Line three.", ""}) {
    TapObject("Bucket");
    EXPECT_EQ(MessageShown(), next);
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_button1"});
  }
  EXPECT_EQ(HeldItems(), std::vector<std::string>{}) << "a tap that advances a message touches nothing else";
  TapObject("Bucket");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{}) << "the touch pause after the last popup";
  // Waits out the pause; the very same tap then takes the item.
  Seconds(0.3f);
  TapObject("Bucket");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item016"});
}

TEST_F(TouchTest, NarrationWaitsForTheCloseButton) {
  // Puts an item into Cell00. Otherwise the press on the bar below would have nothing to select
  // and would prove nothing.
  TapObject("Bucket");
  CloseAllPopups();
  TapObject("Speaker");
  EXPECT_EQ(MessageShown(), "Narration one.");
  SoundsPlayed();
  TapObject("Note");
  Press("Canvas/HeaderArea/ItemBar/Content/Cell00");
  EXPECT_EQ(MessageShown(), "Narration one.") << "taps on the room and the bar pass it by";
  EXPECT_FALSE(manager().selectedItemFlag);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{});
  Tap("Canvas/CloseButton");
  EXPECT_EQ(MessageShown(), "Narration two.") << "one tap on the close button, one line";
  Tap("Canvas/CloseButton");
  EXPECT_EQ(MessageShown(), "");
}

TEST_F(TouchTest, ARuleIsSkippedWhileDoneOrLocked) {
  struct Case {
    const char* object;
    const char* flag;
    const char* before;
  };
  // The flags work in opposite ways: ke050 marks the shelf's first rule as done, while ke019 opens
  // the door's lock. Both objects are tried with their flag unset before either flag is set.
  const Case cases[] = {
      {"Shelf", "ke050", "Seen for the first time."},
      {"Door", "ke019", "It is locked."},
  };
  for (const Case& c : cases) {
    TapObject(c.object);
    EXPECT_EQ(MessageShown(), c.before) << c.object;
    CloseAllPopups();
  }
  for (const Case& c : cases) manager().SetFlag(c.flag, true);
  TapObject("Shelf");
  EXPECT_EQ(MessageShown(), "Seen again.") << "a done rule gives way to the next";
  CloseAllPopups();
  TapObject("Door");
  FinishMove();
  EXPECT_EQ(rooms().CurrentRoomItem.roomId, "bg_game02_03") << "an open lock lets the move through";
}

TEST_F(TouchTest, AnObjectActionEndsTheTouchAndAMessageDoesNot) {
  TapObject("Stool");
  EXPECT_EQ(manager().actionItems.size(), 1u);
  EXPECT_EQ(MessageShown(), "") << "the crate under the stool was not tried";

  const Vec2 ledger = EventNode("Ledger").worldPosition().xy();
  const Vec2 pen = EventNode("Pen").worldPosition().xy();
  // A point halfway between the two centres, at the pen's height, where both colliders are hit by
  // one tap.
  TapWorld({(ledger.x + pen.x) / 2.0f, pen.y});
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item033"}) << "after the ledger's message the pen beneath is taken";
  // Both popups are open at once: index 0 is the ledger's message, and MessageShown gives the
  // pen's, which came later.
  ASSERT_EQ(manager().popupItems.size(), 2u);
  EXPECT_EQ(manager().popupItems[0].popupCustomTextList, std::vector<std::string>{"A ledger."});
  EXPECT_EQ(MessageShown(), "You got the Pen!");
}

TEST_F(TouchTest, EveryTouchThatReachesTheRulesIsSaved) {
  // With the file gone, saved tells whether a later touch has written it again.
  std::filesystem::remove(SaveFile());
  TapWorld({-3.6f, 4.9f});
  EXPECT_FALSE(SavedGame().saved) << "a touch on nothing reaches no rule";
  TapObject("Dust");
  EXPECT_EQ(MessageShown(), "") << "its only rule is locked";
  const SaveData saved = SavedGame();
  EXPECT_TRUE(saved.saved) << "the touch reached the rules";
  // Tests for the entry, not its value: reading an unset lock adds the flag to the map, and the
  // save carries it.
  EXPECT_NE(saved.gameBoolDatas.Find("ke999"), nullptr) << "the lock that was read is saved as false";
}

TEST_F(TouchTest, TheKeyInTheVentNeedsTheHookRodSelected) {
  // Opens the door's lock, so that the tap moves the player to the room with the vent.
  manager().SetFlag("ke019", true);
  TapObject("Door");
  FinishMove();
  CloseAllPopups();
  TapObject("Vent");
  EXPECT_EQ(MessageShown(), "You can't reach it.");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{});
  CloseAllPopups();

  // Nothing else is held at this point, so the rod lands in Cell00 and a single press selects it.
  Give({"item026"});
  Press("Canvas/HeaderArea/ItemBar/Content/Cell00");
  TapObject("Vent");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item031"}) << "the rod is used up";
  EXPECT_TRUE(manager().GetFlag("ke021"));
  EXPECT_EQ(MessageShown(), "You got the Operating Room Key!");
  EXPECT_FALSE(manager().selectedItemFlag);
}

}  // namespace
}  // namespace velmora::testing
