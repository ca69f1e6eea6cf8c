/*
 * Binds the hint dialog's two component types and their fields to the names by which templates
 * refer to them. The strings are the link to the templates, so a member can be renamed in C++ as
 * long as its string stays the same.
 */
#include "hints_story/hint_dialog/register_hint_dialog.h"

#include "hints_story/hint_dialog/select_hint_button.h"
#include "hints_story/hint_dialog/select_hint_controller.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_codec.h"

namespace velmora {

void RegisterHintDialogComponents(platform::ComponentRegistry& registry) {
  registry.Register<SelectHintController>("SelectHintController")
      .Field("parentView", &SelectHintController::parentView)
      .Field("listParentView", &SelectHintController::listParentView)
      .Field("detailParentView", &SelectHintController::detailParentView)
      .Field("buttonTemplate", &SelectHintController::buttonTemplate)
      .Field("messageDialog1", &SelectHintController::messageDialog1)
      .Field("messageDialog2", &SelectHintController::messageDialog2)
      .Field("backButton", &SelectHintController::backButton);
  // For entries of the hint list, the controller's BuildList overwrites this value with the
  // record's position.
  registry.Register<SelectHintButton>("SelectHintButton").Field("hintIndex", &SelectHintButton::hintIndex);
}

}  // namespace velmora
