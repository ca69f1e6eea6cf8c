/*
 * Links a puzzle part's click handlers to the screen on its parent node. Awake looks the screen up
 * once and keeps a reference; each handler then passes the part's own node to that screen, and
 * without a screen the press is dropped.
 */
#include "gimmicks/gimmick_part.h"

#include <string>

#include "gimmicks/gimmick_screen.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace velmora {

namespace {
constexpr int kMostPositionHandlers = 8;
}

GimmickPart::GimmickPart() {
  RegisterHandler("OnButtonClick", [this](const platform::Value&) { OnButtonClick(); });
  for (int position = 1; position <= kMostPositionHandlers; ++position) {
    RegisterHandler("OnButtonClick" + std::to_string(position), [this](const platform::Value&) { OnButtonClick(); });
  }
}

void GimmickPart::Awake() {
  platform::Node* parent = node().parent();
  GimmickScreen* found = parent ? parent->GetComponent<GimmickScreen>() : nullptr;
  if (!found) {
    platform::LogError("puzzle part \"" + node().path() +
                       "\" is not a direct child of a puzzle screen; it does nothing");
    return;
  }
  screen_ = platform::Ref<GimmickScreen>(found);
}

void GimmickPart::OnButtonClick() {
  GimmickScreen* target = screen_.get();
  if (!target) return;
  // OnPressed runs before the screen reacts, so on the solving press an override still sees clear
  // unset; it may also use screen() without a null test.
  OnPressed();
  target->OnPartPressed(node());
}

}  // namespace velmora
