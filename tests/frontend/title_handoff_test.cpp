// The game screen opened by the title's Start or Continue goes straight into the game view.
#include "controller/game_manager.h"
#include "frontend/title_handoff.h"
#include "frontend_content.h"

namespace velmora::testing {
namespace {

using TitleHandoffTest = FrontendTest;

TEST_F(TitleHandoffTest, TheGameScreenFromTheTitleEntersTheGameViewAfterItsCurtain) {
  // The request must be made before the scene loads, because the game screen takes it as it opens.
  TitleHandoff::RequestGameView();
  ASSERT_TRUE(Load("AdsScreen"));
  Frames(1);
  GameManager& game = *At("GameManager").GetComponent<GameManager>();
  EXPECT_TRUE(game.GetFlag("keop1")) << "the game started as the start menu's Continue starts it";
  Seconds(0.9f);
  EXPECT_TRUE(At("Canvas/TopView").activeSelf());
  // With the first frame, 55 frames have run by now, about 0.92 s; these 12 bring it to 67, about
  // 1.12 s. The view must change between the two.
  Seconds(0.2f);
  EXPECT_FALSE(At("Canvas/TopView").activeSelf());
  EXPECT_FALSE(game.restrictTouchFlag);
  EXPECT_FALSE(TitleHandoff::TakeGameViewRequest()) << "the request is taken once";
}

TEST_F(TitleHandoffTest, AGameScreenOpenedOtherwiseShowsItsStartMenu) {
  ASSERT_TRUE(Load("AdsScreen"));
  // Well past the switch timed in the test above, so the start menu is there to stay.
  Seconds(2.0f);
  EXPECT_TRUE(At("Canvas/TopView").activeSelf());
  EXPECT_TRUE(At("GameManager").GetComponent<GameManager>()->restrictTouchFlag);
}

}  // namespace
}  // namespace velmora::testing
