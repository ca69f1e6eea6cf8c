#include "platform/scene/field_context.h"

#include "platform/engine/engine.h"
#include "platform/resources/template_library.h"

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

std::shared_ptr<void> FieldContext::LoadAssetErased(std::type_index type, std::string_view name) const {
  return engine_.resources().LoadErased(type, name);
}

bool FieldContext::TemplateExists(std::string_view name) const {
  return engine_.resources().Resolve(TemplateLibrary::TemplatePath(name), {".json"}).has_value();
}

}  // namespace velmora::platform
