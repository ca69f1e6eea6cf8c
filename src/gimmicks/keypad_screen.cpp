/*
 * Collects the digits pressed on a keypad, shows them in the display slots and compares them with
 * the gimmick's answer. Awake sets up the empty input; each press fills the next place in
 * inputList and moves counter on, until the code matches or the places run out. counter is the
 * number of digits entered, so the latest one sits at counter - 1.
 */
#include "gimmicks/keypad_screen.h"

#include <algorithm>
#include <string>

#include "data/preferences/preferences.h"
#include "gimmicks/part_display.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"

namespace velmora {
namespace {

// The digit a key's label names, or -1.
int KeyDigit(const platform::Node& key) {
  const platform::TextLabel* label = PartLabel(key);
  if (!label || label->text.size() != 1 || label->text[0] < '0' || label->text[0] > '9') return -1;
  return label->text[0] - '0';
}

}  // namespace

KeypadScreen::KeypadScreen(const KeypadGimmick& gimmick)
    : GimmickScreen(gimmick.number), maxCount(static_cast<int>(gimmick.answer.size())), gimmick_(gimmick) {
  RegisterHandler("OnButtonReset", [this](const platform::Value&) { OnButtonReset(); });
}

void KeypadScreen::Awake() { InitializeInputList(); }

void KeypadScreen::InitializeInputList() {
  const int digits = static_cast<int>(gimmick_.answer.size());
  // A template can set maxCount. It is forced back to the answer's length because it bounds the
  // index into inputList, which has exactly that many places.
  if (maxCount != digits) {
    LogProblem("maxCount " + std::to_string(maxCount) + " is not the code's " + std::to_string(digits) +
               " digits; it takes " + std::to_string(digits));
    maxCount = digits;
  }
  inputList.assign(gimmick_.answer.size(), 0);
  counter = 0;
  buttonList.clear();
  for (platform::Node* key : node().children()) {
    buttonList.push_back(key->ref());
    if (KeyDigit(*key) < 0) LogProblem("key \"" + key->name() + "\" has no label with one digit; it does nothing");
  }
  for (int slot = 0; slot < maxCount; ++slot) {
    const platform::Node* display = slot < static_cast<int>(textList.size()) ? textList[slot].get() : nullptr;
    if (!display || !PartLabel(*display)) {
      LogProblem("display slot " + std::to_string(slot + 1) + " is missing or has no text label");
    }
  }
}

void KeypadScreen::OnPartPressed(platform::Node& key) {
  if (clear) return;
  const int digit = KeyDigit(key);
  if (digit < 0 || counter >= maxCount) return;
  ++counter;
  inputList[counter - 1] = digit;
  ShowInSlot(counter - 1, std::to_string(digit));
  if (CheckAvailable()) Succeed();
}

bool KeypadScreen::CheckAvailable() {
  // The write comes before the comparison, so on a match Succeed deletes the value just written.
  SetPreferenceIntArray(preferences(), inputKey(), inputList);
  // Places not yet entered hold 0, so the list alone is not enough: for the code 1, 2, 0, 0 it
  // would already match after two keys. The counter test demands all four.
  return counter == maxCount && inputList == gimmick_.answer;
}

void KeypadScreen::OnButtonReset() {
  if (clear) return;
  for (int slot = 0; slot < static_cast<int>(textList.size()); ++slot) ShowInSlot(slot, "");
  std::fill(inputList.begin(), inputList.end(), 0);
  counter = 0;
  ForgetStoredInput();
}

void KeypadScreen::ShowInSlot(int slot, const std::string& text) {
  const platform::Node* display = slot < static_cast<int>(textList.size()) ? textList[slot].get() : nullptr;
  // A slot without a label is skipped, but its digit still counts in inputList.
  if (platform::TextLabel* label = display ? PartLabel(*display) : nullptr) label->text = text;
}

}  // namespace velmora
