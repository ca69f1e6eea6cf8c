#pragma once

namespace velmora::platform {
class ComponentRegistry;
}

namespace velmora {

// Makes the hint dialog's components available to templates: SelectHintController
// (parentView, listParentView, detailParentView, buttonTemplate, messageDialog1, messageDialog2,
// backButton) and SelectHintButton (hintIndex).
void RegisterHintDialogComponents(platform::ComponentRegistry& registry);

}  // namespace velmora
