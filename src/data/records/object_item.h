#pragma once

#include <string>

namespace velmora {

// A row of "Text/objects": the remark about a touchable object.
struct ObjectItem {
  std::string objectId;
  std::string objectDescriptionJP;
  std::string objectDescriptionEN;
  // Picture that replaces the object's once its room object key is set; empty hides it instead.
  std::string objectRelationalId;

  bool operator==(const ObjectItem&) const = default;
};

}  // namespace velmora
