// The success path after the puzzle is solved: one second of frame time at any frame rate, a
// screen closed within that second that still unlocks, the message in the device's language,
// the items a solution uses up, the clock that opens in its room.
#include <gtest/gtest.h>

#include "data/preferences/preferences.h"
#include "data/save/save_file_store.h"
#include "data/tables/gimmick_items.h"
#include "data/tables/key_items.h"
#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_test.h"
#include "gimmicks/puzzle_solutions.h"
#include "platform/render/graphic.h"
#include "platform/scene/node.h"
#include "platform/storage/user_dirs.h"
#include "support/named_case.h"

namespace velmora::testing {
namespace {

using Unlock = GimmickFixture;

// Needs the screen open, and returns with the one-second delay still running.
void Solve(GimmickGame& game, int number) {
  for (const Move& move : SolutionOf(number)) move(game);
}

// frames is the smallest n with n * step of at least 1: at 0.3 s three frames make 0.9 and the
// fourth 1.2, so 4.
struct RateCase : NamedCase {
  float step;
  int frames;  // the first frame by which a second has passed
};

class UnlockDelay : public ::testing::TestWithParam<RateCase>, public GimmickTest {};

TEST_P(UnlockDelay, GameClearUnlocksOnTheFirstFrameByWhichASecondHasPassed) {
  game().Open("gimmick004");
  SetPreferenceIntArray(game().preferences(), "SGMK004", std::vector<int>{1, 1, 1, 1, 1, 1});
  game().mixer().ClearRecord();
  // Sent straight to the parts with no move made, so the delay is measured without an entry, its
  // sound or its deletion of the kept input.
  game().Find("Parts")->SendMessage("GameClear");
  // One frame short of the second first, then the frame that completes it.
  game().Frames(GetParam().frames - 1, GetParam().step);
  EXPECT_FALSE(game().FlagInGame("gimmick004"));
  game().Frames(1, GetParam().step);
  EXPECT_TRUE(game().FlagInGame("gimmick004"));
  EXPECT_TRUE(game().mixer().plays().empty()) << "GameClear plays no sound";
  EXPECT_EQ(GetPreferenceIntArray(game().preferences(), "SGMK004"), (std::vector<int>{1, 1, 1, 1, 1, 1}))
      << "and leaves the input kept";
}

INSTANTIATE_TEST_SUITE_P(Rates, UnlockDelay,
                         ::testing::Values(RateCase{{"at60"}, 1.0f / 60.0f, 60}, RateCase{{"at30"}, 1.0f / 30.0f, 30},
                                           RateCase{{"at144"}, 1.0f / 144.0f, 144}, RateCase{{"at7"}, 1.0f / 7.0f, 7},
                                           RateCase{{"slow_frames"}, 0.3f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Unlock, AScreenClosedWithinTheSecondStillUnlocksWhenTheSecondIsOver) {
  game().Open("gimmick004");
  Solve(game(), 4);
  game().Frames(20);
  game().Close();
  EXPECT_FALSE(game().engine().Find("Canvas/PopupDialog3")->activeSelf());
  // 20 and 38 make 58 frames, short of the second; three more make 61, past it. The exact frame is
  // left open here.
  game().Frames(38);
  EXPECT_FALSE(game().FlagInGame("gimmick004"));
  game().Frames(3);
  EXPECT_TRUE(game().FlagInGame("gimmick004"));
  EXPECT_TRUE(game().FlagInSaveFile("gimmick004"));
  EXPECT_EQ(game().MessageShown(), "The cover lock came off!");
}

TEST_F(Unlock, TheUnlockMessageIsInTheDeviceLanguage) {
  // The language is given to the new start, before the screen is opened.
  Restart(platform::SystemLanguage::Japanese);
  game().Open("gimmick012");
  Solve(game(), 12);
  game().Frames(60);
  EXPECT_EQ(game().MessageShown(), GimmickItems::GetGimmickItemFromId("gimmick012")->gimmickUnlockMessageJP);
}

TEST_F(Unlock, PictureDialsLogTheirCheckAtOnceAndTheirClearAtTheUnlock) {
  game().Open("gimmick009");
  Solve(game(), 9);
  // No frame is run between the solution and these lines: the check is logged with the solving
  // move, while the clear has to wait for the unlock.
  EXPECT_TRUE(log().Contains("GimmickController009 チェックOK"));
  EXPECT_FALSE(log().Contains("GimmickController009 クリア"));
  game().Frames(60);
  EXPECT_TRUE(log().Contains("GimmickController009 クリア"));
}

struct UsedUpCase : NamedCase {
  int number;
  const char* item;
};

class UsedUpItem : public ::testing::TestWithParam<UsedUpCase>, public GimmickTest {};

TEST_P(UsedUpItem, TheSolutionTakesTheItemItUsesFromTheInventory) {
  // A reference to the live inventory, so the items added here are what the game sees, and what is
  // left is read from the same list.
  auto& held = game().manager().saveData.itemDatas;
  held.push_back(*KeyItems::GetKeyItemFromId(GetParam().item));
  // A second item the puzzle does not use shows that only the used one is taken.
  held.push_back(*KeyItems::GetKeyItemFromId("item001"));
  game().Open(GimmickId(GetParam().number));
  Solve(game(), GetParam().number);
  game().Frames(60);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].keyId, "item001");
}

INSTANTIATE_TEST_SUITE_P(Items, UsedUpItem,
                         ::testing::Values(UsedUpCase{{"letters006"}, 6, "item028"},
                                           UsedUpCase{{"symbols007"}, 7, "item032"},
                                           UsedUpCase{{"digits016"}, 16, "item047"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reads the opacity of one picture in the clock's room; "Clock" leads to
// bg_game01_02/bg_game01_02/EventArea/Clock/Object under Rooms.
float Alpha(GimmickGame& game, const char* object) {
  return game.engine()
      .Find("Rooms")
      ->Find(std::string("bg_game01_02/bg_game01_02/EventArea/") + object + "/Object")
      ->GetComponent<platform::SpriteRenderer>()
      ->color.a;
}

TEST_F(Unlock, SolvingTheClockOpensItsFaceInTheRoomBehind) {
  SaveData saved;
  // The save puts the player in the clock's room; it has to be written before Restart, which
  // starts the game that reads it.
  RoomItem clockWall{"bg_game01_02", "", "", "", false, "", ""};
  saved.roomManagerItem = {"bg_game01_02", "", clockWall, clockWall};
  saved.saved = true;
  SaveFileStore(platform::PersistentDataDir()).Save(saved);
  Restart();
  // Both pictures are there from the start, told apart by alpha alone, and these checks make sure
  // the later swap is a real change.
  ASSERT_EQ(Alpha(game(), "Clock"), 1.0f);
  ASSERT_EQ(Alpha(game(), "ClockOpen"), 0.0f);

  game().Open("gimmick002");
  Solve(game(), 2);
  game().Frames(60);
  EXPECT_EQ(Alpha(game(), "Clock"), 0.0f);
  EXPECT_EQ(Alpha(game(), "ClockOpen"), 1.0f);
}

}  // namespace
}  // namespace velmora::testing
