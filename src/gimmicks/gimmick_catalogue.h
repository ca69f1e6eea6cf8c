#pragma once

#include <string>
#include <vector>

namespace velmora {

// The nineteen puzzles as data: each screen class is a shared kind of screen given one of these
// configurations (gimmick_controllers.h).

// How a dial shows its state: as the text of its label, or as the picture of its image.
enum class DialFace { Label, Picture };
// How the input in progress is kept in the preference store.
enum class StoredAs { IntArray, BoolArray };

// Parts that each step through the same states on a press: digit, letter and picture dials,
// and toggles (two states, off and on).
struct DialGimmick {
  int number = 0;
  DialFace face = DialFace::Label;
  StoredAs storage = StoredAs::IntArray;
  // What a part shows in each state; the first is the state a part starts and resets to.
  std::vector<std::string> states;
  // The state each position must show, in part order.
  std::vector<int> answer;
  // Writes "GimmickControllerNNN チェックOK" and "GimmickControllerNNN クリア".
  bool logsCheck = false;
};

// Digit keys and display slots: the code is compared once all its digits are entered.
struct KeypadGimmick {
  int number = 0;
  std::vector<int> answer;
};

// Buttons pressed in order: each press adds the button's picture name or its node name.
enum class SequenceEntry { PictureName, NodeName };
struct SequenceGimmick {
  int number = 0;
  SequenceEntry entry = SequenceEntry::PictureName;
  std::vector<std::string> answer;
};

// The clock's hand values, the columns' heights, the tiles' slots.
struct FixedAnswerGimmick {
  int number = 0;
  std::vector<int> answer;
};

extern const DialGimmick kGimmick001;
extern const FixedAnswerGimmick kGimmick002;
extern const SequenceGimmick kGimmick002Idle;
extern const KeypadGimmick kGimmick003;
extern const DialGimmick kGimmick004;
extern const FixedAnswerGimmick kGimmick005;
extern const DialGimmick kGimmick006;
extern const SequenceGimmick kGimmick007;
extern const SequenceGimmick kGimmick008;
extern const DialGimmick kGimmick009;
extern const DialGimmick kGimmick010;
extern const DialGimmick kGimmick011;
extern const DialGimmick kGimmick012;
extern const DialGimmick kGimmick013;
extern const SequenceGimmick kGimmick014;
extern const DialGimmick kGimmick015;
extern const DialGimmick kGimmick016;
extern const DialGimmick kGimmick017;
extern const DialGimmick kGimmick018;
extern const FixedAnswerGimmick kGimmick019;

// "gimmick" and the three digits of the number: the puzzle's id and its solved flag.
std::string GimmickId(int number);
// "GimmickController" and the three digits: the name the diagnostic lines give the screen.
std::string GimmickClassName(int number);

}  // namespace velmora
