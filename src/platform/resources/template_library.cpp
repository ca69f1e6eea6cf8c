#include "platform/resources/template_library.h"

#include <algorithm>
#include <iterator>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/resources/resource_store.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_context.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"
#include "platform/storage/atomic_file.h"

namespace velmora::platform {
namespace {

constexpr std::string_view kTemplatePrefix = "Templates/";
constexpr std::string_view kScenePrefix = "Scenes/";
constexpr std::string_view kJsonExtension = ".json";
constexpr int kMaxDepth = 128;

constexpr std::string_view kNodeKeys[] = {"name",     "active", "layer",    "position",
                                         "scale",    "rotation", "children", "components"};
constexpr std::string_view kInstanceKeys[] = {"template", "name",  "active",  "layer",
                                             "position", "scale", "rotation"};
constexpr std::string_view kComponentKeys[] = {"type", "enabled"};

template <std::size_t N>
bool Contains(const std::string_view (&keys)[N], std::string_view key) {
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// The next "/"-separated segment of `path`, advancing it.
std::string_view NextSegment(std::string_view& path) {
  const std::size_t slash = path.find('/');
  std::string_view segment = path.substr(0, slash);
  path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  return segment;
}

}  // namespace

// One build: the problems found, the references waiting for the whole tree, and the templates
// being expanded (to refuse a template that contains itself).
class TemplateLibrary::Builder {
  // Where template-relative paths start: the root of the template being built, or the list of
  // top-level nodes while a scene file is built.
  struct Scope {
    Node* root = nullptr;
    bool scene = false;
  };

 public:
  explicit Builder(TemplateLibrary& library) : library_(library) {}

  std::vector<std::string> errors;

  std::unique_ptr<Node> BuildTemplate(const std::string& resourceName, int depth) {
    if (std::find(expanding_.begin(), expanding_.end(), resourceName) != expanding_.end()) {
      errors.push_back(resourceName + kJsonExtension.data() + ": the template contains itself");
      return nullptr;
    }
    const Document* doc = library_.Fetch(resourceName, errors);
    if (!doc) return nullptr;
    expanding_.push_back(resourceName);
    FieldContext ctx(library_.engine_, doc->file, errors, references_);
    std::unique_ptr<Node> root = BuildNode(doc->json, ctx, Scope{}, "", depth);
    expanding_.pop_back();
    return root;
  }

  // The top-level nodes of a scene file; references of the form "A/B" start at its roots.
  bool BuildScene(const Document& doc, std::vector<std::unique_ptr<Node>>& roots) {
    FieldContext ctx(library_.engine_, doc.file, errors, references_);
    if (!doc.json.is_object() || !doc.json.contains("nodes") || !doc.json["nodes"].is_array()) {
      errors.push_back(doc.file + ": a scene is an object with a \"nodes\" list");
      return false;
    }
    for (const auto& [key, value] : doc.json.items()) {
      if (key != "nodes") errors.push_back(doc.file + ": unknown key \"" + key + "\"");
    }
    for (const auto& nodeJson : doc.json["nodes"]) {
      if (auto root = BuildNode(nodeJson, ctx, Scope{nullptr, true}, "", 0)) {
        sceneRoots_.push_back(root.get());
        roots.push_back(std::move(root));
      }
    }
    return errors.empty();
  }

  // Fills every reference once the whole tree exists.
  void ResolveReferences() {
    for (const auto& ref : references_) {
      Node* target = Walk(ref);
      if (!target) {
        errors.push_back(ref.where + ": no node at path \"" + ref.path + "\"");
        continue;
      }
      const std::string problem = ref.assign(target);
      if (!problem.empty()) errors.push_back(ref.where + ": \"" + ref.path + "\": " + problem);
    }
    references_.clear();
  }

 private:
  Node* Walk(const FieldContext::PendingReference& ref) const {
    std::string_view path = ref.path;
    const bool relative = path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
    Node* current = relative ? ref.from : ref.templateRoot;
    if (!relative) {
      while (path.starts_with('/')) path.remove_prefix(1);
      if (!current) {
        // A scene: the first segment names a top-level node.
        const std::string_view first = NextSegment(path);
        for (Node* root : sceneRoots_) {
          if (root->name() == first) {
            current = root;
            break;
          }
        }
        if (!current) return nullptr;
      }
    }
    while (current && !path.empty()) {
      const std::string_view segment = NextSegment(path);
      if (segment.empty() || segment == ".") continue;
      current = segment == ".." ? current->parent() : current->Find(segment);
    }
    return current;
  }

  void Problem(const FieldContext& ctx, const std::string& nodePath, const std::string& message) {
    errors.push_back(ctx.file() + ": node \"" + nodePath + "\": " + message);
  }

  bool ReadFloats(const nlohmann::json& j, float* out, std::size_t count) {
    if (!j.is_array() || j.size() < 2 || j.size() > count) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return false;
      out[i] = j[i].get<float>();
    }
    return true;
  }

  // name, active, layer and placement; shared by plain nodes and template instances.
  void ApplyCommon(const nlohmann::json& j, Node& node, const FieldContext& ctx, const std::string& nodePath) {
    if (j.contains("active")) {
      if (j["active"].is_boolean()) {
        node.SetActive(j["active"].get<bool>());
      } else {
        Problem(ctx, nodePath, "\"active\" must be true or false");
      }
    }
    if (j.contains("layer")) {
      const auto& layer = j["layer"];
      int index = -1;
      if (layer.is_string()) index = LayerFromName(layer.get<std::string>());
      if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < kLayerCount) index = layer.get<int>();
      if (index < 0) {
        Problem(ctx, nodePath, "unknown layer " + layer.dump());
      } else {
        node.SetLayer(index);
      }
    }
    if (j.contains("position")) {
      float v[3] = {0.0f, 0.0f, 0.0f};
      if (ReadFloats(j["position"], v, 3)) {
        node.localPosition = {v[0], v[1], v[2]};
      } else {
        Problem(ctx, nodePath, "\"position\" must be [x, y] or [x, y, z]");
      }
    }
    if (j.contains("scale")) {
      float v[3] = {1.0f, 1.0f, 1.0f};
      if (ReadFloats(j["scale"], v, 3)) {
        node.localScale = {v[0], v[1], v[2]};
      } else {
        Problem(ctx, nodePath, "\"scale\" must be [x, y] or [x, y, z]");
      }
    }
    if (j.contains("rotation")) {
      if (j["rotation"].is_number()) {
        node.localRotation = j["rotation"].get<float>();
      } else {
        Problem(ctx, nodePath, "\"rotation\" must be a number of degrees");
      }
    }
  }

  void BuildComponents(const nlohmann::json& list, Node& node, FieldContext& ctx, Scope scope,
                       const std::string& nodePath) {
    if (!list.is_array()) {
      Problem(ctx, nodePath, "\"components\" must be a list");
      return;
    }
    const ComponentRegistry& registry = library_.engine_.registry();
    for (const auto& entry : list) {
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        Problem(ctx, nodePath, "a component needs a \"type\" name");
        continue;
      }
      const std::string typeName = entry["type"].get<std::string>();
      const ComponentTypeInfo* type = registry.Find(typeName);
      if (!type) {
        Problem(ctx, nodePath, "unknown component type \"" + typeName + "\"");
        continue;
      }
      Component* component = node.AttachComponent(type->create());
      if (entry.contains("enabled")) {
        if (entry["enabled"].is_boolean()) {
          component->SetEnabled(entry["enabled"].get<bool>());
        } else {
          Problem(ctx, nodePath, typeName + ": \"enabled\" must be true or false");
        }
      }
      for (const auto& [key, value] : entry.items()) {
        if (Contains(kComponentKeys, key)) continue;
        const FieldInfo* field = type->FindField(key);
        if (!field) {
          Problem(ctx, nodePath, "unknown field \"" + key + "\" of " + typeName);
          continue;
        }
        ctx.Enter(node, scope.root, nodePath);
        ctx.SetField(typeName + "." + key);
        field->read(*component, value, ctx);
        ctx.SetField("");
      }
    }
  }

  std::unique_ptr<Node> BuildNode(const nlohmann::json& j, FieldContext& ctx, Scope scope,
                                  const std::string& parentPath, int depth) {
    if (!j.is_object()) {
      errors.push_back(ctx.file() + ": node under \"" + parentPath + "\": a node must be an object");
      return nullptr;
    }
    if (depth > kMaxDepth) {
      errors.push_back(ctx.file() + ": node under \"" + parentPath + "\": nested too deeply");
      return nullptr;
    }
    std::string name = "Node";
    if (j.contains("name")) {
      if (j["name"].is_string()) {
        name = j["name"].get<std::string>();
      } else {
        errors.push_back(ctx.file() + ": node under \"" + parentPath + "\": \"name\" must be a string");
      }
    }
    const std::string nodePath = parentPath.empty() ? name : parentPath + "/" + name;

    std::unique_ptr<Node> node;
    if (j.contains("template")) {
      for (const auto& [key, value] : j.items()) {
        if (!Contains(kInstanceKeys, key)) Problem(ctx, nodePath, "unknown key \"" + key + "\" beside \"template\"");
      }
      if (!j["template"].is_string()) {
        Problem(ctx, nodePath, "\"template\" must be a template name");
        return nullptr;
      }
      node = BuildTemplate(TemplatePath(j["template"].get<std::string>()), depth + 1);
      if (!node) {
        Problem(ctx, nodePath, "template " + j["template"].dump() + " could not be built");
        return nullptr;
      }
      if (j.contains("name")) node->SetName(name);
    } else {
      for (const auto& [key, value] : j.items()) {
        if (!Contains(kNodeKeys, key)) Problem(ctx, nodePath, "unknown key \"" + key + "\"");
      }
      node = Node::CreateDetached(library_.engine_, name);
    }
    ApplyCommon(j, *node, ctx, nodePath);

    if (!scope.root && !scope.scene) scope.root = node.get();
    if (j.contains("components") && !j.contains("template")) BuildComponents(j["components"], *node, ctx, scope, nodePath);
    if (j.contains("children") && !j.contains("template")) {
      if (!j["children"].is_array()) {
        Problem(ctx, nodePath, "\"children\" must be a list");
      } else {
        for (const auto& childJson : j["children"]) {
          if (auto child = BuildNode(childJson, ctx, scope, nodePath, depth + 1)) node->AdoptChild(std::move(child));
        }
      }
    }
    return node;
  }

  TemplateLibrary& library_;
  std::vector<FieldContext::PendingReference> references_;
  std::vector<std::string> expanding_;
  std::vector<Node*> sceneRoots_;
};

TemplateLibrary::TemplateLibrary(Engine& engine, ResourceStore& store) : engine_(engine), store_(store) {}
TemplateLibrary::~TemplateLibrary() = default;

std::string TemplateLibrary::TemplatePath(std::string_view name) {
  if (name.starts_with(kTemplatePrefix)) return std::string(name);
  return std::string(kTemplatePrefix) + std::string(name);
}

const TemplateLibrary::Document* TemplateLibrary::Fetch(const std::string& resourceName,
                                                        std::vector<std::string>& errors) {
  if (auto it = documents_.find(resourceName); it != documents_.end()) return it->second.get();
  const std::string file = resourceName + std::string(kJsonExtension);
  const auto path = store_.Resolve(resourceName, {kJsonExtension});
  if (!path) {
    errors.push_back(file + ": not found under the content root");
    return nullptr;
  }
  const auto text = ReadWholeFile(*path);
  if (!text) {
    errors.push_back(file + ": could not be read");
    return nullptr;
  }
  auto doc = std::make_unique<Document>();
  doc->file = file;
  try {
    doc->json = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    errors.push_back(file + ": not valid JSON: " + e.what());
    return nullptr;
  }
  const Document* raw = doc.get();
  documents_.emplace(resourceName, std::move(doc));
  return raw;
}

std::unique_ptr<Node> TemplateLibrary::BuildDetached(std::string_view name, std::vector<std::string>& errors) {
  Builder builder(*this);
  std::unique_ptr<Node> root = builder.BuildTemplate(TemplatePath(name), 0);
  if (root) builder.ResolveReferences();
  errors.insert(errors.end(), builder.errors.begin(), builder.errors.end());
  if (!errors.empty()) return nullptr;
  return root;
}

Node* TemplateLibrary::Instantiate(std::string_view name, Node* parent) {
  std::vector<std::string> errors;
  std::unique_ptr<Node> root = BuildDetached(name, errors);
  if (!root) {
    for (const std::string& error : errors) LogError(error);
    LogError("Template \"" + TemplatePath(name) + "\" not instantiated");
    return nullptr;
  }
  if (parent) return parent->AdoptChild(std::move(root));
  return engine_.activeScene().AdoptRoot(std::move(root));
}

bool TemplateLibrary::BuildScene(std::string_view name, std::vector<std::unique_ptr<Node>>& roots) {
  std::vector<std::string> errors;
  const std::string resourceName = std::string(kScenePrefix) + std::string(name);
  Builder builder(*this);
  if (const Document* doc = Fetch(resourceName, errors)) {
    builder.BuildScene(*doc, roots);
    builder.ResolveReferences();
  }
  errors.insert(errors.end(), builder.errors.begin(), builder.errors.end());
  if (errors.empty()) return true;
  for (const std::string& error : errors) LogError(error);
  LogError("Scene \"" + std::string(name) + "\" not loaded");
  roots.clear();
  return false;
}

std::vector<std::string> TemplateLibrary::Validate(std::string_view name) {
  std::vector<std::string> errors;
  BuildDetached(name, errors);
  return errors;
}

}  // namespace velmora::platform
