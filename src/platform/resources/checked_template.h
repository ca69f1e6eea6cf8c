#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace velmora::platform {

class ComponentRegistry;
struct ComponentTypeInfo;
struct FieldInfo;

// A template or scene file checked against the component registry: everything the builder
// needs, looked up once. Field values stay JSON (they point into the parsed file) and are read by
// their field's reader at every build.
struct CheckedField {
  const FieldInfo* info = nullptr;
  const nlohmann::json* value = nullptr;
  std::string label;  // "Type.field", for messages
};

struct CheckedComponent {
  const ComponentTypeInfo* type = nullptr;
  std::optional<bool> enabled;
  std::vector<CheckedField> fields;
};

struct CheckedNode {
  std::string name = "Node";
  bool hasName = false;
  std::string path;  // within the file, names as written, for messages
  std::optional<bool> active;
  std::optional<int> layer;
  std::optional<Vec3> position;
  std::optional<Vec3> scale;
  std::optional<float> rotation;
  // For an instance of another template: its resource name and the name as written.
  std::string nestedTemplate;
  std::string nestedLabel;
  std::vector<CheckedComponent> components;
  std::vector<CheckedNode> children;
};

// A template file: the root node object `j` and its subtree. Problems go to `problems` as
// "FILE: node PATH: message".
CheckedNode CompileTemplate(const nlohmann::json& j, const std::string& file, const ComponentRegistry& registry,
                            std::vector<std::string>& problems);

// A scene file: {"nodes": [node, ...]}.
std::vector<CheckedNode> CompileScene(const nlohmann::json& j, const std::string& file, const ComponentRegistry& registry,
                                   std::vector<std::string>& problems);

}  // namespace velmora::platform
