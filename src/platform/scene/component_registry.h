#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/field_context.h"
#include "platform/scene/layers.h"

namespace velmora::platform {

// One scene-set field of a component type.
struct FieldInfo {
  std::string name;
  std::string kind;  // for messages: "int", "node reference", "custom" ...
  std::function<bool(Component&, const nlohmann::json&, FieldContext&)> read;
};

// A component type that templates and scenes may name.
struct ComponentTypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;

  const FieldInfo* FindField(std::string_view fieldName) const;
};

template <class T>
class ComponentTypeBuilder {
 public:
  ComponentTypeBuilder(ComponentTypeInfo& info, int& registryVersion) : info_(&info), version_(&registryVersion) {}

  // A field read with the codec of its member type (bool, int, float, string, Vec2, Vec3,
  // Color, Ref<Node>, Ref<SomeComponent> and lists of those).
  template <class M>
  ComponentTypeBuilder& Field(std::string name, M T::*member) {
    ++*version_;
    info_->fields.push_back(
        {std::move(name), FieldCodec<M>::kKind,
         [member](Component& c, const nlohmann::json& j, FieldContext& ctx) {
           return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
         }});
    return *this;
  }

  // A field with its own reader; it reports problems with ctx.Error.
  ComponentTypeBuilder& FieldFn(std::string name,
                                std::function<void(T&, const nlohmann::json&, FieldContext&)> fn) {
    ++*version_;
    info_->fields.push_back(
        {std::move(name), "custom",
         [fn = std::move(fn)](Component& c, const nlohmann::json& j, FieldContext& ctx) {
           fn(static_cast<T&>(c), j, ctx);
           return true;
         }});
    return *this;
  }

 private:
  ComponentTypeInfo* info_;
  int* version_;
};

// What templates and scenes may name: the component types they can create, with their fields,
// and the layers.
class ComponentRegistry {
 public:
  template <class T>
  ComponentTypeBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentTypeInfo& info = Add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
    return ComponentTypeBuilder<T>(info, version_);
  }

  const ComponentTypeInfo* Find(std::string_view name) const;
  // The registered name of the component's type, or "(unregistered)".
  std::string_view NameOf(const Component& component) const;
  std::string_view NameOfType(std::type_index type) const;

  // Names a layer (LayerNames::Name). Name layers before building templates that use them; a
  // template checked earlier is checked again, as after any registration.
  bool NameLayer(int layer, std::string_view name);
  const LayerNames& layers() const { return layers_; }

  // Changes whenever a type, field or layer name is registered; cached templates then look their
  // types, fields and layers up again.
  int version() const { return version_; }

 private:
  ComponentTypeInfo& Add(std::string name, std::type_index type,
                         std::function<std::unique_ptr<Component>()> create);

  std::vector<std::unique_ptr<ComponentTypeInfo>> types_;
  std::unordered_map<std::string, ComponentTypeInfo*> byName_;
  std::unordered_map<std::type_index, ComponentTypeInfo*> byType_;
  LayerNames layers_;
  int version_ = 0;
};

}  // namespace velmora::platform
