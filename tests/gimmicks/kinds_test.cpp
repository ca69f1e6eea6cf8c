// What each kind of screen does beyond the common path: the keypad's full display, the
// sequences' failure blink, the clock's snapping and its drags by mouse or finger, the columns'
// moves, the tiles' picking, and a solved screen that ignores the player.
#include <gtest/gtest.h>

#include "data/preferences/preferences.h"
#include "gimmicks/clock_screen.h"
#include "gimmicks/columns_screen.h"
#include "gimmicks/gimmick_catalogue.h"
#include "gimmicks/gimmick_test.h"
#include "gimmicks/puzzle_solutions.h"
#include "gimmicks/sequence_screen.h"
#include "gimmicks/tile_swap_screen.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"
#include "support/named_case.h"

namespace velmora::testing {
namespace {

using Kinds = GimmickFixture;

// Joins the four slot labels with nothing between them, so an empty slot adds no character and a
// cleared display reads as "".
std::string Slots(const GimmickGame& g) {
  std::string shown;
  for (int slot = 1; slot <= 4; ++slot) {
    shown += g.Find("Display/Slot" + std::to_string(slot) + "/Label")->GetComponent<platform::TextLabel>()->text;
  }
  return shown;
}

void Tap(GimmickGame& g, const std::string& path) { TapPart(path)(g); }

TEST_F(Kinds, AWrongCodeFillsTheKeypadWhichIgnoresKeysUntilReset) {
  game().Open("gimmick003");
  // Five keys for four slots: 8, 1, 0, 7 fill the display and the 6 must be dropped. The stored
  // input is checked too, so a fifth digit can't slip in there unseen.
  for (const char* key : {"Keys/Key8", "Keys/Key1", "Keys/Key0", "Keys/Key7", "Keys/Key6"}) Tap(game(), key);
  EXPECT_EQ(Slots(game()), "8107");
  EXPECT_EQ(GetPreferenceIntArray(game().preferences(), "SGMK003"), (std::vector<int>{8, 1, 0, 7}));
  // One and a half seconds, longer than the second the right code gets below, so a late solve
  // would be noticed.
  game().Frames(90);
  EXPECT_FALSE(game().FlagInGame("gimmick003"));

  Tap(game(), "ResetButton");
  EXPECT_EQ(Slots(game()), "");
  // The right code differs from the wrong one only in its last digit. That digit is the 6 ignored
  // before, which shows that the full display was what stopped it.
  for (const char* key : {"Keys/Key8", "Keys/Key1", "Keys/Key0", "Keys/Key6"}) Tap(game(), key);
  game().Frames(60);
  EXPECT_TRUE(game().FlagInGame("gimmick003"));
}

// The picture of every button of a sequence screen: "blink" while they blink, else "plain".
std::string Buttons(const GimmickGame& g) {
  std::string state;
  for (const platform::Node* button : g.Find("Buttons")->children()) {
    const auto* image = button->GetComponent<platform::UiImage>();
    // Compared with the exact blink colour, so any other tint, such as that of a pressed button,
    // counts as plain. Each word is followed by a space, and the expected strings therefore end in
    // one.
    state += image->color == platform::Color{0.5f, 0.0f, 0.0f, 0.5f} ? "blink " : "plain ";
  }
  return state;
}

TEST_F(Kinds, AWrongSixthPressBlinksHalfASecondAndASequenceStartsAfresh) {
  game().Open("gimmick007");
  const std::vector<Move> moves = SolutionOf(7);
  // Plays the first five of the six right presses, so that the wrong one arrives as the sixth and
  // completes the sequence.
  for (int i = 0; i < 5; ++i) moves[i](game());
  Tap(game(), "Buttons/Star");  // the sixth is a tear
  EXPECT_EQ(Buttons(game()), "blink blink blink ");
  auto* screen = game().Find("Buttons")->GetComponent<SequenceScreen>();
  // The two checks straddle half a second: 28 frames are about 0.47 s and 31 are about 0.52 s. The
  // frame run by the tap itself shifts both by 1/60 s and leaves them on the same sides.
  game().Frames(28);
  EXPECT_TRUE(screen->blinkFlag);
  game().Frames(3);
  EXPECT_FALSE(screen->blinkFlag) << "half a second of blinking";
  // The flag falls first; the pictures are read one frame later.
  game().Frames(1);
  EXPECT_EQ(Buttons(game()), "plain plain plain ");
  for (const auto& image : {"Buttons/Heart", "Buttons/Star", "Buttons/Tear"}) {
    // Colour alone isn't enough: a plain picture left switched off would still be out of sight.
    EXPECT_TRUE(game().Find(image)->GetComponent<platform::UiImage>()->enabled());
  }

  // The five right presses before the wrong one are gone: six fresh ones are needed.
  for (int i = 0; i < 5; ++i) moves[i](game());
  game().Frames(60);
  EXPECT_FALSE(game().FlagInGame("gimmick007"));
  // The sixth fresh press. The check just before it shows that five presses, even after a second's
  // wait, don't solve the puzzle.
  moves.back()(game());
  game().Frames(60);
  EXPECT_TRUE(game().FlagInGame("gimmick007"));
}

TEST_F(Kinds, ASequenceButtonShowsItsPressForAMoment) {
  game().Open("gimmick014");
  const auto* image = game().Find("Buttons/Moon")->GetComponent<platform::UiImage>();
  Tap(game(), "Buttons/Moon");
  // A tint lowers red below the full 1.0 of white. It has to show in the very frame of the tap and
  // be gone completely 12 frames, or 0.2 s, later.
  EXPECT_LT(image->color.r, 1.0f);
  game().Frames(12);
  EXPECT_EQ(image->color, platform::Color::White());
}

TEST_F(Kinds, PressingOneElevatorButtonSixTimesIsAWrongOrder) {
  game().Open("gimmick008");
  // The order is judged after six presses, not after six different buttons, so repeating one
  // button is enough to set off the failure blink.
  for (int i = 0; i < 6; ++i) Tap(game(), "Buttons/Gimmick008Button6");
  EXPECT_TRUE(game().Find("Buttons")->GetComponent<SequenceScreen>()->blinkFlag);
}

// Angles are in degrees; value is what the hand reads once it has snapped.
struct SnapCase : NamedCase {
  float released;
  float snapped;
  int value;
};

// Calls static functions of ClockScreen, so it needs no game or content folder.
class ClockSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(ClockSnap, AReleasedHandSnapsToTheNearestEighthAndReadsItsValue) {
  const float snapped = ClockScreen::SnapAngle(GetParam().released);
  EXPECT_FLOAT_EQ(snapped, GetParam().snapped);
  // fmod keeps the sign of its input, so a negative angle is lifted by a full turn before it is
  // read. A hand released at -100 snaps to -90, becomes 270 and reads 2; one released at 30 snaps
  // to 45 and reads 7. The expected values follow 8 - angle / 45.
  float upright = std::fmod(snapped, 360.0f);
  if (upright < 0.0f) upright += 360.0f;
  EXPECT_EQ(ClockScreen::ValueAt(upright), GetParam().value);
}

// The steps are 45 degrees apart, so -260 goes to -270, 10 away, and not to -225, 35 away. The
// last row is the tie: -22.5 lies exactly between 0 and -45 and must go to 0.
INSTANTIATE_TEST_SUITE_P(Clock, ClockSnap,
                         ::testing::Values(SnapCase{{"down_left_of_left"}, -100.0f, -90.0f, 2},
                                           SnapCase{{"past_half_a_step"}, 30.0f, 45.0f, 7},
                                           SnapCase{{"near_down"}, -200.0f, -180.0f, 4},
                                           SnapCase{{"far_round"}, -260.0f, -270.0f, 6},
                                           SnapCase{{"near_up"}, 10.0f, 0.0f, 8},
                                           SnapCase{{"half_a_step_goes_back"}, -22.5f, 0.0f, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PointerCase : NamedCase {
  int pointer;
};

class ClockDrag : public ::testing::TestWithParam<PointerCase>, public GimmickTest {};

TEST_P(ClockDrag, TheHandsTurnUnderTheMouseAsUnderAFinger) {
  game().Open("gimmick002");
  auto* clock = game().Find("Clock")->GetComponent<ClockScreen>();
  // Hand 0 is dragged to the value 3. That is a rotation of -135, or 225 when counted upward, and
  // 8 - 225 / 45 = 3.
  DragHand(0, 3, GetParam().pointer)(game());
  EXPECT_FLOAT_EQ(game().Find("Clock/firstImage")->localRotation, -135.0f);
  EXPECT_EQ(clock->SelectedNumbers(), (std::array<int, 4>{3, 8, 5, 3})) << "the other hands stay where they started";
  // Hand 0 starts this round from 3, not from where the puzzle put it, so the drags must work from
  // any position.
  for (int hand = 0; hand < 4; ++hand) DragHand(hand, kGimmick002.answer[hand], GetParam().pointer)(game());
  game().Frames(60);
  EXPECT_TRUE(game().FlagInGame("gimmick002"));
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockDrag, ::testing::Values(PointerCase{{"mouse"}, 0}, PointerCase{{"finger"}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Kinds, ADragThatStartsOffTheHandsTurnsNothing) {
  game().Open("gimmick002");
  const std::string before = DisplayOf(game());
  // Starts 300 pixels left of and below the screen's centre and moves towards it. What counts is
  // where the pointer goes down, not what it passes over later.
  const platform::Vec2 corner = game().ScreenPointOf(*game().Screen()) + platform::Vec2{-300.0f, 300.0f};
  game().Drag(corner, corner + platform::Vec2{120.0f, -200.0f}, 6);
  game().Frames(2);
  EXPECT_EQ(DisplayOf(game()), before);
}

TEST_F(Kinds, AMovingColumnTakesNoPressAndRestoredColumnsRiseFromTheirBase) {
  game().Open("gimmick005");
  auto* columns = game().Find("Columns")->GetComponent<ColumnsScreen>();
  platform::Node* column = game().Find("Columns/Slot1/Column1");
  const float base = column->localPosition.y;
  // A point 180 units up the column in its own space, carried through its matrix and the camera to
  // the screen. It is worked out once, at rest, and used for both taps.
  const platform::Vec2 grip = game().WorldToScreen(column->worldMatrix().Apply({0.0f, 180.0f}));
  game().Tap(grip);
  ASSERT_TRUE(columns->ColumnMoving(0));
  // A tap runs just one frame, so the column is still on its way up when this second press reaches
  // it.
  game().Tap(grip);
  EXPECT_EQ(columns->inputList[0], 1) << "the second tap came while it moved";
  game().Frames(30);
  // One accepted press raises the column by 35 units. Had the second tap counted, the input would
  // be 2 instead of 1.
  EXPECT_FLOAT_EQ(column->localPosition.y, base + 35.0f);

  game().Close();
  game().Open("gimmick005");
  // Looked up again because closing ended the old screen, and the earlier pointer belongs to it.
  // The columns pointer is stale for the same reason and isn't used after this.
  column = game().Find("Columns/Slot1/Column1");
  EXPECT_LT(column->localPosition.y, base + 35.0f) << "it starts from its base";
  game().Frames(30);
  EXPECT_FLOAT_EQ(column->localPosition.y, base + 35.0f) << "and rises to its kept height";
}

TEST_F(Kinds, ATilePressedTwiceIsPutDownWhereItWasAndTheInputIsStored) {
  game().Open("gimmick019");
  platform::Node* tile = game().Find("Tiles/Tile2");
  // A copy, so it keeps the starting place whatever the tile does next.
  const platform::Vec3 place = tile->localPosition;
  game().Tap(*tile);
  // The lower alpha marks the tile as picked up; 1.0 means it has been put down again.
  EXPECT_FLOAT_EQ(tile->GetComponent<platform::UiImage>()->color.a, 0.6f);
  game().Tap(*tile);
  EXPECT_EQ(tile->localPosition.x, place.x);
  EXPECT_FLOAT_EQ(tile->GetComponent<platform::UiImage>()->color.a, 1.0f);
  // Nothing moved, yet the order is written. It also shows the starting order: tile i stands in
  // slot i.
  EXPECT_EQ(GetPreferenceIntArray(game().preferences(), "SGMK019"), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(Kinds, TilesOnlyEverTradePlaces) {
  game().Open("gimmick019");
  auto* tiles = game().Find("Tiles")->GetComponent<TileSwapScreen>();
  std::vector<float> places;
  // Records each slot's x while tile i still stands in slot i, so places can afterwards be indexed
  // by slot number.
  for (int i = 0; i < 5; ++i) places.push_back(game().Find("Tiles/Tile" + std::to_string(i))->localPosition.x);
  for (const Move& swap : SolutionOf(19)) {
    swap(game());
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(game().Find("Tiles/Tile" + std::to_string(i))->localPosition.x, places[tiles->inputList[i]])
          << "tile " << i << " stands in the slot its input names";
    }
    // Sorted in a copy, because sorting the screen's own list would move its tiles. The result
    // must be 0 to 4 with none missing or repeated: if a swap put two tiles in one slot, a number
    // would appear twice here.
    std::vector<int> slots = tiles->inputList;
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4}));
  }
  EXPECT_EQ(tiles->inputList, kGimmick019.answer);
}

TEST_F(Kinds, ASolvedScreenIgnoresPressesAndItsReset) {
  game().Open("gimmick004");
  for (const Move& move : SolutionOf(4)) move(game());
  // Taken straight after the last move, with no frames in between, so the presses that follow test
  // the lock from the moment of solving.
  const std::string solved = DisplayOf(game());
  Tap(game(), "Parts/Dial1");
  Tap(game(), "ResetButton");
  EXPECT_EQ(DisplayOf(game()), solved);
  // A solved puzzle keeps no stored input, and the ignored press and reset must not write it back.
  EXPECT_FALSE(game().preferences().HasKey("SGMK004"));
}

}  // namespace
}  // namespace velmora::testing
