#include "controller_fixture.h"
#include "platform/engine/screen_projection.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"
#include "platform/ui/rect_transform.h"

namespace velmora::testing {
namespace {

class InventoryTest : public ControllerTest {
 protected:
  void SetUp() override {
    Launch();
    StartNewGame();
    SoundsPlayed();
  }
  static std::string CellPath(int index, const char* child = nullptr) {
    std::string path = "Canvas/HeaderArea/ItemBar/Content/Cell" + std::string(index < 10 ? "0" : "") +
                       std::to_string(index);
    return child ? path + "/" + child : path;
  }
  void PressCell(int index) { Press(CellPath(index)); }
  std::string Background(int index) const {
    return Get(CellPath(index, "BackgroundImage")).GetComponent<platform::UiImage>()->spriteName();
  }
  std::string Icon(int index) const {
    const platform::Node& image = Get(CellPath(index, "Image"));
    return image.activeSelf() ? image.GetComponent<platform::UiImage>()->spriteName() : "";
  }
  std::string Count(int index) const {
    const platform::Node& text = Get(CellPath(index, "Text"));
    return text.activeSelf() ? text.GetComponent<platform::TextLabel>()->text : "-";
  }
  bool FrameShown(int index) const { return Get(CellPath(index, "Frame")).activeSelf(); }
  float ScrollX() const {
    return Get("Canvas/HeaderArea/ItemBar/Content").GetComponent<platform::RectTransform>()->anchoredPosition().x;
  }
  // The alpha of the left and right arrows.
  std::pair<float, float> Arrows() const {
    return {Get("Canvas/HeaderArea/ArrowLeft").GetComponent<platform::UiImage>()->color.a,
            Get("Canvas/HeaderArea/ArrowRight").GetComponent<platform::UiImage>()->color.a};
  }
  platform::Vec2 BarPoint() {
    return *engine().Service<platform::ScreenProjection>().ScreenPointOf(Get("Canvas/HeaderArea/ItemBar"));
  }
};

TEST_F(InventoryTest, ASecondCopyIsCountedInItsCellAndCopiesGoOneByOne) {
  Give({"item016", "item016"});
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item016x2"});
  EXPECT_EQ(Icon(0), "item016i");
  EXPECT_EQ(Count(0), "2");
  EXPECT_EQ(Icon(1), "") << "no second cell for a second copy";
  EXPECT_EQ(Background(0), "bg_item02");
  EXPECT_EQ(Background(1), "bg_item01");

  EXPECT_TRUE(manager().RemoveKeyItem("item016"));
  EXPECT_EQ(Count(0), "");
  EXPECT_TRUE(manager().RemoveKeyItem("item016"));
  EXPECT_EQ(HeldItems(), std::vector<std::string>{});
  EXPECT_EQ(Icon(0), "");
  EXPECT_EQ(Background(0), "bg_item01");
  EXPECT_FALSE(manager().RemoveKeyItem("item016")) << "nothing left to take";
  EXPECT_FALSE(manager().AddKeyItem("item999", false, false)) << "an id the table does not have";
  EXPECT_TRUE(manager().popupItems.empty());
}

TEST_F(InventoryTest, UsingUpAnItemShiftsTheLaterOnesLeftAndDropsTheSelection) {
  Give({"item016", "item033", "item034"});
  PressCell(2);
  ASSERT_TRUE(manager().selectedItemFlag);
  ASSERT_TRUE(FrameShown(2));
  EXPECT_TRUE(manager().RemoveKeyItem("item016"));
  EXPECT_EQ(Icon(0), "item033i");
  EXPECT_EQ(Icon(1), "item034i");
  EXPECT_EQ(Icon(2), "");
  EXPECT_EQ(Background(2), "bg_item01");
  EXPECT_FALSE(manager().selectedItemFlag) << "even though another item was selected";
  EXPECT_FALSE(FrameShown(2));
  EXPECT_FALSE(manager().RemoveKeyItem("item016"));
}

TEST_F(InventoryTest, TheTwentyFirstItemFindsNoCell) {
  const char* twenty[] = {"item001", "item003", "item005", "item009", "item010", "item011", "item016",
                          "item024", "item025", "item026", "item031", "item033", "item034", "item040",
                          "item041", "item042", "item043", "item044", "item045", "item046"};
  for (const char* id : twenty) ASSERT_TRUE(manager().AddKeyItem(id, false, false)) << id;
  const std::size_t records = manager().popupItems.size();
  EXPECT_FALSE(manager().AddKeyItem("item047", false, false));
  EXPECT_EQ(HeldItems().size(), 20u);
  EXPECT_EQ(manager().popupItems.size(), records) << "no popup for an item refused";
  EXPECT_TRUE(manager().AddKeyItem("item046", false, false)) << "a copy of a held item still fits";
  EXPECT_EQ(Count(19), "2");
}

TEST_F(InventoryTest, TapTapTapSelectsOpensAndCloses) {
  TapObject("Bucket");
  CloseAllPopups();
  SoundsPlayed();
  PressCell(0);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_selectitem"});
  EXPECT_TRUE(FrameShown(0));
  EXPECT_FALSE(Shown("Canvas/PopupDialog1"));

  PressCell(0);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_openitem"});
  EXPECT_TRUE(Shown("Canvas/PopupDialog1"));
  EXPECT_EQ(ItemInPopup(), "item016");
  EXPECT_EQ(MessageShown(), "An empty bucket.") << "the popup of a held item tells what it is";
  EXPECT_TRUE(Shown("Canvas/PopupDialog1/Container/Background/Frame01"));
  EXPECT_FALSE(Shown("Canvas/PopupDialog1/Container/Background/Frame02"));

  PressCell(0);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_selectitem"});
  EXPECT_FALSE(Shown("Canvas/PopupDialog1"));
  EXPECT_TRUE(manager().popupItems.empty());
  EXPECT_FALSE(FrameShown(0));
  EXPECT_FALSE(manager().selectedItemFlag);

  PressCell(5);
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{}) << "an empty cell does nothing";
}

TEST_F(InventoryTest, SelectingAnotherItemLeavesTheOpenPopupUntilItIsTappedAgain) {
  Give({"item016", "item033"});
  PressCell(0);
  PressCell(0);
  ASSERT_EQ(ItemInPopup(), "item016");
  PressCell(1);
  EXPECT_EQ(manager().currentSelectedItem->keyId, "item033");
  EXPECT_TRUE(Shown("Canvas/PopupDialog1"));
  EXPECT_EQ(ItemInPopup(), "item016");
  EXPECT_FALSE(FrameShown(0));
  EXPECT_TRUE(FrameShown(1));

  PressCell(1);
  EXPECT_EQ(ItemInPopup(), "item033");
  ASSERT_EQ(manager().popupItems.size(), 1u) << "the record of the first popup gave way";
  EXPECT_EQ(manager().popupItems[0].popupKeyItem->keyId, "item033");
  EXPECT_EQ(MessageShown(), "A pen with some ink left.");
}

TEST_F(InventoryTest, ATapOnTheBarDiscardsPlainMessagesAndSelectsInTheSameTap) {
  Give({"item016"});
  TapObject("Note");
  ASSERT_EQ(MessageShown(), "Line one.");
  PressCell(0);
  EXPECT_TRUE(manager().popupItems.empty());
  EXPECT_FALSE(Shown("Canvas/MessageArea"));
  EXPECT_TRUE(manager().selectedItemFlag);
  EXPECT_FALSE(Shown("Canvas/PopupBackground")) << "nothing of the message is left over the room";
  EXPECT_FALSE(Shown("Canvas/CloseButton"));
  EXPECT_TRUE(Shown("Canvas/FooterArea/RightButton")) << "the move buttons come back";
}

TEST_F(InventoryTest, ADraggedBarSnapsToWholeCellsHalvesToEven) {
  EXPECT_EQ(Arrows(), std::make_pair(0.0f, 1.0f)) << "at the start only the right arrow shows";
  const platform::Vec2 bar = BarPoint();
  Drag(bar, {bar.x - 300.0f, bar.y}, 6);
  EXPECT_FLOAT_EQ(ScrollX(), -240.0f) << "-2.5 cells snaps to -2";
  EXPECT_EQ(Arrows(), std::make_pair(1.0f, 1.0f));
  Drag(bar, {bar.x - 180.0f, bar.y}, 6);
  EXPECT_FLOAT_EQ(ScrollX(), -480.0f) << "-3.5 cells snaps to -4";
  Drag(bar, {bar.x - 2000.0f, bar.y}, 6);
  EXPECT_FLOAT_EQ(ScrollX(), -1800.0f) << "the bar stops at its last five cells";
  EXPECT_EQ(Arrows(), std::make_pair(1.0f, 0.0f));
}

TEST_F(InventoryTest, ANewItemBeyondTheVisibleCellsScrollsTheBarToIt) {
  Give({"item001", "item003", "item005", "item009", "item010", "item011", "item024"});
  EXPECT_FLOAT_EQ(ScrollX(), -240.0f) << "the seventh item scrolled cells 2 to 6 into view";
  const platform::Vec2 bar = BarPoint();
  Drag(bar, {bar.x + 1000.0f, bar.y}, 6);
  ASSERT_FLOAT_EQ(ScrollX(), 0.0f);
  TapObject("Bucket");
  EXPECT_EQ(Icon(7), "item016i");
  EXPECT_FLOAT_EQ(ScrollX(), -360.0f) << "cell 7 becomes the rightmost of cells 3 to 7";
  EXPECT_EQ(Arrows(), std::make_pair(1.0f, 1.0f));
  const platform::Vec3 burst = Get("NewItemEffect").worldPosition();
  const platform::Vec3 cell = Get(CellPath(7, "Image")).worldPosition();
  EXPECT_NEAR(burst.x, cell.x, 1e-4);
  EXPECT_NEAR(burst.y, cell.y, 1e-4);
}

}  // namespace
}  // namespace velmora::testing
