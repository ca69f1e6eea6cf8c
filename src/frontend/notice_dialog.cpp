/*
 * Shows one reusable message box per scene, with an optional second button. Show finds the scene's
 * notice or instantiates the template, then Present replaces text, action and button layout before
 * making it visible. Closing only deactivates the node, so the next Show finds it again and
 * overwrites what it held.
 */
#include "frontend/notice_dialog.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"
#include "platform/services/app_services.h"

namespace velmora {
namespace {

constexpr const char* kMessage = "Container/MessageBlock/Message";
constexpr const char* kActionButton = "Container/ActionButton";
constexpr const char* kCloseButton = "Container/CloseButton";

platform::TextLabel* LabelAt(platform::Node& root, std::string_view path) {
  platform::Node* node = root.Find(path);
  return node ? node->GetComponent<platform::TextLabel>() : nullptr;
}

// The search takes in inactive nodes, because a closed notice stays in the scene hidden. One
// already due for destruction counts as absent, so Show builds a new one.
NoticeDialog* FindNotice(platform::Engine& engine) {
  NoticeDialog* notice = engine.activeScene().holder().GetComponentInChildren<NoticeDialog>(true);
  return notice && !notice->destructionPending() ? notice : nullptr;
}

}  // namespace

NoticeDialog::NoticeDialog() {
  RegisterHandler("ButtonClickForNoticeClose", [this](const platform::Value&) { Close(); });
  RegisterHandler("ButtonClickForNoticeAction", [this](const platform::Value&) { RunAction(); });
}

NoticeDialog* NoticeDialog::Show(platform::Engine& engine, const std::string& text, std::optional<Action> action) {
  NoticeDialog* notice = FindNotice(engine);
  if (notice == nullptr) {
    platform::Node* root = engine.Instantiate(kTemplate);
    notice = root ? root->GetComponent<NoticeDialog>() : nullptr;
    if (notice == nullptr) {
      platform::LogError(std::string("Templates/") + kTemplate + " cannot be shown; the player is not told: " + text);
      return nullptr;
    }
  }
  notice->Present(text, std::move(action));
  return notice;
}

NoticeDialog* NoticeDialog::Shown(platform::Engine& engine) {
  NoticeDialog* notice = FindNotice(engine);
  return notice && notice->node().activeSelf() ? notice : nullptr;
}

void NoticeDialog::Present(const std::string& text, std::optional<Action> action) {
  // Stored first: the button's visibility, its label and PlaceCloseButton below all read action_.
  action_ = std::move(action);
  if (platform::TextLabel* message = LabelAt(node(), kMessage)) message->text = text;
  if (platform::Node* button = node().Find(kActionButton)) {
    button->SetActive(action_.has_value());
    if (platform::TextLabel* label = LabelAt(*button, "Label"); label && action_) label->text = action_->label;
  }
  PlaceCloseButton();
  node().SetActive(true);
}

void NoticeDialog::PlaceCloseButton() {
  platform::Node* actionButton = node().Find(kActionButton);
  platform::Node* closeButton = node().Find(kCloseButton);
  auto* action = actionButton ? actionButton->GetComponent<platform::RectTransform>() : nullptr;
  auto* close = closeButton ? closeButton->GetComponent<platform::RectTransform>() : nullptr;
  if (action == nullptr || close == nullptr) return;
  // Measured once, while the close button still stands at its authored place. With close at -150
  // and action at 150 the pair is {-150, 0}; measuring again after a move to 0 would give a wrong
  // midpoint of 75.
  if (!closeButtonX_) {
    const float closeX = close->anchoredPosition().x;
    closeButtonX_ = {closeX, (closeX + action->anchoredPosition().x) / 2.0f};
  }
  const platform::Vec2 at = close->anchoredPosition();
  close->SetAnchoredPosition({action_ ? closeButtonX_->first : closeButtonX_->second, at.y});
}

const std::string& NoticeDialog::text() const {
  // Static, so the returned reference stays valid when there is no label.
  static const std::string kNone;
  const platform::TextLabel* message = LabelAt(node(), kMessage);
  return message ? message->text : kNone;
}

void NoticeDialog::Close() { node().SetActive(false); }

void NoticeDialog::RunAction() {
  // The action is taken out and the notice hidden before it runs, so an action that calls Show
  // again keeps its new text and button on screen. A moved-from optional still holds a value,
  // hence the reset.
  std::optional<Action> action = std::move(action_);
  action_.reset();
  Close();
  if (action && action->run) action->run();
}

void NoticeDialog::LateUpdate() {
  if (engine().Service<platform::AppServices>().backKeyDown()) Close();
}

}  // namespace velmora
