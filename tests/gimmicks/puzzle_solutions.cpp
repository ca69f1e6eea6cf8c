/*
 * Turns a puzzle's catalogue answer into the taps and drags that enter it, and prints the open
 * screen as text so that two states can be compared. SolutionOf picks a builder by the puzzle's
 * number; the builder reads the answer once and returns closures, and nothing touches a game until
 * a closure is called with one. Nodes are looked up at that moment, so one list can be played
 * again on a reopened screen or after a restart. The moves must run in order from the empty state,
 * because dials, columns and tiles are counted from there.
 */
#include "gimmicks/puzzle_solutions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "gimmicks/columns_screen.h"
#include "gimmicks/gimmick_catalogue.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace velmora::testing {
namespace {

constexpr float kPi = 3.14159265f;
constexpr std::array<const char*, 4> kHands = {"Clock/firstImage", "Clock/secondImage", "Clock/thirdImage",
                                               "Clock/fourthImage"};

// EXPECT_NE records the failure but goes on, so the throw is what keeps the caller from using a
// null node.
platform::Node& Required(const GimmickGame& game, const std::string& path) {
  platform::Node* node = game.Find(path);
  EXPECT_NE(node, nullptr) << "no node " << path << " on the open screen";
  if (!node) throw std::runtime_error("no node " + path);
  return *node;
}

// A part that a broken template lacks is not tapped.
Move TapChild(std::string parent, int index) {
  return [parent = std::move(parent), index](GimmickGame& g) {
    const platform::Node& holder = Required(g, parent);
    if (index < holder.childCount()) g.Tap(*holder.child(index));
  };
}

// The number at a position is how many taps the dial there gets: {2, 0, 1} gives child 0 two taps,
// child 1 none and child 2 one. A dial that does not start from zero would overshoot.
std::vector<Move> Dials(const DialGimmick& dial, const std::string& parent) {
  std::vector<Move> moves;
  for (std::size_t position = 0; position < dial.answer.size(); ++position) {
    for (int press = 0; press < dial.answer[position]; ++press)
      moves.push_back(TapChild(parent, static_cast<int>(position)));
  }
  return moves;
}

std::vector<Move> Keypad(const KeypadGimmick& keypad) {
  std::vector<Move> moves;
  for (const int digit : keypad.answer) moves.push_back(TapPart("Keys/Key" + std::to_string(digit)));
  return moves;
}

// An entry is matched against the node's name or against its picture, as the sequence says, and
// the first match is tapped. The buttons are searched anew at each move.
std::vector<Move> Sequence(const SequenceGimmick& sequence) {
  std::vector<Move> moves;
  for (const std::string& entry : sequence.answer) {
    moves.push_back([entry, byName = sequence.entry == SequenceEntry::NodeName](GimmickGame& g) {
      for (platform::Node* button : Required(g, "Buttons").children()) {
        const auto* image = button->GetComponent<platform::UiImage>();
        // The picture is read only in the by-picture case, so a button matched by name needs no
        // image.
        if ((byName ? button->name() : image->spriteName()) == entry) return g.Tap(*button);
      }
      ADD_FAILURE() << "no button for " << entry;
    });
  }
  return moves;
}

std::vector<Move> Clock(const FixedAnswerGimmick& clock) {
  std::vector<Move> moves;
  for (std::size_t hand = 0; hand < clock.answer.size(); ++hand)
    moves.push_back(DragHand(static_cast<int>(hand), clock.answer[hand]));
  return moves;
}

std::vector<Move> Columns(const FixedAnswerGimmick& columns) {
  std::vector<Move> moves;
  for (std::size_t column = 0; column < columns.answer.size(); ++column) {
    for (int step = 0; step < columns.answer[column]; ++step) moves.push_back(RaiseColumn(static_cast<int>(column)));
  }
  return moves;
}

// Swaps in the order a selection sort makes them: slot by slot, the tile that belongs there
// trades places with the one standing there.
std::vector<Move> Tiles(const FixedAnswerGimmick& tiles) {
  // slotOf[i] is the slot where tile i stands, while answer[i] is the slot where it belongs; tile
  // i starts in slot i. With the answer {2, 0, 1}, slot 0 swaps tiles 1 and 0, giving slotOf {1,
  // 0, 2}; slot 1 swaps tiles 2 and 0, giving {2, 0, 1}; slot 2 already fits. The answer must hold
  // each slot once, or a search would run off its end.
  std::vector<int> slotOf(tiles.answer.size());
  for (std::size_t i = 0; i < slotOf.size(); ++i) slotOf[i] = static_cast<int>(i);
  std::vector<Move> moves;
  for (int slot = 0; slot < static_cast<int>(slotOf.size()); ++slot) {
    const int wanted =
        static_cast<int>(std::find(tiles.answer.begin(), tiles.answer.end(), slot) - tiles.answer.begin());
    const int standing = static_cast<int>(std::find(slotOf.begin(), slotOf.end(), slot) - slotOf.begin());
    if (wanted == standing) continue;
    std::swap(slotOf[wanted], slotOf[standing]);
    moves.push_back([wanted, standing](GimmickGame& g) {
      g.Tap(Required(g, "Tiles/Tile" + std::to_string(wanted)));
      g.Tap(Required(g, "Tiles/Tile" + std::to_string(standing)));
    });
  }
  return moves;
}

// Two decimals (1.2345 becomes 1.23) keep float noise from making equal places look different.
std::string Rounded(float value) {
  std::ostringstream out;
  out << std::round(value * 100.0f) / 100.0f;
  return out.str();
}

// Depth first, one line a node. Active state and colour are left out, so displays that differ only
// there compare equal.
void Describe(const platform::Node& node, std::ostringstream& out) {
  out << node.name();
  if (const auto* label = node.GetComponent<platform::TextLabel>()) out << " text=" << label->text;
  if (const auto* image = node.GetComponent<platform::UiImage>()) out << " picture=" << image->spriteName();
  out << " at=" << Rounded(node.localPosition.x) << "," << Rounded(node.localPosition.y)
      << " turn=" << Rounded(node.localRotation) << "\n";
  for (const platform::Node* child : node.children()) Describe(*child, out);
}

}  // namespace

Move TapPart(std::string path) {
  return [path = std::move(path)](GimmickGame& g) { g.Tap(Required(g, path)); };
}

Move DragHand(int hand, int value, int pointer) {
  return [hand, value, pointer](GimmickGame& g) {
    platform::Node& node = Required(g, kHands[hand]);
    const platform::Vec2 foot = g.WorldToScreen(node.worldPosition().xy());
    const float length = node.GetComponent<platform::RectTransform>()->size().y;
    // A point along a hand turned by `degrees` (counter-clockwise from up), on the screen.
    const auto along = [&](float degrees, float distance) {
      // Screen y grows downward, so up is minus cosine. Value 2 gives -90 degrees: the sine is -1
      // and the end lies a full length to the right of the foot, a quarter turn clockwise.
      const float radians = degrees * kPi / 180.0f;
      return platform::Vec2{foot.x - std::sin(radians) * distance, foot.y - std::cos(radians) * distance};
    };
    // Pressed at four fifths of its length where it points; pulled to its value's direction.
    g.Drag(along(node.localRotation, 0.8f * length), along(-45.0f * static_cast<float>(value), length), 8, pointer);
  };
}

Move RaiseColumn(int column) {
  return [column](GimmickGame& g) {
    // Slots and columns are named from 1: column 0 is Columns/Slot1/Column1.
    const std::string name = "Column" + std::to_string(column + 1);
    platform::Node& node = Required(g, "Columns/Slot" + std::to_string(column + 1) + "/" + name);
    const float length = node.GetComponent<platform::RectTransform>()->size().y;
    // The column's top, where its touchable grip is.
    const platform::Vec2 top = node.worldMatrix().Apply({0.0f, length / 2.0f - 30.0f});
    g.Tap(g.WorldToScreen(top));
    // Until the frame it arrives in, where its check runs.
    const auto* columns = Required(g, "Columns").GetComponent<ColumnsScreen>();
    // The limit of 120 frames ends the wait even if the column never stops.
    for (int frame = 0; frame < 120 && columns->ColumnMoving(column); ++frame) g.Frames(1);
  };
}

// A number outside 1 to 19 gives no moves.
std::vector<Move> SolutionOf(int number) {
  switch (number) {
    case 1:
      return Dials(kGimmick001, "Parts");
    case 2:
      return Clock(kGimmick002);
    case 3:
      return Keypad(kGimmick003);
    case 4:
      return Dials(kGimmick004, "Parts");
    case 5:
      return Columns(kGimmick005);
    case 6:
      return Dials(kGimmick006, "Parts");
    case 7:
      return Sequence(kGimmick007);
    case 8:
      return Sequence(kGimmick008);
    case 9:
      return Dials(kGimmick009, "Parts");
    case 10:
      return Dials(kGimmick010, "Parts");
    case 11:
      return Dials(kGimmick011, "Parts");
    case 12:
      return Dials(kGimmick012, "Parts");
    case 13:
      return Dials(kGimmick013, "Parts");
    case 14:
      return Sequence(kGimmick014);
    case 15:
      return Dials(kGimmick015, "Parts");
    case 16:
      return Dials(kGimmick016, "Parts");
    case 17:
      return Dials(kGimmick017, "Parts");
    case 18:
      return Dials(kGimmick018, "Parts");
    case 19:
      return Tiles(kGimmick019);
    default:
      return {};
  }
}

// Without an open screen the text is empty.
std::string DisplayOf(const GimmickGame& game) {
  std::ostringstream out;
  if (const platform::Node* screen = game.Screen()) Describe(*screen, out);
  return out.str();
}

}  // namespace velmora::testing
