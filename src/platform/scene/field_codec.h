#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/resources/template_ref.h"
#include "platform/scene/field_context.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace velmora::platform {

// Reads a JSON list of minCount to maxCount numbers into out, in order; slots past the list's
// length keep what they held. False for anything else (out may then be partly written).
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount);

// How each kind of scene-set field is read from JSON. Read returns false after reporting the
// error through the context; the field then keeps its default.
template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static constexpr const char* kKind = "bool";
  static bool Read(const nlohmann::json& j, bool& out, FieldContext& ctx);
};
template <>
struct FieldCodec<int> {
  static constexpr const char* kKind = "int";
  static bool Read(const nlohmann::json& j, int& out, FieldContext& ctx);
};
template <>
struct FieldCodec<float> {
  static constexpr const char* kKind = "float";
  static bool Read(const nlohmann::json& j, float& out, FieldContext& ctx);
};
template <>
struct FieldCodec<std::string> {
  static constexpr const char* kKind = "string";
  static bool Read(const nlohmann::json& j, std::string& out, FieldContext& ctx);
};
template <>
struct FieldCodec<Vec2> {
  static constexpr const char* kKind = "Vec2";
  static bool Read(const nlohmann::json& j, Vec2& out, FieldContext& ctx);
};
template <>
struct FieldCodec<Vec3> {
  static constexpr const char* kKind = "Vec3";
  static bool Read(const nlohmann::json& j, Vec3& out, FieldContext& ctx);
};
template <>
struct FieldCodec<Color> {
  static constexpr const char* kKind = "Color";
  static bool Read(const nlohmann::json& j, Color& out, FieldContext& ctx);
};

template <>
struct FieldCodec<TemplateRef> {
  static constexpr const char* kKind = "template";
  static bool Read(const nlohmann::json& j, TemplateRef& out, FieldContext& ctx);
};

// An asset of the resource store by name ("Sprite/atlas_items"), loaded while the template is
// built; null leaves it unset, and so does an asset that cannot be loaded (a missing asset, not
// an error: the template still builds).
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static constexpr const char* kKind = "asset";
  static bool Read(const nlohmann::json& j, std::shared_ptr<T>& out, FieldContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    if (!j.is_string()) {
      ctx.Error("expected an asset name or null");
      return false;
    }
    out = ctx.LoadAsset<T>(j.get<std::string>());
    if (!out) ctx.MissingAsset("asset \"" + j.get<std::string>() + "\" could not be loaded; the field stays empty");
    return true;
  }
};

// Reads a node reference: a path string or null.
bool ReadReferencePath(const nlohmann::json& j, std::string& path, FieldContext& ctx);

template <>
struct FieldCodec<Ref<Node>> {
  static constexpr const char* kKind = "node reference";
  static bool Read(const nlohmann::json& j, Ref<Node>& out, FieldContext& ctx) {
    std::string path;
    if (!ReadReferencePath(j, path, ctx)) return false;
    out.Reset();
    ctx.ResolveLater(std::move(path), [&out](Node* node) {
      out = Ref<Node>(node);
      return std::string();
    });
    return true;
  }
};

// A reference to a component: the path of its node; the node's first component of type C.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static constexpr const char* kKind = "component reference";
  static bool Read(const nlohmann::json& j, Ref<C>& out, FieldContext& ctx) {
    std::string path;
    if (!ReadReferencePath(j, path, ctx)) return false;
    out.Reset();
    ctx.ResolveLater(std::move(path), [&out](Node* node) {
      C* component = node->GetComponent<C>();
      if (!component) return std::string("the node has no component of the wanted type");
      out = Ref<C>(component);
      return std::string();
    });
    return true;
  }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static constexpr const char* kKind = "list";
  static bool Read(const nlohmann::json& j, std::vector<E>& out, FieldContext& ctx) {
    if (!j.is_array()) {
      ctx.Error(std::string("expected a list of ") + FieldCodec<E>::kKind);
      return false;
    }
    // Read in place: deferred references hold the addresses of the elements.
    out.assign(j.size(), E{});
    for (std::size_t i = 0; i < j.size(); ++i) {
      if constexpr (std::is_same_v<E, bool>) {
        bool value = false;
        if (!FieldCodec<bool>::Read(j[i], value, ctx)) return false;
        out[i] = value;
      } else if (!FieldCodec<E>::Read(j[i], out[i], ctx)) {
        return false;
      }
    }
    return true;
  }
};

}  // namespace velmora::platform
