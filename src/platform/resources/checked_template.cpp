/*
 * Checks the JSON of templates and scenes once and turns it into CheckedNode trees.
 * CompileTemplate and CompileScene hand each root to a Compiler, whose Node method calls itself
 * for children and uses Common and Components for the rest. Mistakes do not stop the work: each
 * adds a message to the caller's problems list and the bad part is left out, so one run reports
 * many. A returned tree may thus be incomplete, and the list tells whether it is. Checked fields
 * point into the JSON, which must outlive the tree.
 */
#include "platform/resources/checked_template.h"

#include <algorithm>
#include <iterator>

#include "platform/resources/template_library.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_codec.h"

namespace velmora::platform {
namespace {

// Bounds the recursion in Node and so its use of the stack. Roots have depth 0, so a node at depth
// 128 still passes.
constexpr int kMaxDepth = 128;

constexpr std::string_view kNodeKeys[] = {"name",  "active",   "layer",    "position",
                                          "scale", "rotation", "children", "components"};
// A node made from a template may change these keys only; "children" or "components" beside
// "template" is reported as unknown.
constexpr std::string_view kInstanceKeys[] = {"template", "name",  "active",  "layer",
                                              "position", "scale", "rotation"};

template <std::size_t N>
bool Contains(const std::string_view (&keys)[N], std::string_view key) {
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// Carries the file name for messages, the registry and the problems list. All three are
// references, so it must not outlive the call that made it.
class Compiler {
 public:
  Compiler(const std::string& file, const ComponentRegistry& registry, std::vector<std::string>& problems)
      : file_(file), registry_(registry), problems_(problems) {}

  CheckedNode Node(const nlohmann::json& j, const std::string& parentPath, int depth) {
    CheckedNode node;
    if (!j.is_object()) {
      // The messages up to the name check quote the parent's path, because this node's own path is
      // not known yet.
      problems_.push_back(file_ + ": node under \"" + parentPath + "\": a node must be an object");
      return node;
    }
    if (depth > kMaxDepth) {
      problems_.push_back(file_ + ": node under \"" + parentPath + "\": nested too deeply");
      return node;
    }
    if (auto it = j.find("name"); it != j.end()) {
      if (it->is_string()) {
        node.name = it->get<std::string>();
        node.hasName = true;
      } else {
        problems_.push_back(file_ + ": node under \"" + parentPath + "\": \"name\" must be a string");
      }
    }
    // Set before any call to Problem, which quotes it. A child "Play" of the root "Menu" gets
    // "Menu/Play".
    node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;

    const bool instance = j.contains("template");
    // Reporting unknown keys brings a misspelt one to light instead of silently leaving a default
    // in place.
    for (const auto& [key, value] : j.items()) {
      if (instance && !Contains(kInstanceKeys, key)) Problem(node, "unknown key \"" + key + "\" beside \"template\"");
      if (!instance && !Contains(kNodeKeys, key)) Problem(node, "unknown key \"" + key + "\"");
    }
    Common(j, node);
    if (instance) {
      const auto& name = j["template"];
      if (name.is_string() && !name.get<std::string>().empty()) {
        // Only the path is noted and the other template is not compiled here, so templates that
        // name each other cause no endless recursion at this point.
        node.nestedTemplate = TemplateLibrary::TemplatePath(name.get<std::string>());
        // The dumped form keeps the JSON quotes around the name.
        node.nestedLabel = name.dump();
      } else {
        Problem(node, "\"template\" must be a template name");
      }
      return node;
    }
    if (auto it = j.find("components"); it != j.end()) Components(*it, node);
    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) {
        Problem(node, "\"children\" must be a list");
      } else {
        node.children.reserve(it->size());
        // Children are compiled even when this node had problems, so theirs show up in the same
        // run.
        for (const auto& child : *it) node.children.push_back(Node(child, node.path, depth + 1));
      }
    }
    return node;
  }

 private:
  void Problem(const CheckedNode& node, const std::string& message) {
    problems_.push_back(file_ + ": node \"" + node.path + "\": " + message);
  }

  // Takes two or three numbers, with zDefault for a missing third: the scale [2, 3] becomes (2, 3,
  // 1), where a 0 would flatten the node. Anything else gives nothing, and the caller reports it.
  static std::optional<Vec3> ReadVector(const nlohmann::json& j, float zDefault) {
    float v[3] = {0.0f, 0.0f, zDefault};
    if (!ReadFloats(j, v, 2, 3)) return std::nullopt;
    return Vec3(v[0], v[1], v[2]);
  }

  // Reads the keys that plain nodes and template instances share. A value of the wrong kind is
  // reported and not applied.
  void Common(const nlohmann::json& j, CheckedNode& node) {
    if (auto it = j.find("active"); it != j.end()) {
      if (it->is_boolean()) {
        node.active = it->get<bool>();
      } else {
        Problem(node, "\"active\" must be true or false");
      }
    }
    if (auto it = j.find("layer"); it != j.end()) {
      // Stays -1 unless a known name or a number from 0 to kLayerCount - 1 is found; node.layer is
      // then left untouched.
      int index = -1;
      if (it->is_string()) index = registry_.layers().FromName(it->get<std::string>());
      if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < kLayerCount) index = it->get<int>();
      if (index < 0) {
        Problem(node, "unknown layer " + it->dump());
      } else {
        node.layer = index;
      }
    }
    if (auto it = j.find("position"); it != j.end()) {
      node.position = ReadVector(*it, 0.0f);
      if (!node.position) Problem(node, "\"position\" must be [x, y] or [x, y, z]");
    }
    if (auto it = j.find("scale"); it != j.end()) {
      node.scale = ReadVector(*it, 1.0f);
      if (!node.scale) Problem(node, "\"scale\" must be [x, y] or [x, y, z]");
    }
    if (auto it = j.find("rotation"); it != j.end()) {
      if (it->is_number()) {
        node.rotation = it->get<float>();
      } else {
        Problem(node, "\"rotation\" must be a number of degrees");
      }
    }
  }

  void Components(const nlohmann::json& list, CheckedNode& node) {
    if (!list.is_array()) {
      Problem(node, "\"components\" must be a list");
      return;
    }
    for (const auto& entry : list) {
      auto typeIt = entry.is_object() ? entry.find("type") : entry.end();
      // The order of the tests matters: typeIt may be followed only once the entry is an object
      // that has the key.
      if (!entry.is_object() || typeIt == entry.end() || !typeIt->is_string()) {
        Problem(node, "a component needs a \"type\" name");
        continue;
      }
      const std::string typeName = typeIt->get<std::string>();
      CheckedComponent component;
      // Without a type there is nothing to check the field names against, so the whole component
      // is dropped.
      component.type = registry_.Find(typeName);
      if (!component.type) {
        Problem(node, "unknown component type \"" + typeName + "\"");
        continue;
      }
      for (const auto& [key, value] : entry.items()) {
        // "type" and "enabled" are handled before the lookup, so a component field with either
        // name could not be set from a file.
        if (key == "type") continue;
        if (key == "enabled") {
          if (value.is_boolean()) {
            component.enabled = value.get<bool>();
          } else {
            Problem(node, typeName + ": \"enabled\" must be true or false");
          }
          continue;
        }
        const FieldInfo* field = component.type->FindField(key);
        if (!field) {
          Problem(node, "unknown field \"" + key + "\" of " + typeName);
          continue;
        }
        // The value is kept as a pointer into the document and not decoded here. The text beside
        // it, in the form TYPE.key, names the field.
        component.fields.push_back({field, &value, typeName + "." + key});
      }
      // A component with some bad fields is still added, with the fields that were found.
      node.components.push_back(std::move(component));
    }
  }

  const std::string& file_;
  const ComponentRegistry& registry_;
  std::vector<std::string>& problems_;
};

}  // namespace

// The root starts with an empty parent path, so its own path is just its name.
CheckedNode CompileTemplate(const nlohmann::json& j, const std::string& file, const ComponentRegistry& registry,
                            std::vector<std::string>& problems) {
  return Compiler(file, registry, problems).Node(j, "", 0);
}

std::vector<CheckedNode> CompileScene(const nlohmann::json& j, const std::string& file, const ComponentRegistry& registry,
                                   std::vector<std::string>& problems) {
  std::vector<CheckedNode> roots;
  // Without a list of nodes there is nothing to go through, so this problem alone ends the work
  // early.
  if (!j.is_object() || !j.contains("nodes") || !j["nodes"].is_array()) {
    problems.push_back(file + ": a scene is an object with a \"nodes\" list");
    return roots;
  }
  for (const auto& [key, value] : j.items()) {
    if (key != "nodes") problems.push_back(file + ": unknown key \"" + key + "\"");
  }
  // One Compiler serves all roots, and their problems gather in the same list in file order.
  Compiler compiler(file, registry, problems);
  for (const auto& node : j["nodes"]) roots.push_back(compiler.Node(node, "", 0));
  return roots;
}

}  // namespace velmora::platform
