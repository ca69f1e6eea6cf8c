/*
 * Stores the component types and answers lookups by name and by C++ class. types_ owns each entry
 * on the heap, so the pointers in both maps survive growth of the vector. Every registration
 * raises version_, which tells holders of compiled specs to look things up again.
 */
#include "platform/scene/component_registry.h"

#include "platform/core/log.h"

namespace velmora::platform {

const FieldInfo* ComponentTypeInfo::FindField(std::string_view fieldName) const {
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return nullptr;
}

ComponentTypeInfo& ComponentRegistry::Add(std::string name, std::type_index type,
                                          std::function<std::unique_ptr<Component>()> create) {
  ++version_;
  // A known name reuses its entry, so ComponentTypeInfo pointers stay valid, but the fields are
  // cleared and the builder must add them again. The old class is dropped from byType_ first;
  // otherwise it would still resolve to this name.
  if (auto it = byName_.find(name); it != byName_.end()) {
    ComponentTypeInfo& existing = *it->second;
    if (existing.type != type) LogWarning("Component type \"" + name + "\" registered again for another class");
    byType_.erase(existing.type);
    existing.type = type;
    existing.create = std::move(create);
    existing.fields.clear();
    byType_[type] = &existing;
    return existing;
  }
  auto info = std::make_unique<ComponentTypeInfo>();
  info->name = name;
  info->type = type;
  info->create = std::move(create);
  ComponentTypeInfo& ref = *info;
  types_.push_back(std::move(info));
  // The name is moved only here, after the entry has taken its own copy.
  byName_[std::move(name)] = &ref;
  byType_[type] = &ref;
  return ref;
}

bool ComponentRegistry::NameLayer(int layer, std::string_view name) {
  const bool named = layers_.Name(layer, name);
  // A refused name changes nothing, so cached templates need no new check.
  if (named) ++version_;
  return named;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

std::string_view ComponentRegistry::NameOf(const Component& component) const {
  // typeid on a polymorphic reference gives the exact runtime class, so an unregistered subclass
  // is not reported under its base's name.
  return NameOfType(std::type_index(typeid(component)));
}

std::string_view ComponentRegistry::NameOfType(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? std::string_view("(unregistered)") : std::string_view(it->second->name);
}

}  // namespace velmora::platform
