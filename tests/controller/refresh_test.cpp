/*
 * Checks that views take their look from the flags when they are built or opened: which nodes are
 * active, how transparent a picture is and which sprite it shows. The tests set flags straight on
 * the manager, then move between rooms or open a popup so that the view is made up again, and read
 * the result from the node tree. Setting a flag is therefore always followed by such a step before
 * anything is expected to change.
 */
#include "controller_fixture.h"
#include "platform/render/graphic.h"

namespace velmora::testing {
namespace {

class RefreshTest : public ControllerTest {
 protected:
  void SetUp() override {
    Launch();
    StartNewGame();
  }
  // Tries the sprite renderer first and falls back to the interface image. The path must name a
  // node with one of the two, because the fallback is dereferenced unchecked.
  const platform::SpriteGraphic& Picture(std::string_view path) const {
    const platform::Node& node = Get(path);
    if (const auto* sprite = node.GetComponent<platform::SpriteRenderer>()) return *sprite;
    return *node.GetComponent<platform::UiImage>();
  }
  float Alpha(std::string_view path) const { return Picture(path).color.a; }
  std::string Sprite(std::string_view path) const { return Picture(path).spriteName(); }
  // Closes popups after arriving because a first visit can open a narration, which would take the
  // taps that follow.
  void Move(const char* button) {
    Press(std::string("Canvas/FooterArea/") + button);
    FinishMove();
    CloseAllPopups();
  }
  static constexpr const char* kRoom1 = "Rooms/bg_game01_01/bg_game01_01/EventArea/";
  static constexpr const char* kRoom2 = "Rooms/bg_game01_02/bg_game01_02/EventArea/";
  static constexpr const char* kSpares = "Canvas/PopupDialog2/Container/Spares/";
};

TEST_F(RefreshTest, AViewBuiltAgainShowsWhatTheFlagsSay) {
  Move("RightButton");
  EXPECT_FLOAT_EQ(Alpha(std::string(kRoom2) + "Clock/Object"), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(std::string(kRoom2) + "Safe/Object"), 0.0f) << "shown when its flag is set";
  Move("LeftButton");

  // The flags are set while the first room is on screen. Leaving the second room destroyed its
  // view, so the next move right builds it from the new flags, and the move left does the same for
  // the first room.
  for (const char* key : {"bg_game01_01 CabinetDrawer Object object004", "bg_game01_01 Poster Object object005",
                          "bg_game01_01 Frame Item item005", "spare002 Poster Object object005", "ke001",
                          "gimmick002"}) {
    manager().SetFlag(key, true);
  }
  Move("RightButton");
  EXPECT_FLOAT_EQ(Alpha(std::string(kRoom2) + "Clock/Object"), 0.0f) << "hidden when its flag is set";
  EXPECT_FLOAT_EQ(Alpha(std::string(kRoom2) + "Safe/Object"), 1.0f);
  EXPECT_TRUE(Get(std::string(kRoom2) + "Clock/Object").activeSelf()) << "special objects change only their alpha";

  TapObject("Box");
  const std::string poster = std::string(kSpares) + "spare002/EventArea/Poster/Object";
  EXPECT_EQ(Sprite(poster), "object006a") << "the changed picture keeps its state letter";
  EXPECT_TRUE(Get(poster).activeSelf());
  CloseAllPopups();

  Move("LeftButton");
  const std::string room(kRoom1);
  EXPECT_FALSE(Get(room + "CabinetDrawer/Object").activeSelf()) << "a taken object stays gone";
  EXPECT_FALSE(Get(room + "CabinetDrawer/TouchPoint").activeSelf()) << "with its touch point";
  EXPECT_EQ(Sprite(room + "Poster/Object"), "object006");
  EXPECT_TRUE(Get(room + "Poster/Object").activeSelf()) << "a changed object is still there";
  // The flag names the Item, so only the item goes; the frame's Object, a separate node, stays.
  EXPECT_FALSE(Get(room + "Frame/Item").activeSelf());
  EXPECT_TRUE(Get(room + "Frame/Object").activeSelf());
  EXPECT_FLOAT_EQ(Alpha(room + "Sheet/Object"), 0.0f);
  EXPECT_TRUE(Get(room + "Bucket/Object").activeSelf());

  TapObject("Poster");
  EXPECT_EQ(MessageShown(), "The poster is torn.") << "the remark follows the picture";
  CloseAllPopups();
  // Refreshes a view that already shows object006. The result must depend on the flags alone, so
  // running it twice may not advance the picture or hide the object.
  manager().RefreshItemAndObjectInRoom(Find("Rooms/bg_game01_01/bg_game01_01"));
  EXPECT_EQ(Sprite(room + "Poster/Object"), "object006") << "a second refresh keeps the changed picture";
  EXPECT_TRUE(Get(room + "Poster/Object").activeSelf());
}

TEST_F(RefreshTest, AGatedObjectStaysTransparentUntilItsGateFlagIsSet) {
  Move("RightButton");
  const std::string stand = std::string(kSpares) + "spare054/EventArea/Stand/Object";
  struct Step {
    const char* flag;
    float alpha;
  };
  // Flags are not cleared between steps, so they add up: none set gives 0, ke035A alone gives 1,
  // and ke035A with ke035D gives 0 again. The last step thus shows that ke035D wins over ke035A.
  const Step steps[] = {{nullptr, 0.0f}, {"ke035A", 1.0f}, {"ke035D", 0.0f}};
  for (const Step& step : steps) {
    if (step.flag) manager().SetFlag(step.flag, true);
    // Opening the popup brings the picture up to date, so the flag is set before the tap and the
    // popup closed before the next step.
    TapObject("Pedestal");
    EXPECT_FLOAT_EQ(Alpha(stand), step.alpha) << (step.flag ? step.flag : "no flag");
    CloseAllPopups();
  }
}

}  // namespace
}  // namespace velmora::testing
