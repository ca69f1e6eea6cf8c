/*
 * Turns a press on a list entry into a request to the controller found above it in the node tree.
 * An unlocked part opens in the detail view, and a locked one leads to the confirmation dialog.
 */
#include "hints_story/hint_dialog/select_hint_button.h"

#include "hints_story/hint_dialog/select_hint_controller.h"
#include "platform/scene/node.h"

namespace velmora {

SelectHintButton::SelectHintButton() {
  RegisterHandler("OnClickHint", [this](const platform::Value&) { OnClickHint(); });
  RegisterHandler("OnClickAnswer", [this](const platform::Value&) { OnClickAnswer(); });
}

// The result points into the game's own vector, so it must not be kept: replacing or growing that
// vector invalidates it. A negative index is rejected before the cast to an unsigned type.
HintItem* SelectHintButton::hintItem() const {
  std::vector<HintItem>* hints = SelectHintController::GameHints();
  if (hints == nullptr || hintIndex < 0 || hintIndex >= static_cast<int>(hints->size())) return nullptr;
  return &(*hints)[static_cast<std::size_t>(hintIndex)];
}

void SelectHintButton::OnClickHint() { OnClick(false); }
void SelectHintButton::OnClickAnswer() { OnClick(true); }

void SelectHintButton::OnClick(bool answer) {
  SelectHintController* controller = node().GetComponentInParent<SelectHintController>();
  if (controller == nullptr) return;
  // Comes before the record lookup, so a press without a record still gets its sound.
  controller->PlayButtonSound();
  const HintItem* record = hintItem();
  if (record == nullptr) return;
  if (answer ? record->unlockAnswer : record->unlockHint) {
    controller->RefreshDetailView(*record, answer);
  } else if (answer) {
    controller->DisplayMessageForUnlockAnswer(record, hintIndex);
  } else {
    controller->DisplayMessageForUnlockHint(record, hintIndex);
  }
}

}  // namespace velmora
