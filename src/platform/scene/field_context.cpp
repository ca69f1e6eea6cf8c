#include "platform/scene/field_context.h"

namespace velmora::platform {

std::string FieldContext::Where() const {
  std::string where = file_ + ": node \"" + nodePath_ + "\"";
  if (!field_.empty()) where += ": field \"" + field_ + "\"";
  return where;
}

void FieldContext::Error(const std::string& message) { errors_.push_back(Where() + ": " + message); }

void FieldContext::ResolveLater(std::string path, Assign assign) {
  if (path.empty()) return;
  references_.push_back({node_, templateRoot_, std::move(path), Where(), std::move(assign)});
}

}  // namespace velmora::platform
