/*
 * Taps objects in the running game and checks the action each tap starts: its sound, the record it
 * leaves in the manager's actionItems and what becomes of the object's picture over time. Each
 * test begins in a new game with the sounds of the start already read off. SoundsPlayed hands out
 * a sound once, so a call to it also marks where the next check begins. Game time moves only when
 * a test runs frames, which is how a fade can be caught halfway.
 */
#include "controller_fixture.h"
#include "effects/object_fader.h"
#include "effects/object_switcher.h"
#include "frontend/se_manager.h"
#include "platform/render/graphic.h"

namespace velmora::testing {
namespace {

class ActionsTest : public ControllerTest {
 protected:
  void SetUp() override {
    Launch();
    StartNewGame();
    SoundsPlayed();
  }
  // The picture is the event node's "Object" child, and its opacity runs from 0 to 1. The lookup
  // is not checked for null, so the object needs that child and a SpriteRenderer on it.
  float Alpha(std::string_view object) const {
    return EventNode(object).Find("Object")->GetComponent<platform::SpriteRenderer>()->color.a;
  }
  // An effect that has no source counts as not playing.
  static bool Playing(const char* effect) {
    const platform::SoundSource* source = SeManager::Instance()->SourceOf(effect);
    return source && source->isPlaying();
  }
  // Opens the drawer and lets its front fade away.
  void OpenDrawer() {
    // 1.5 s outlasts the fade, which the first test finds finished about 1.4 s after its tap (0.2
    // + 0.6 + 0.6).
    TapObject("CabinetDrawer");
    Seconds(1.5f);
  }
};

TEST_F(ActionsTest, ADrawerFadesAwayAndOpensTheRuleOfWhatLiesInIt) {
  TapObject("CabinetDrawer");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_opendrawer"});
  ASSERT_EQ(manager().actionItems.size(), 1u);
  EXPECT_EQ(manager().actionItems[0].actionCode, "ac001");
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(Alpha("CabinetDrawer"), 1.0f) << "the fade waits 0.3 s";
  TapObject("CabinetDrawer");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{}) << "a tap during the fade does nothing";
  EXPECT_EQ(manager().actionItems.size(), 1u);
  // This reaches about 0.8 s after the first tap: past the 0.3 s wait, but still inside the fade.
  Seconds(0.6f);
  EXPECT_GT(Alpha("CabinetDrawer"), 0.0f);
  EXPECT_LT(Alpha("CabinetDrawer"), 1.0f);
  Seconds(0.6f);
  EXPECT_FALSE(EventNode("CabinetDrawer").Find("Object")->activeSelf());
  EXPECT_FALSE(EventNode("CabinetDrawer").Find("TouchPoint")->activeSelf());

  TapObject("DrawerKey");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item001"}) << "the running drawer opens the key's lock";
}

TEST_F(ActionsTest, ARunningActionEndsWhenThePopupsCloseOrThePlayerMoves) {
  OpenDrawer();
  TapObject("Note");
  CloseAllPopups();
  EXPECT_TRUE(manager().actionItems.empty()) << "the last popup closed";
  TapObject("DrawerKey");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{}) << "the key is locked again, in an open drawer";

  Press("Canvas/FooterArea/RightButton");
  FinishMove();
  CloseAllPopups();
  Press("Canvas/FooterArea/LeftButton");
  FinishMove();
  EXPECT_TRUE(EventNode("CabinetDrawer").Find("Object")->activeSelf()) << "a room built again has its drawer shut";
  OpenDrawer();
  // There is no FinishMove here on purpose of the check: the record has to be gone after the
  // single frame that Press runs, not once the move is over.
  Press("Canvas/FooterArea/RightButton");
  EXPECT_TRUE(manager().actionItems.empty()) << "a move ends it at once";
}

TEST_F(ActionsTest, TheWaterTapRunsItsLoopUntilTurnedOffOrLeft) {
  TapObject("Tap");
  EXPECT_TRUE(Playing("se_water_on"));
  EXPECT_TRUE(SeManager::Instance()->SourceOf("se_water_on")->loop);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(Alpha("Tap"), 1.0f) << "on in 0.5 s";
  ASSERT_EQ(manager().actionItems.size(), 1u);
  EXPECT_EQ(manager().actionItems[0].actionSoundCode, "se_water_on");

  // Drops the sound of turning the water on, so that the next list holds only what the second tap
  // plays.
  SoundsPlayed();
  TapObject("Tap");
  EXPECT_FALSE(Playing("se_water_on"));
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_water_off"});
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(Alpha("Tap"), 0.0f) << "off in 0.3 s";
  EXPECT_TRUE(EventNode("Tap").Find("Object")->activeSelf()) << "off is a transparent picture";
  ASSERT_EQ(manager().actionItems.size(), 1u) << "the switch keeps one record";
  EXPECT_EQ(manager().actionItems[0].actionSoundCode, "");

  // The water is turned on again first, so that the move has a running loop to stop.
  TapObject("Tap");
  Seconds(0.6f);
  EXPECT_TRUE(Playing("se_water_on"));
  Press("Canvas/FooterArea/RightButton");
  EXPECT_FALSE(Playing("se_water_on")) << "leaving the view stops the water";
}

TEST_F(ActionsTest, TheStoolIsPushedAsideAndBackAgain) {
  // Both positions are read before the first push, because every later check measures from them.
  const platform::Vec3 object = EventNode("Stool").Find("Object")->worldPosition();
  const platform::Vec3 point = EventNode("Stool").Find("TouchPoint")->worldPosition();
  TapObject("Stool");
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_putstep"});
  EXPECT_FLOAT_EQ(EventNode("Stool").Find("Object")->worldPosition().x, object.x - 1.0f);
  EXPECT_FLOAT_EQ(EventNode("Stool").Find("TouchPoint")->worldPosition().x, point.x - 1.0f);

  TapObject("Crate");
  EXPECT_EQ(MessageShown(), "A heavy crate.") << "the stool took its touch point along";
  Press("Canvas/CloseButton");
  Seconds(0.35f);
  EXPECT_TRUE(manager().actionItems.empty()) << "closing the remark ended the push";
  EXPECT_FLOAT_EQ(EventNode("Stool").Find("Object")->worldPosition().x, object.x);

  SoundsPlayed();
  TapObject("Stool");
  // TapObject would aim at the event node itself, whereas the push is measured on its children, so
  // this tap goes to where TouchPoint is now. The single se_putstep expected below covers both
  // taps.
  TapWorld(EventNode("Stool").Find("TouchPoint")->worldPosition().xy());
  EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"se_putstep"}) << "the second tap puts it back silently";
  EXPECT_FLOAT_EQ(EventNode("Stool").Find("Object")->worldPosition().x, object.x);
  EXPECT_FLOAT_EQ(EventNode("Stool").Find("TouchPoint")->worldPosition().x, point.x);
  EXPECT_TRUE(manager().actionItems.empty());
}

}  // namespace
}  // namespace velmora::testing
