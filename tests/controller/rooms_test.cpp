/*
 * Follows room moves in time: a main move that swaps one room for another, a close-up that opens
 * over its room, and requests for views that cannot be shown. While a move runs, fadeAnimation is
 * set and the footer buttons are hidden. The tests stop just before and just after the end of a
 * move, and compare that lock with the node tree, the room name, the sounds and the save.
 */
#include "controller_fixture.h"
#include "effects/fade_controller.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"

namespace velmora::testing {
namespace {

class RoomsTest : public ControllerTest {
 protected:
  void SetUp() override {
    Launch();
    StartNewGame();
    // Reading the sounds also empties the list. Dropping those of the launch here lets the tests
    // compare against exact lists.
    SoundsPlayed();
  }
  std::string RoomName() const { return Get("Canvas/HeaderArea/RoomName").GetComponent<platform::TextLabel>()->text; }
  // True only when all three buttons are hidden; a single visible one makes it false.
  bool MoveButtonsHidden() const {
    return !Shown("Canvas/FooterArea/LeftButton") && !Shown("Canvas/FooterArea/BackButton") &&
           !Shown("Canvas/FooterArea/RightButton");
  }
  FadeController& Fade() const { return *Get("Canvas/FadeDialog").GetComponent<FadeController>(); }
  bool FadeImageOn() const { return Get("Canvas/FadeDialog").GetComponent<platform::UiImage>()->enabled(); }
};

TEST_F(RoomsTest, AMainMoveBuildsTheNewRoomHiddenAndReplacesTheOldOneHalfASecondLater) {
  platform::Node& base = Get("Rooms");
  Press("Canvas/FooterArea/RightButton");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_move_main"});
  EXPECT_TRUE(manager().fadeAnimation);
  EXPECT_TRUE(MoveButtonsHidden());
  EXPECT_EQ(RoomName(), "");
  EXPECT_TRUE(Fade().isFadeOut);
  ASSERT_EQ(base.childCount(), 2);
  EXPECT_TRUE(Shown("Rooms/bg_game01_01"));
  EXPECT_FALSE(Get("Rooms/bg_game01_02").activeSelf()) << "the destination waits hidden";

  // Called directly because the buttons are hidden by now and could not be pressed. The lock
  // itself has to refuse the move.
  manager().ButtonClickForLeft();
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{}) << "the move lock keeps a second move out";
  TapObject("Bucket");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{}) << "while the fade shows, the room takes no touch";

  // The two frame counts bracket the end of the move: still locked after 24 more frames, free
  // after another 4. A change to the duration or to the frames used by the steps above can break
  // either check.
  Frames(24);
  EXPECT_TRUE(manager().fadeAnimation) << "a main move takes half a second";
  Frames(4);
  EXPECT_FALSE(manager().fadeAnimation);
  EXPECT_EQ(base.childCount(), 1) << "the room left is destroyed at the arrival";
  EXPECT_TRUE(Shown("Rooms/bg_game01_02/bg_game01_02"));
  EXPECT_EQ(RoomName(), "Freezer Wall");
  EXPECT_TRUE(Fade().isFadeIn);
  EXPECT_EQ(rooms().LastRoomItem.roomId, "bg_game01_02");
  EXPECT_EQ(SavedGame().roomManagerItem.rmCurrentParentRoomName, "bg_game01_02") << "the arrival is saved";

  EXPECT_EQ(MessageShown(), "There's one over here too.") << "the first visit is narrated";
  EXPECT_TRUE(MoveButtonsHidden()) << "while the narration shows";
  CloseAllPopups();
  EXPECT_TRUE(Shown("Canvas/FooterArea/LeftButton"));
  EXPECT_FALSE(FadeImageOn()) << "the fade has given the screen back";

  // Leaving destroys the second room, so its view is built anew on the return. That the narration
  // stays away shows that the visit is remembered outside the view.
  Press("Canvas/FooterArea/LeftButton");
  FinishMove();
  Press("Canvas/FooterArea/RightButton");
  FinishMove();
  EXPECT_EQ(rooms().CurrentRoomItem.roomId, "bg_game01_02");
  EXPECT_EQ(MessageShown(), "") << "a second visit is not narrated";
}

TEST_F(RoomsTest, ACloseUpOpensOverItsRoomAndBackLeavesTheRoomInPlace) {
  // Kept to compare identity later: after going back, the same node must still be there, not a new
  // one of the same name.
  platform::Node* room = Find("Rooms/bg_game01_01");
  TapObject("Gap");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_move_sub"});
  EXPECT_TRUE(manager().fadeAnimation);
  EXPECT_TRUE(MoveButtonsHidden());
  Frames(13);
  EXPECT_TRUE(manager().fadeAnimation);
  Frames(4);
  EXPECT_FALSE(manager().fadeAnimation) << "a close-up move takes 0.3 s";
  EXPECT_TRUE(Shown("Rooms/bg_game01_01/bg_game01_01a"));
  EXPECT_TRUE(Shown("Rooms/bg_game01_01/bg_game01_01")) << "the main view stays under the close-up";
  EXPECT_EQ(RoomName(), "Under the Slab");
  // Still empty because no main move has ended in this test; the test above sees it filled at an
  // arrival.
  EXPECT_EQ(rooms().LastRoomItem.roomId, "") << "a close-up is no main view";
  EXPECT_TRUE(Shown("Canvas/FooterArea/BackButton"));
  EXPECT_FALSE(Shown("Canvas/FooterArea/LeftButton"));
  EXPECT_EQ(SavedGame().roomManagerItem.rmCurrentSubRoomRectName, "bg_game01_01a");

  Press("Canvas/FooterArea/BackButton");
  // Checked before the move ends, the point at which a main move to another room has two children
  // under Rooms.
  EXPECT_EQ(Get("Rooms").childCount(), 1) << "back to its own main view builds nothing";
  EXPECT_EQ(RoomName(), "");
  FinishMove();
  EXPECT_EQ(Find("Rooms/bg_game01_01"), room);
  EXPECT_FALSE(Shown("Rooms/bg_game01_01/bg_game01_01a"));
  EXPECT_TRUE(Shown("Rooms/bg_game01_01/bg_game01_01"));
  EXPECT_EQ(RoomName(), "Morgue");
  // Holds just the sound of going back, since the close-up's own sound was read and dropped
  // earlier. Going back to the main view sounds like a main move.
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_move_main"});
}

// Moves the content never asks for are refused without leaving the screen locked.
TEST_F(RoomsTest, AMoveToAViewThatIsNotThereLeavesThePlayerWhereHeIs) {
  // A refused move, given as a pointer to the manager's method and the view to ask for. A null
  // logged means that the case expects nothing in particular of the log.
  struct Case {
    const char* what;
    void (GameManager::*move)(const std::string&);
    const char* view;
    const char* logged;
  };
  const Case cases[] = {
      {"a main view without a template", &GameManager::MoveMainRoom, "bg_game09_09", "bg_game09_09"},
      {"a close-up of a room not built", &GameManager::MoveSubRoom, "bg_game01_02a", nullptr},
      {"a close-up its room does not have", &GameManager::MoveSubRoom, "bg_game01_01b", "bg_game01_01b"},
      {"no view at all", &GameManager::MoveMainRoom, "", nullptr},
  };
  for (const Case& c : cases) {
    // Without this, a line logged by an earlier case could satisfy the check below.
    log_.Clear();
    (manager().*c.move)(c.view);
    // Longer than either kind of move takes, so a lock still set afterwards is stuck and not
    // merely running.
    Frames(40);
    EXPECT_FALSE(manager().fadeAnimation) << c.what;
    EXPECT_TRUE(Shown("Canvas/FooterArea/RightButton")) << c.what;
    EXPECT_EQ(rooms().CurrentRoomItem.roomId, "bg_game01_01") << c.what;
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{}) << c.what;
    if (c.logged) {
      EXPECT_TRUE(log_.Contains(c.logged)) << c.what << "\n" << log_.All();
    }
  }
}

}  // namespace
}  // namespace velmora::testing
