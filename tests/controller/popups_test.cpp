#include "controller_fixture.h"
#include "platform/physics/collider2d.h"

namespace velmora::testing {
namespace {

class PopupsTest : public ControllerTest {
 protected:
  void SetUp() override {
    Launch();
    StartNewGame();
    SoundsPlayed();
  }
  static constexpr const char* kSpare = "Canvas/PopupDialog2/Container/Spares/";
  static constexpr const char* kFrame01 = "Canvas/PopupDialog1/Container/Background/Frame01";
  static constexpr const char* kFrame02 = "Canvas/PopupDialog1/Container/Background/Frame02";
};

TEST_F(PopupsTest, AnObtainedItemIsPresentedUntilTheCloseButtonThenTheRoomWaitsAMoment) {
  TapObject("Bucket");
  EXPECT_TRUE(Shown("Canvas/PopupDialog1"));
  EXPECT_EQ(ItemInPopup(), "item016");
  EXPECT_TRUE(Shown(kFrame02));
  EXPECT_FALSE(Shown(kFrame01));
  EXPECT_EQ(MessageShown(), "You got the Bucket!");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_getitem"});
  EXPECT_FALSE(EventNode("Bucket").Find("Object")->activeSelf());
  EXPECT_TRUE(manager().GetFlag("bg_game01_01 Bucket Object item016")) << "taken in the view shown: untrimmed";
  EXPECT_TRUE(Shown("Canvas/PopupBackground"));
  EXPECT_FALSE(Shown("Canvas/FooterArea/RightButton"));

  Press("Canvas/HeaderArea/ItemBar/Content/Cell00");
  EXPECT_FALSE(manager().selectedItemFlag) << "the bar waits while a new item is presented";
  Tap("Canvas/PopupDialog1/Container/Items/item016");
  EXPECT_EQ(MessageShown(), "You got the Bucket!") << "and so does the popup's picture";

  Press("Canvas/CloseButton");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_button1"});
  EXPECT_FALSE(Shown("Canvas/PopupDialog1"));
  EXPECT_FALSE(Shown("Canvas/PopupBackground"));
  EXPECT_FALSE(Shown("Canvas/MessageArea"));
  EXPECT_FALSE(Shown("Canvas/CloseButton"));
  EXPECT_TRUE(Shown("Canvas/FooterArea/RightButton"));
  EXPECT_TRUE(manager().restrictTouchFlag);
  Frames(16);
  EXPECT_TRUE(manager().restrictTouchFlag) << "touches come back after 0.3 s";
  Frames(3);
  EXPECT_FALSE(manager().restrictTouchFlag);
}

TEST_F(PopupsTest, RecordsShowLastFirstAndAnItemRecordPlaysItsSoundOnce) {
  const platform::Vec2 ledger = EventNode("Ledger").worldPosition().xy();
  const platform::Vec2 pen = EventNode("Pen").worldPosition().xy();
  TapWorld({(ledger.x + pen.x) / 2.0f, pen.y});
  EXPECT_EQ(MessageShown(), "You got the Pen!");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_getitem"});
  Press("Canvas/CloseButton");
  EXPECT_EQ(MessageShown(), "A ledger.");
  EXPECT_TRUE(Shown("Canvas/PopupDialog1")) << "a message leaves the dialog beneath as it is";
  EXPECT_FALSE(manager().gettingItemFlag);
  EXPECT_TRUE(Shown("Canvas/MessageArea/Image2"));
  EXPECT_FALSE(Shown("Canvas/MessageArea/Image1"));
  Press("Canvas/CloseButton");
  EXPECT_TRUE(manager().popupItems.empty());
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"se_button1", "se_button1"}));
}

TEST_F(PopupsTest, AMessageOverACloseUpGoesWithTheTapThatTouchesTheCloseUp) {
  TapObject("Frame");
  ASSERT_TRUE(Shown("Canvas/PopupDialog2"));
  EXPECT_EQ(MessageShown(), "The body's arm hangs from the slab.");
  EXPECT_TRUE(Shown(std::string(kSpare) + "spare001/EventArea/Arm/Object"));
  Tap(std::string(kSpare) + "spare001/EventArea/Arm");
  EXPECT_EQ(MessageShown(), "The fist is clenched tight.") << "the remark of object013a is object013's";
  EXPECT_TRUE(Shown("Canvas/PopupDialog2")) << "shown over the close-up";

  Tap(std::string(kSpare) + "spare001/EventArea/Fist");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item005"}) << "the tap that removed the remark took the key";
  EXPECT_EQ(MessageShown(), "You got the Desk Key!");
  EXPECT_TRUE(manager().GetFlag("spare001 Fist Object item005")) << "taken in a popup: trimmed";
  EXPECT_TRUE(manager().GetFlag("bg_game01_01 Frame Object item005"));
  EXPECT_FALSE(EventNode("Frame").Find("Item")->activeSelf()) << "the key in the room's picture went too";

  Press("Canvas/CloseButton");
  EXPECT_TRUE(Shown("Canvas/PopupDialog2")) << "back to the close-up";
  EXPECT_FALSE(Shown("Canvas/PopupDialog1"));
  EXPECT_FALSE(Shown(std::string(kSpare) + "spare001/EventArea/Fist/Object"));
  CloseAllPopups();
  TapObject("Frame");
  EXPECT_FALSE(Shown(std::string(kSpare) + "spare001/EventArea/Fist/Object")) << "and so after it is built again";
}

TEST_F(PopupsTest, OnePressOfTheCloseButtonRemovesOneLine) {
  for (const bool interfaceCollider : {true, false}) {
    TapObject("Note");
    ASSERT_EQ(MessageShown(), "Line one.");
    Get("Canvas/CloseButton").GetComponent<platform::BoxCollider2D>()->SetEnabled(interfaceCollider);
    Tap("Canvas/CloseButton");
    EXPECT_EQ(MessageShown(), "Line two.") << (interfaceCollider ? "with" : "without") << " an interface collider";
    CloseAllPopups();
  }
}

TEST_F(PopupsTest, StateSwitchesShowOneStateNode) {
  Press("Canvas/FooterArea/RightButton");
  FinishMove();
  CloseAllPopups();
  TapObject("Box");
  const std::string area = std::string(kSpare) + "spare002/EventArea/";
  Tap(area + "LidClosed");
  EXPECT_FALSE(Get(area + "LidClosed").activeSelf());
  EXPECT_FALSE(Get(area + "Poster").activeSelf()) << "every other node of the close-up is hidden";
  EXPECT_TRUE(Get(area + "LidOpen").activeSelf());
  Tap(area + "LidOpen");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item034"});
  CloseAllPopups();

  TapObject("Syringe");
  CloseAllPopups();
  Give({"item009"});
  Press("Canvas/HeaderArea/ItemBar/Content/Cell02");
  Press("Canvas/HeaderArea/ItemBar/Content/Cell02");
  ASSERT_EQ(ItemInPopup(), "item009");
  Tap("Canvas/PopupDialog1/Container/Items/item009");
  EXPECT_FALSE(Get("Canvas/PopupDialog1/Container/Items/item009/item009a").activeSelf());
  EXPECT_TRUE(Get("Canvas/PopupDialog1/Container/Items/item009/item009b").activeSelf());
}

TEST_F(PopupsTest, APuzzleOpensInItsOwnPopupAndKeepsTheBarAway) {
  TapObject("Bucket");
  CloseAllPopups();
  TapObject("Lockbox");
  EXPECT_TRUE(Shown("Canvas/PopupDialog3/Container/Gimmicks/gimmick001"));
  EXPECT_EQ(MessageShown(), "A four-digit lock.");
  EXPECT_EQ(manager().GetItemTypeInForegroundPopup(), 3);
  Press("Canvas/HeaderArea/ItemBar/Content/Cell00");
  EXPECT_FALSE(manager().selectedItemFlag);
  CloseAllPopups();
  EXPECT_EQ(manager().GetItemTypeInForegroundPopup(), 0) << "an empty stack reads as a plain message";
}

}  // namespace
}  // namespace velmora::testing
