#pragma once

#include <string>

namespace velmora::platform {

// A scene-set field naming a node template to instantiate later, such as the entry of a list.
// Templates and scenes give it as a template name; the build checks that the template exists.
struct TemplateRef {
  std::string name;  // "Templates/NAME"; empty when not set

  bool IsSet() const { return !name.empty(); }
};

}  // namespace velmora::platform
