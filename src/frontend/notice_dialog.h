#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <string>

#include "platform/scene/component.h"

namespace velmora::platform {
class Engine;
}

namespace velmora {

// A small message over everything else on screen, for what the game has to tell the player
// about the world outside it: a page or a mail that could not be opened, where the files of a
// share were left. Each scene makes its own from "Templates/NoticeDialog" the first time one is
// needed, so no scene has to carry it. Its close button, or the back key, hides it; an action,
// when given, adds a second button that runs it and hides the notice.
//
// Template: the root carries this component and its own canvas over every other; the text goes
// into "Container/MessageBlock/Message", the buttons are "Container/ActionButton" and
// "Container/CloseButton", each with a "Label".
class NoticeDialog : public platform::Component {
 public:
  static constexpr const char* kTemplate = "NoticeDialog";

  struct Action {
    std::string label;
    std::function<void()> run;
  };

  NoticeDialog();

  // Shows `text` on the notice of the active scene; nullptr (logged) when the template is
  // missing.
  static NoticeDialog* Show(platform::Engine& engine, const std::string& text, std::optional<Action> action = {});
  // The notice of the active scene while it is shown; else nullptr.
  static NoticeDialog* Shown(platform::Engine& engine);

  const std::string& text() const;
  void Close();
  void RunAction();

 protected:
  // The back key closes the notice after every Update of the frame has seen it open, so a
  // screen's own back key handling can leave it to the notice.
  void LateUpdate() override;

 private:
  void Present(const std::string& text, std::optional<Action> action);
  // Alone, the close button stands midway between its place and the action button's.
  void PlaceCloseButton();

  std::optional<Action> action_;
  // The close button's authored x, and the x midway between the two buttons.
  std::optional<std::pair<float, float>> closeButtonX_;
};

}  // namespace velmora
