/*
 * Steps parts through a shared list of states and compares their indices with the answer. Awake
 * sets up states_, then inputList, then restores stored indices and draws everything. A press
 * advances one index, redraws that part, and stores and compares the whole list; a reset zeroes
 * the list, redraws it and drops what was stored.
 */
#include "gimmicks/dial_screen.h"

#include <algorithm>

#include "data/preferences/preferences.h"
#include "gimmicks/part_display.h"
#include "platform/core/log.h"
#include "platform/render/graphic.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"

namespace velmora {

DialScreen::DialScreen(const DialGimmick& gimmick) : GimmickScreen(gimmick.number), gimmick_(gimmick) {
  RegisterHandler("OnButtonReset", [this](const platform::Value&) { OnButtonReset(); });
}

void DialScreen::Awake() {
  // Read here and not in the constructor, where a virtual call would not reach ToggleScreen's
  // override. It has to precede the load, which checks stored values against its size.
  states_ = States();
  InitializeInputList();
  LoadStatusFromSaveData();
}

void DialScreen::InitializeInputList() {
  inputList.assign(gimmick_.answer.size(), 0);
  CollectPartsFromChildren(gimmick_.answer.size());
  for (std::size_t i = 0; i < std::min(buttonList.size(), inputList.size()); ++i) {
    const platform::Node& part = *buttonList[i].get();
    const bool shown = gimmick_.face == DialFace::Label ? PartLabel(part) != nullptr : PartImage(part) != nullptr;
    if (!shown) {
      LogProblem("part \"" + part.name() + "\" has no " + (gimmick_.face == DialFace::Label ? "text label" : "image") +
                 " to show its state");
    }
  }
}

std::vector<int> DialScreen::ReadStoredInput() const {
  if (gimmick_.storage == StoredAs::IntArray) return GetPreferenceIntArray(preferences(), inputKey());
  const std::vector<bool> stored = GetPreferenceBoolArray(preferences(), inputKey());
  // Bools become 0 and 1, so both storage forms go through the same range check.
  return {stored.begin(), stored.end()};
}

void DialScreen::LoadStatusFromSaveData() {
  if (storing()) {
    const int stateCount = static_cast<int>(states_.size());
    const auto allStates = [stateCount](const std::vector<int>& values) {
      // ShowState indexes states_ without a check of its own, so a value outside the range must
      // not get into inputList; ten digits allow 0 to 9.
      return std::all_of(values.begin(), values.end(), [stateCount](int v) { return v >= 0 && v < stateCount; });
    };
    if (auto stored = AcceptStoredInput(ReadStoredInput(), inputList.size(), allStates, "states of its parts")) {
      inputList = std::move(*stored);
    }
  }
  // Runs even when nothing was restored, so that a fresh screen shows state 0.
  ShowAll();
}

void DialScreen::ShowAll() {
  for (std::size_t i = 0; i < inputList.size(); ++i) ShowState(static_cast<int>(i));
}

void DialScreen::ShowState(int position) {
  if (position >= static_cast<int>(buttonList.size())) return;
  platform::Node* part = buttonList[position].get();
  if (!part) return;
  const std::string& state = states_[inputList[position]];
  if (gimmick_.face == DialFace::Label) {
    if (platform::TextLabel* label = PartLabel(*part)) label->text = state;
    return;
  }
  platform::UiImage* image = PartImage(*part);
  if (image && !ShowPicture(*image, spriteAtlasGimmick.get(), state)) {
    LogProblem("the puzzle's atlas has no picture \"" + state + "\" for part \"" + part->name() + "\"");
  }
}

void DialScreen::OnPartPressed(platform::Node& part) {
  if (clear) return;
  const std::optional<int> position = PartIndex(part);
  if (!position || *position >= static_cast<int>(inputList.size())) return;
  // Wraps past the last state: with ten digits, 9 goes to (9 + 1) % 10 = 0.
  inputList[*position] = (inputList[*position] + 1) % static_cast<int>(states_.size());
  ShowState(*position);
  if (!CheckAvailable()) return;
  if (gimmick_.logsCheck) platform::LogInfo(GimmickClassName(number()) + " チェックOK");
  Succeed();
}

bool DialScreen::CheckAvailable() {
  // Stored before the comparison, so a wrong input is kept as well.
  StoreInput();
  return inputList == gimmick_.answer;
}

void DialScreen::StoreInput() {
  if (!storing()) return;
  if (gimmick_.storage == StoredAs::IntArray) {
    SetPreferenceIntArray(preferences(), inputKey(), inputList);
  } else {
    SetPreferenceBoolArray(preferences(), inputKey(), std::vector<bool>(inputList.begin(), inputList.end()));
  }
}

void DialScreen::OnButtonReset() {
  if (clear) return;
  std::fill(inputList.begin(), inputList.end(), 0);
  ShowAll();
  ForgetStoredInput();
}

void DialScreen::OnUnlocked() {
  if (gimmick_.logsCheck) platform::LogInfo(GimmickClassName(number()) + " クリア");
}

// The configuration's two pictures are the fields' starting values; they are read through States
// when Awake runs. at() throws if there are fewer than two states.
ToggleScreen::ToggleScreen(const DialGimmick& gimmick)
    : DialScreen(gimmick), buttonOffFileName(gimmick.states.at(0)), buttonOnFileName(gimmick.states.at(1)) {}

}  // namespace velmora
