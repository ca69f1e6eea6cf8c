/*
 * Joins items and takes them apart through the item bar and the popup: an item is opened from its
 * cell, another may be selected in the bar, and a tap on the picture in the popup sets the change
 * off. The tests then compare the items held, the message, the sounds and the popups still open.
 * Items fill the cells in the order they are received, so the cell numbers used here follow from
 * the order of the Give and Take calls.
 */
#include "controller_fixture.h"

namespace velmora::testing {
namespace {

class CombinationTest : public ControllerTest {
 protected:
  void SetUp() override {
    Launch();
    StartNewGame();
    Press("Canvas/FooterArea/RightButton");
    FinishMove();
    CloseAllPopups();
  }
  void Take(std::string_view object) {
    TapObject(object);
    CloseAllPopups();
  }
  // Cells count from 0 and have two digits: 0 gives Cell00, 18 gives Cell18.
  static std::string Cell(int index) {
    return "Canvas/HeaderArea/ItemBar/Content/Cell" + std::string(index < 10 ? "0" : "") + std::to_string(index);
  }
  // The first press selects the item and the second opens it. A failed ASSERT leaves only this
  // helper, so the calling test still runs on.
  void OpenItem(int cell) {
    Press(Cell(cell));
    Press(Cell(cell));
    ASSERT_TRUE(Shown("Canvas/PopupDialog1"));
  }
  // The picture's node is named after its item, so the path is built from what the popup shows at
  // the moment of the tap.
  void TapPopupPicture() { Tap("Canvas/PopupDialog1/Container/Items/" + ItemInPopup()); }
};

TEST_F(CombinationTest, TheRodAndTheHangerMakeTheHookRodEitherWayRound) {
  // With 0 the rod is opened and the hanger in cell 1 selected; with 1 it is the other way round.
  for (const int popupCell : {0, 1}) {
    Give({"item024", "item025"});
    ASSERT_EQ(HeldItems(), (std::vector<std::string>{"item024", "item025"}));
    OpenItem(popupCell);
    TapPopupPicture();
    EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item024", "item025"})) << "nothing else is selected";
    SoundsPlayed();
    Press(Cell(1 - popupCell));
    TapPopupPicture();
    EXPECT_EQ(HeldItems(), std::vector<std::string>{"item026"});
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"se_selectitem", "se_synthitem", "se_synthitem"}));
    EXPECT_EQ(ItemInPopup(), "item026");
    EXPECT_EQ(MessageShown(), "You got the Hook Rod!");
    EXPECT_TRUE(Shown("Canvas/PopupDialog1/Container/Background/Frame02"));
    EXPECT_EQ(manager().popupItems.size(), 1u) << "the popup of the rod or the hanger gave way";
    EXPECT_FALSE(manager().selectedItemFlag);
    CloseAllPopups();
    // Empties the bar, so that the second round finds its two items in cells 0 and 1 again.
    ASSERT_TRUE(manager().RemoveKeyItem("item026"));
  }
}

TEST_F(CombinationTest, TheHookRodComesApartIntoItsMaterialsTheLastShownFirst) {
  Give({"item026"});
  OpenItem(0);
  SoundsPlayed();
  TapPopupPicture();
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item024", "item025"}));
  ASSERT_EQ(manager().popupItems.size(), 2u);
  EXPECT_EQ(MessageShown(), "You got the Wire Hanger!");
  EXPECT_EQ(ItemInPopup(), "item025");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_getitem"});
  Press("Canvas/CloseButton");
  EXPECT_EQ(MessageShown(), "You got the Telescopic Rod!");
  EXPECT_EQ(ItemInPopup(), "item024") << "the first material's picture comes with its record";
  EXPECT_TRUE(Shown("Canvas/PopupDialog1/Container/Background/Frame02"));
  EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"se_button1", "se_getitem"}));
  Press("Canvas/CloseButton");
  EXPECT_TRUE(manager().popupItems.empty());
}

TEST_F(CombinationTest, TheSyringeTakesTheMedicineWhenItIsSelected) {
  Take("Vial");
  Take("Syringe");
  // The vial came first, so item010 is in cell 0 and this opens item003, the syringe, in cell 1.
  OpenItem(1);
  TapPopupPicture();
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item010", "item003"})) << "the medicine is not selected";
  Press(Cell(0));
  SoundsPlayed();
  TapPopupPicture();
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item011"});
  EXPECT_EQ(MessageShown(), "You put the medicine into the syringe.");
  EXPECT_EQ(ItemInPopup(), "item011");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_getitem"});
  Press("Canvas/CloseButton");
  EXPECT_EQ(MessageShown(), "You got the Filled Syringe!");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_button1"}) << "the record has had its sound";
  Press("Canvas/CloseButton");
  EXPECT_TRUE(manager().popupItems.empty());
}

// With no free cell for the product, the two items stay the player's.
TEST_F(CombinationTest, AFullBarRefusesTheProductAndKeepsItsMaterials) {
  // The 22 ids make 20 entries: 18 single items, then item024 and item025 twice each, which stack.
  // Using up one of each would still leave both cells taken, so no cell comes free for the
  // product.
  Give({"item001", "item003", "item005", "item009", "item010", "item011", "item016", "item031", "item033", "item034",
        "item040", "item041", "item042", "item043", "item044", "item045", "item046", "item047", "item024", "item024",
        "item025", "item025"});
  const std::vector<std::string> before = HeldItems();
  ASSERT_EQ(before.size(), 20u);
  // Cell 18 holds item024, which is opened; cell 19 holds item025, which is then selected.
  OpenItem(18);
  Press(Cell(19));
  TapPopupPicture();
  EXPECT_EQ(HeldItems(), before);
  EXPECT_EQ(ItemInPopup(), "item024");
}

}  // namespace
}  // namespace velmora::testing
