/*
 * Builds the constant configurations the puzzle screens run on. The helpers turn short text into
 * states and answers: dial answers become indices into the states, sequence answers stay names,
 * and the puzzle's number gives picture names their prefix. The length of a dial's answer matters
 * too, since DialScreen sizes its input by it.
 */
#include "gimmicks/gimmick_catalogue.h"

#include <algorithm>
#include <string_view>

namespace velmora {
namespace {

std::string ThreeDigits(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

// The state index of each answer entry within the states.
std::vector<int> IndicesOf(const std::vector<std::string>& states, const std::vector<std::string>& answer) {
  std::vector<int> indices;
  for (const std::string& entry : answer) {
    // An entry found nowhere gets the index states.size(), which no part can reach, so each answer
    // entry has to be among the states.
    indices.push_back(static_cast<int>(std::find(states.begin(), states.end(), entry) - states.begin()));
  }
  return indices;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> out;
  // Splits by byte, so only single-byte characters such as ASCII letters and digits give whole
  // labels.
  for (const char c : text) out.emplace_back(1, c);
  return out;
}

std::vector<std::string> Prefixed(std::string_view prefix, std::initializer_list<std::string_view> names) {
  std::vector<std::string> out;
  for (const std::string_view name : names) out.push_back(std::string(prefix) + std::string(name));
  return out;
}

DialGimmick Digits(int number, std::string_view answer) {
  // The states are in digit order, so each index equals its digit: "231907" gives {2, 3, 1, 9, 0,
  // 7}. The answer is filled in afterwards because it is looked up in g.states.
  DialGimmick g{number, DialFace::Label, StoredAs::IntArray, Characters("0123456789"), {}, false};
  g.answer = IndicesOf(g.states, Characters(answer));
  return g;
}

DialGimmick Letters(int number, std::string_view letters, std::string_view answer) {
  DialGimmick g{number, DialFace::Label, StoredAs::IntArray, Characters(letters), {}, false};
  g.answer = IndicesOf(g.states, Characters(answer));
  return g;
}

DialGimmick Pictures(int number, std::initializer_list<std::string_view> pictures,
                     std::initializer_list<std::string_view> answer) {
  const std::string prefix = GimmickId(number) + "_bt_";
  DialGimmick g{number, DialFace::Picture, StoredAs::IntArray, Prefixed(prefix, pictures), {}, true};
  g.answer = IndicesOf(g.states, Prefixed(prefix, answer));
  return g;
}

// `lit` gives each toggle in part order: '1' on, '0' off.
DialGimmick Toggles(int number, std::string_view lit) {
  const std::string prefix = GimmickId(number) + "_bt_";
  // Off must come first, as a part starts in state 0 and '0' in `lit` becomes 0. "0110" gives {0,
  // 1, 1, 0}.
  DialGimmick g{number, DialFace::Picture, StoredAs::BoolArray, Prefixed(prefix, {"off", "on"}), {}, false};
  for (const char c : lit) g.answer.push_back(c == '1' ? 1 : 0);
  return g;
}

SequenceGimmick PictureSequence(int number, std::initializer_list<std::string_view> answer) {
  return {number, SequenceEntry::PictureName, Prefixed(GimmickId(number) + "_bt_", answer)};
}

}  // namespace

std::string GimmickId(int number) { return "gimmick" + ThreeDigits(number); }
std::string GimmickClassName(int number) { return "GimmickController" + ThreeDigits(number); }

// The header's extern declarations give these constants external linkage; a const without one
// would be visible only here. The clock, column and dial screens keep references to them, not
// copies.
const DialGimmick kGimmick001 = Toggles(1, "01010101110101011");
// The values have to lie from 1 to 8: 7 is a hand at 45 degrees, one step left of upright.
const FixedAnswerGimmick kGimmick002{2, {7, 4, 1, 6}};
const SequenceGimmick kGimmick002Idle = PictureSequence(2, {"u", "ul", "ur", "u", "ur"});
const KeypadGimmick kGimmick003{3, {8, 1, 0, 6}};
const DialGimmick kGimmick004 = Digits(4, "231907");
// No height may exceed ColumnsScreen::MAX_HEIGHT, as a press at 5 returns the column to 0.
const FixedAnswerGimmick kGimmick005{5, {3, 1, 5, 0, 4, 2}};
const DialGimmick kGimmick006 = Letters(6, "ACEGIKLMNTU", "ELEIN");
const SequenceGimmick kGimmick007 = PictureSequence(7, {"heart", "tear", "heart", "star", "star", "tear"});
const SequenceGimmick kGimmick008{8, SequenceEntry::NodeName,
                                  Prefixed("Gimmick008Button", {"6", "2", "1", "4", "5", "3"})};
// The hexagon is the last of five states, so the answer becomes {4, 1, 2, 3}.
const DialGimmick kGimmick009 =
    Pictures(9, {"circle", "triangle", "square", "pentagon", "hexagon"}, {"hexagon", "triangle", "square", "pentagon"});
const DialGimmick kGimmick010 = Digits(10, "620842");
const DialGimmick kGimmick011 =
    Pictures(11, {"circle", "triangle", "batsu"},
             {"batsu", "circle", "triangle", "circle", "triangle", "batsu", "triangle", "batsu"});
const DialGimmick kGimmick012 = Digits(12, "49356");
const DialGimmick kGimmick013 = Toggles(13, "0110101001011011");
const SequenceGimmick kGimmick014 = PictureSequence(14, {"moon", "sun", "sun", "star", "moon", "star"});
const DialGimmick kGimmick015 = Pictures(15, {"c", "u", "r", "d", "l"}, {"u", "d", "r", "u", "c", "l"});
const DialGimmick kGimmick016 = Digits(16, "381427");
const DialGimmick kGimmick017 = Letters(17, "ACEGIKLNRST", "LANES");
const DialGimmick kGimmick018 = Digits(18, "3425");
const FixedAnswerGimmick kGimmick019{19, {3, 4, 1, 0, 2}};

}  // namespace velmora
