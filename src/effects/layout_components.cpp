/*
 * Registers the two layout components under the names that scenes use, and binds the canvas and
 * panel fields of SetCanvasBounds to its members.
 */
#include "effects/layout_components.h"

#include "effects/safe_area_bounds.h"
#include "effects/set_canvas_bounds.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_codec.h"

namespace velmora {

void RegisterLayoutComponents(platform::ComponentRegistry& registry) {
  registry.Register<SafeAreaBounds>("SafeAreaBounds");
  registry.Register<SetCanvasBounds>("SetCanvasBounds")
      .Field("canvas", &SetCanvasBounds::canvas)
      .Field("panel", &SetCanvasBounds::panel);
}

}  // namespace velmora
