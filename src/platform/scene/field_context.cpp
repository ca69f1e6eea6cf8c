/*
 * Gives field readers their position, as file, node and field, and turns it into message prefixes,
 * deferred node references and asset lookups. Errors, missing assets and references are appended
 * to lists owned by the caller.
 */
#include "platform/scene/field_context.h"

#include "platform/engine/engine.h"
#include "platform/resources/template_library.h"

namespace velmora::platform {
namespace {

std::string Describe(std::string_view file, std::string_view nodePath, std::string_view field) {
  std::string where = std::string(file) + ": node \"" + std::string(nodePath) + "\"";
  if (!field.empty()) where += ": field \"" + std::string(field) + "\"";
  return where;
}

}  // namespace

std::string FieldContext::PendingReference::Where() const { return Describe(file, nodePath, field); }

std::string FieldContext::Where() const { return Describe(file_, nodePath_, field_); }

void FieldContext::Error(const std::string& message) { errors_.push_back(Where() + ": " + message); }

void FieldContext::MissingAsset(const std::string& message) { missingAssets_.push_back(Where() + ": " + message); }

// The current node, template root and field are captured with the path here, because later Enter
// and SetField calls overwrite them before the reference is resolved.
void FieldContext::ResolveLater(std::string path, Assign assign) {
  if (path.empty()) return;
  references_.push_back({node_, templateRoot_, std::move(path), file_, nodePath_, field_, std::move(assign)});
}

std::shared_ptr<void> FieldContext::LoadAssetErased(std::type_index type, std::string_view name) const {
  return engine_.resources().LoadErased(type, name);
}

// Checks that the template's path resolves with a .json extension, without loading the asset.
bool FieldContext::TemplateExists(std::string_view name) const {
  return engine_.resources().Resolve(TemplateLibrary::TemplatePath(name), {".json"}).has_value();
}

}  // namespace velmora::platform
