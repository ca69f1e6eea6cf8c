/*
 * Turns the parsed JSON of templates and scenes into trees of NodeSpec, with component types and
 * fields already looked up in the registry. CompileNode and CompileScene wrap the caller's file
 * name, registry and problem list in a Compiler, whose Node method calls itself for the children.
 * Mistakes are added to the problem list as text and compiling goes on, so one run can report
 * several; a returned spec is only complete if nothing was added. Field values are not converted
 * here: each field entry gets the address of its value inside the JSON, so the JSON must stay
 * alive and unchanged while those entries are used.
 */
#include "platform/resources/template_spec.h"

#include <algorithm>
#include <iterator>

#include "platform/resources/template_library.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/layers.h"

namespace velmora::platform {
namespace {

// Bounds the recursion in Node. Scene roots are depth 0, so depths 0 to 128 compile, and a node at
// depth 129 is reported and returned without its children being visited.
constexpr int kMaxDepth = 128;

constexpr std::string_view kNodeKeys[] = {"name",  "active",   "layer",    "position",
                                          "scale", "rotation", "children", "components"};
// Keys allowed on a node that instantiates a template. "children" and "components" are left out,
// so giving them beside "template" is reported as an unknown key.
constexpr std::string_view kInstanceKeys[] = {"template", "name",  "active",  "layer",
                                              "position", "scale", "rotation"};

// N is deduced from the array, so a key list can grow or shrink without a count to keep in step.
template <std::size_t N>
bool Contains(const std::string_view (&keys)[N], std::string_view key) {
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// Holds the state shared by one compile run. It keeps references to the caller's objects, so it
// must not outlive the call that created it.
class Compiler {
 public:
  Compiler(const std::string& file, const ComponentRegistry& registry, std::vector<std::string>& problems)
      : file_(file), registry_(registry), problems_(problems) {}

  // Compiles one node and everything under it. It returns a spec even after an error, so a faulty
  // child still takes its place in the parent's list and its siblings keep their positions.
  NodeSpec Node(const nlohmann::json& j, const std::string& parentPath, int depth) {
    NodeSpec spec;
    if (!j.is_object()) {
      problems_.push_back(file_ + ": node under \"" + parentPath + "\": a node must be an object");
      return spec;
    }
    if (depth > kMaxDepth) {
      problems_.push_back(file_ + ": node under \"" + parentPath + "\": nested too deeply");
      return spec;
    }
    if (auto it = j.find("name"); it != j.end()) {
      if (it->is_string()) {
        spec.name = it->get<std::string>();
        spec.hasName = true;
      } else {
        problems_.push_back(file_ + ": node under \"" + parentPath + "\": \"name\" must be a string");
      }
    }
    // Set before the first call to Problem, which prints this path, and before the children
    // receive it as their parent path. A root named Menu gets "Menu", and its child Title gets
    // "Menu/Title".
    spec.path = parentPath.empty() ? spec.name : parentPath + "/" + spec.name;

    // The mere presence of the key decides. With "template": 5 the node is still checked against
    // the instance keys, is reported for the bad name, and returns with no children or components.
    const bool instance = j.contains("template");
    for (const auto& [key, value] : j.items()) {
      if (instance && !Contains(kInstanceKeys, key)) Problem(spec, "unknown key \"" + key + "\" beside \"template\"");
      if (!instance && !Contains(kNodeKeys, key)) Problem(spec, "unknown key \"" + key + "\"");
    }
    // Runs before the two kinds of node part ways, since both accept these keys.
    Common(j, spec);
    if (instance) {
      const auto& name = j["template"];
      if (name.is_string() && !name.get<std::string>().empty()) {
        spec.nestedTemplate = TemplateLibrary::TemplatePath(name.get<std::string>());
        // dump() gives the JSON form with its quotes, so the label reads "Door" in quotation
        // marks, while nestedTemplate holds the path made from the bare name.
        spec.nestedLabel = name.dump();
      } else {
        Problem(spec, "\"template\" must be a template name");
      }
      return spec;
    }
    if (auto it = j.find("components"); it != j.end()) Components(*it, spec);
    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) {
        Problem(spec, "\"children\" must be a list");
      } else {
        spec.children.reserve(it->size());
        for (const auto& child : *it) spec.children.push_back(Node(child, spec.path, depth + 1));
      }
    }
    return spec;
  }

 private:
  void Problem(const NodeSpec& spec, const std::string& message) {
    problems_.push_back(file_ + ": node \"" + spec.path + "\": " + message);
  }

  // Accepts two or three numbers and gives nothing for other input. With [2, 3] a position becomes
  // (2, 3, 0) and a scale becomes (2, 3, 1), because the callers pass the value that leaves z
  // neutral.
  static std::optional<Vec3> ReadVector(const nlohmann::json& j, float zDefault) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return std::nullopt;
    float v[3] = {0.0f, 0.0f, zDefault};
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return std::nullopt;
      v[i] = j[i].get<float>();
    }
    return Vec3(v[0], v[1], v[2]);
  }

  void Common(const nlohmann::json& j, NodeSpec& spec) {
    if (auto it = j.find("active"); it != j.end()) {
      if (it->is_boolean()) {
        spec.active = it->get<bool>();
      } else {
        Problem(spec, "\"active\" must be true or false");
      }
    }
    if (auto it = j.find("layer"); it != j.end()) {
      // Stays -1 unless one of the two tests below finds a layer. Values such as true or 1.5 pass
      // neither test, so they are reported along with their JSON text.
      int index = -1;
      if (it->is_string()) index = LayerFromName(it->get<std::string>());
      if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < kLayerCount) index = it->get<int>();
      if (index < 0) {
        Problem(spec, "unknown layer " + it->dump());
      } else {
        spec.layer = index;
      }
    }
    if (auto it = j.find("position"); it != j.end()) {
      spec.position = ReadVector(*it, 0.0f);
      if (!spec.position) Problem(spec, "\"position\" must be [x, y] or [x, y, z]");
    }
    if (auto it = j.find("scale"); it != j.end()) {
      spec.scale = ReadVector(*it, 1.0f);
      if (!spec.scale) Problem(spec, "\"scale\" must be [x, y] or [x, y, z]");
    }
    if (auto it = j.find("rotation"); it != j.end()) {
      if (it->is_number()) {
        spec.rotation = it->get<float>();
      } else {
        Problem(spec, "\"rotation\" must be a number of degrees");
      }
    }
  }

  void Components(const nlohmann::json& list, NodeSpec& spec) {
    if (!list.is_array()) {
      Problem(spec, "\"components\" must be a list");
      return;
    }
    for (const auto& entry : list) {
      // For an entry that is not an object, end() is only a filler. The conditions below are
      // ordered so that typeIt is dereferenced only when it points at a real member.
      auto typeIt = entry.is_object() ? entry.find("type") : entry.end();
      if (!entry.is_object() || typeIt == entry.end() || !typeIt->is_string()) {
        Problem(spec, "a component needs a \"type\" name");
        continue;
      }
      const std::string typeName = typeIt->get<std::string>();
      ComponentSpec component;
      component.type = registry_.Find(typeName);
      if (!component.type) {
        Problem(spec, "unknown component type \"" + typeName + "\"");
        continue;
      }
      for (const auto& [key, value] : entry.items()) {
        if (key == "type") continue;
        // "type" and "enabled" are consumed here, so a component field registered under either
        // name could not be set from JSON.
        if (key == "enabled") {
          if (value.is_boolean()) {
            component.enabled = value.get<bool>();
          } else {
            Problem(spec, typeName + ": \"enabled\" must be true or false");
          }
          continue;
        }
        const FieldInfo* field = component.type->FindField(key);
        if (!field) {
          Problem(spec, "unknown field \"" + key + "\" of " + typeName);
          continue;
        }
        // The field pointer leads into the type's own field list, which later registrations can
        // reallocate or clear; ComponentRegistry::version() shows when specs must be compiled
        // again. Entries follow the JSON object's key order, which nlohmann::json sorts by name,
        // and not the order written in the file.
        component.fields.push_back({field, &value, typeName + "." + key});
      }
      spec.components.push_back(std::move(component));
    }
  }

  const std::string& file_;
  const ComponentRegistry& registry_;
  std::vector<std::string>& problems_;
};

}  // namespace

// parentPath and depth let a caller that is already inside a tree continue its paths and its depth
// count.
NodeSpec CompileNode(const nlohmann::json& j, const std::string& file, const std::string& parentPath,
                     const ComponentRegistry& registry, std::vector<std::string>& problems, int depth) {
  return Compiler(file, registry, problems).Node(j, parentPath, depth);
}

std::vector<NodeSpec> CompileScene(const nlohmann::json& j, const std::string& file, const ComponentRegistry& registry,
                                   std::vector<std::string>& problems) {
  std::vector<NodeSpec> roots;
  // The contains test has to come first, because operator[] on a const JSON object requires the
  // key to exist.
  if (!j.is_object() || !j.contains("nodes") || !j["nodes"].is_array()) {
    problems.push_back(file + ": a scene is an object with a \"nodes\" list");
    return roots;
  }
  // Unknown top-level keys are reported, but the nodes are still compiled so that their problems
  // show up in the same run.
  for (const auto& [key, value] : j.items()) {
    if (key != "nodes") problems.push_back(file + ": unknown key \"" + key + "\"");
  }
  Compiler compiler(file, registry, problems);
  for (const auto& node : j["nodes"]) roots.push_back(compiler.Node(node, "", 0));
  return roots;
}

}  // namespace velmora::platform
