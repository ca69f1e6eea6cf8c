// Every puzzle through the game: its solution entered with the parts' own moves solves it one
// second later (flag, unlock message, save), every shorter entry does not, the reset button
// empties it, and the input in progress comes back after closing the screen and after a
// restart, for the puzzles that keep it.
#include <gtest/gtest.h>

#include "data/preferences/preference_keys.h"
#include "data/tables/gimmick_items.h"
#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_test.h"
#include "gimmicks/puzzle_solutions.h"
#include "platform/storage/preference_store.h"
#include "support/named_case.h"

namespace velmora::testing {
namespace {

// restores says that the input in progress survives closing and a restart; hasReset puts the
// puzzle in the reset suite as well.
struct PuzzleCase : NamedCase {
  int number;
  bool restores;
  bool hasReset;
};

// The names end up as test name suffixes, so each must be unique and made of letters, digits and
// underscores.
const PuzzleCase kPuzzles[] = {
    {{"toggles001"}, 1, true, true},   {{"clock002"}, 2, false, false},    {{"keypad003"}, 3, false, true},
    {{"digits004"}, 4, true, true},    {{"columns005"}, 5, true, false},   {{"letters006"}, 6, true, true},
    {{"symbols007"}, 7, false, false}, {{"order008"}, 8, false, false},    {{"shapes009"}, 9, true, true},
    {{"digits010"}, 10, true, true},   {{"symbols011"}, 11, true, true},   {{"digits012"}, 12, true, true},
    {{"toggles013"}, 13, true, true},  {{"symbols014"}, 14, false, false}, {{"arrows015"}, 15, true, true},
    {{"digits016"}, 16, true, true},   {{"letters017"}, 17, true, true},   {{"digits018"}, 18, true, true},
    {{"tiles019"}, 19, true, false},
};

class Puzzle : public ::testing::TestWithParam<PuzzleCase>, public GimmickTest {
 protected:
  std::string id() const { return GimmickId(GetParam().number); }
  std::string key() const { return PreferenceKeys::GimmickInput(GetParam().number); }
  std::vector<Move> solution() const { return SolutionOf(GetParam().number); }

  // Runs no frames of its own, and count must not exceed the number of moves.
  void Make(const std::vector<Move>& moves, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) moves[i](game());
  }
  // Opens the screen and lets it settle (columns rise to stored heights).
  void OpenSettled() {
    game().Open(id());
    game().Frames(60);
  }
  std::string UnlockMessage() const { return GimmickItems::GetGimmickItemFromId(id())->gimmickUnlockMessageEN; }
  bool Stored() { return game().preferences().HasKey(key()); }

  // The real templates and tables play without a single problem logged.
  void TearDown() override { EXPECT_EQ(log().CountContaining(platform::LogLevel::Error, {""}), 0) << log().All(); }
};

TEST_P(Puzzle, TheSolutionUnlocksOneSecondLaterWithItsMessageAndASave) {
  const std::vector<Move> moves = solution();
  ASSERT_FALSE(moves.empty());
  game().Open(id());
  // Cleared after opening, so the record below holds just what the moves played.
  game().mixer().ClearRecord();
  Make(moves, moves.size());

  EXPECT_FALSE(game().FlagInGame(id()));
  EXPECT_FALSE(Stored()) << "the solving entry deletes the input in progress";
  // The whole record is compared, so a tap or drag with a sound of its own would fail here too.
  EXPECT_EQ(game().mixer().playedClipNames(), std::vector<std::string>{"se_gimmick"});
  // 59 frames and then one more pin the unlock to frame 60 after the solving move. A column's move
  // ends in the frame of its check, so the count starts at the same point for it.
  game().Frames(59);
  EXPECT_FALSE(game().FlagInGame(id())) << "before the second is over";
  EXPECT_FALSE(game().FlagInSaveFile(id()));
  game().Frames(1);
  EXPECT_TRUE(game().FlagInGame(id()));
  EXPECT_TRUE(game().FlagInSaveFile(id()));
  EXPECT_EQ(game().MessageShown(), UnlockMessage());
  EXPECT_FALSE(game().engine().Find("Canvas/PopupDialog3")->activeSelf()) << "the puzzle's popup closed";
}

TEST_P(Puzzle, EveryShorterEntryLeavesItLocked) {
  const std::vector<Move> moves = solution();
  game().Open(id());
  // Stops before the last move: with 5 moves, prefixes of 1 to 4 are entered.
  for (std::size_t made = 0; made + 1 < moves.size(); ++made) {
    moves[made](game());
    game().Frames(2);
    ASSERT_FALSE(game().manager().GetFlag(id())) << "after " << made + 1 << " of " << moves.size() << " moves";
  }
  // An unlock armed by the last prefix would come a second later, so 90 frames are waited before
  // the final look.
  game().Frames(90);
  EXPECT_FALSE(game().FlagInGame(id()));
  EXPECT_EQ(game().MessageShown(), GimmickItems::GetGimmickItemFromId(id())->gimmickDescriptionEN);
}

// The puzzles with a reset button.
class PuzzleWithReset : public Puzzle {};

std::vector<PuzzleCase> WithReset() {
  std::vector<PuzzleCase> cases;
  for (const PuzzleCase& c : kPuzzles) {
    if (c.hasReset) cases.push_back(c);
  }
  return cases;
}

TEST_P(PuzzleWithReset, TheResetButtonEmptiesItAndTheSolutionStillWorksAfter) {
  const std::vector<Move> moves = solution();
  game().Open(id());
  const std::string empty = DisplayOf(game());
  // One move short, since the full entry would solve the puzzle.
  Make(moves, moves.size() - 1);
  // Without this check a screen that never changed would pass the comparison after the reset.
  ASSERT_NE(DisplayOf(game()), empty);

  game().Tap(*game().Find("ResetButton"));
  EXPECT_EQ(DisplayOf(game()), empty);
  EXPECT_FALSE(Stored());

  // Played from the first move: anything the reset left behind would push a dial past its answer.
  Make(moves, moves.size());
  game().Frames(60);
  EXPECT_TRUE(game().FlagInGame(id()));
}

TEST_P(Puzzle, InputInProgressComesBackAfterClosingAndAfterARestartWhereItIsKept) {
  const std::vector<Move> moves = solution();
  OpenSettled();
  // Taken after the same settling time as the later displays, so columns are compared at rest.
  const std::string empty = DisplayOf(game());
  Make(moves, moves.size() - 1);
  game().Frames(60);
  const std::string entered = DisplayOf(game());

  game().Close();
  OpenSettled();
  EXPECT_EQ(DisplayOf(game()), GetParam().restores ? entered : empty) << "reopened";

  Restart();
  OpenSettled();
  EXPECT_EQ(DisplayOf(game()), GetParam().restores ? entered : empty) << "after a restart";

  // The moves take the game as an argument, so the list outlives the restart. Where the input was
  // kept, this one move completes the answer; elsewhere it stands alone and must not solve.
  moves.back()(game());
  game().Frames(60);
  EXPECT_EQ(game().FlagInGame(id()), GetParam().restores) << "the last move completes only a kept entry";
}

INSTANTIATE_TEST_SUITE_P(Gimmicks, Puzzle, ::testing::ValuesIn(kPuzzles),
                         [](const auto& info) { return std::string(info.param.name); });
// Tests written for Puzzle are not repeated here; this suite runs just the ones declared for
// PuzzleWithReset.
INSTANTIATE_TEST_SUITE_P(Gimmicks, PuzzleWithReset, ::testing::ValuesIn(WithReset()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
