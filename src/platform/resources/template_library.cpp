/*
 * Builds node trees from JSON templates and scenes. Fetch parses a file on first use, keeps it in
 * documents_ and checks it again once the registry version has changed. A Builder then makes nodes
 * from the checked form, recursing into nested templates and queuing references between nodes.
 * ResolveReferences has to come after the building, since a path may name a node made later.
 * Errors and missing assets are gathered apart and reported together, but only errors discard the
 * result.
 */
#include "platform/resources/template_library.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/resources/resource_store.h"
#include "platform/resources/checked_template.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_context.h"
#include "platform/scene/node.h"
#include "platform/scene/node_path.h"
#include "platform/storage/atomic_file.h"

namespace velmora::platform {
namespace {

constexpr std::string_view kTemplatePrefix = "Templates/";
constexpr std::string_view kScenePrefix = "Scenes/";
constexpr std::string_view kJsonExtension = ".json";

}  // namespace

// A parsed file and its check against the registry, redone when the registry changes.
struct TemplateLibrary::Document {
  std::string file;  // the resource name with extension, for messages
  bool scene = false;
  // Must live as long as roots, whose checked fields point into it.
  nlohmann::json json;
  // The registry version the check was made for; -1 stands for none yet.
  int registryVersion = -1;
  std::vector<CheckedNode> roots;  // one for a template, the top-level nodes for a scene
  std::vector<std::string> problems;

  void Compile(const ComponentRegistry& registry) {
    if (registryVersion == registry.version()) return;
    problems.clear();
    roots.clear();
    if (scene) {
      roots = CompileScene(json, file, registry, problems);
    } else {
      roots.push_back(CompileTemplate(json, file, registry, problems));
    }
    // Stored even when problems were found, so a faulty file is not checked again until the
    // registry changes.
    registryVersion = registry.version();
  }
};

// One build: the problems found, the references waiting for the whole tree, and the templates
// being expanded (to refuse a template that contains itself).
class TemplateLibrary::Builder {
  // Where template-relative paths start: the root of the template being built, or the list of
  // top-level nodes while a scene file is built.
  struct Scope {
    // Null when a template starts, until Build sets it to the first node made; it stays null for
    // the nodes written in a scene file.
    Node* root = nullptr;
    bool scene = false;
  };

 public:
  explicit Builder(TemplateLibrary& library) : library_(library) {}

  // Problems that make the build fail, and assets that cannot be loaded, which only leave their
  // fields unset.
  std::vector<std::string> errors;
  std::vector<std::string> missingAssets;

  std::unique_ptr<Node> BuildTemplate(const std::string& resourceName) {
    // expanding_ is the chain of templates now open. A inside B inside A is caught, while two
    // instances of A side by side pass, because each name is popped when its build ends.
    if (std::find(expanding_.begin(), expanding_.end(), resourceName) != expanding_.end()) {
      errors.push_back(resourceName + std::string(kJsonExtension) + ": the template contains itself");
      return nullptr;
    }
    const Document* doc = library_.Fetch(resourceName, false, errors);
    if (!doc) return nullptr;
    if (!doc->problems.empty()) {
      errors.insert(errors.end(), doc->problems.begin(), doc->problems.end());
      return nullptr;
    }
    expanding_.push_back(resourceName);
    // Each file gets its own context, so messages name the right file, while errors and references
    // go to lists shared by the whole build.
    FieldContext ctx(library_.engine_, doc->file, errors, missingAssets, references_);
    std::unique_ptr<Node> root = Build(doc->roots.front(), ctx, Scope{});
    expanding_.pop_back();
    return root;
  }

  void BuildScene(const Document& doc, std::vector<std::unique_ptr<Node>>& roots) {
    if (!doc.problems.empty()) {
      errors.insert(errors.end(), doc.problems.begin(), doc.problems.end());
      return;
    }
    FieldContext ctx(library_.engine_, doc.file, errors, missingAssets, references_);
    for (const CheckedNode& checked : doc.roots) {
      // A node that fails is left out and the loop goes on, so that one run gathers the problems
      // of the others too.
      if (auto root = Build(checked, ctx, Scope{nullptr, true})) {
        sceneRoots_.push_back(root.get());
        roots.push_back(std::move(root));
      }
    }
  }

  // Fills every reference once the whole tree exists.
  void ResolveReferences() {
    for (const auto& ref : references_) {
      Node* target = Walk(ref);
      if (!target) {
        errors.push_back(ref.Where() + ": no node at path \"" + ref.path + "\"");
        continue;
      }
      // assign reports an unsuitable target by returning a text; an empty one means success.
      const std::string problem = ref.assign(target);
      if (!problem.empty()) errors.push_back(ref.Where() + ": \"" + ref.path + "\": " + problem);
    }
    references_.clear();
  }

 private:
  Node* Walk(const FieldContext::PendingReference& ref) const {
    std::string_view path = ref.path;
    // ./Lamp and ../Lamp start at the node that holds the reference; Lamp and /Lamp start at the
    // template's root.
    const bool relative = path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
    Node* current = relative ? ref.from : ref.templateRoot;
    if (!relative) {
      while (path.starts_with('/')) path.remove_prefix(1);
      if (!current) {
        // A scene: the first segment names a top-level node.
        const std::string_view first = NextPathSegment(path);
        for (Node* root : sceneRoots_) {
          // When top-level nodes share a name, the first one built is taken.
          if (root->name() == first) {
            current = root;
            break;
          }
        }
        if (!current) return nullptr;
      }
    }
    // From a door inside a room, ../Lamp steps up to the room and looks for Lamp there. A step
    // that yields null ends the walk, and the caller reports the path.
    while (current && !path.empty()) {
      const std::string_view segment = NextPathSegment(path);
      if (segment.empty() || segment == ".") continue;
      current = segment == ".." ? current->parent() : current->Find(segment);
    }
    return current;
  }

  // Applies a node's own values, then its components, then its children. The scope is passed by
  // value, so a root set here reaches the nodes below but not the caller's copy.
  std::unique_ptr<Node> Build(const CheckedNode& checked, FieldContext& ctx, Scope scope) {
    std::unique_ptr<Node> node;
    if (!checked.nestedTemplate.empty()) {
      node = BuildTemplate(checked.nestedTemplate);
      if (!node) {
        errors.push_back(std::string(ctx.file()) + ": node \"" + checked.path + "\": template " + checked.nestedLabel +
                         " could not be built");
        return nullptr;
      }
      // An instance keeps the name its template gave it unless the file writes one. The optional
      // values below work alike: what is not written leaves the template's value in place.
      if (checked.hasName) node->SetName(checked.name);
    } else {
      node = Node::CreateDetached(library_.engine_, checked.name);
    }
    if (checked.active) node->SetActive(*checked.active);
    if (checked.layer) node->SetLayer(*checked.layer);
    if (checked.position) node->localPosition = *checked.position;
    if (checked.scale) node->localScale = *checked.scale;
    if (checked.rotation) node->localRotation = *checked.rotation;

    if (!scope.root && !scope.scene) scope.root = node.get();
    for (const CheckedComponent& checkedComponent : checked.components) {
      Component* component = node->AttachComponent(checkedComponent.type->create());
      if (checkedComponent.enabled) component->SetEnabled(*checkedComponent.enabled);
      ctx.Enter(*node, scope.root, checked.path);
      for (const CheckedField& field : checkedComponent.fields) {
        ctx.SetField(field.label);
        field.info->read(*component, *field.value, ctx);
      }
      // Clears the label so that later messages from this context do not name the last field read.
      ctx.SetField({});
    }
    // Children share ctx and point it at themselves through Enter, so this node's fields must all
    // be read before. A failed child has already recorded its error, which fails the whole build
    // at the end.
    for (const CheckedNode& checkedChild : checked.children) {
      if (auto child = Build(checkedChild, ctx, scope)) node->AdoptChild(std::move(child));
    }
    return node;
  }

  TemplateLibrary& library_;
  // Gathered across nested templates and resolved once, when the outermost tree is complete.
  std::vector<FieldContext::PendingReference> references_;
  std::vector<std::string> expanding_;
  // Not owning: the nodes belong to the caller's roots, which must stay alive until the references
  // are resolved.
  std::vector<Node*> sceneRoots_;
};

TemplateLibrary::TemplateLibrary(Engine& engine, ResourceStore& store) : engine_(engine), store_(store) {}
TemplateLibrary::~TemplateLibrary() = default;

std::string TemplateLibrary::TemplatePath(std::string_view name) {
  if (name.starts_with(kTemplatePrefix)) return std::string(name);
  return std::string(kTemplatePrefix) + std::string(name);
}

const TemplateLibrary::Document* TemplateLibrary::Fetch(const std::string& resourceName, bool scene,
                                                        std::vector<std::string>& errors) {
  // A parsed file stays in the map, so later changes on disk are not picked up. Failures return
  // before the insertion, and the file is tried again at the next request.
  auto it = documents_.find(resourceName);
  if (it == documents_.end()) {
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
    doc->scene = scene;
    // Besides parse errors the library throws for numbers beyond a double ("1e400").
    try {
      doc->json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
      errors.push_back(file + ": not valid JSON: " + e.what());
      return nullptr;
    }
    // The map holds documents by pointer, so one already in use stays in place when a nested
    // template adds another.
    it = documents_.emplace(resourceName, std::move(doc)).first;
  }
  // Problems of the check stay in the document and do not make Fetch fail; callers must look at
  // them before using roots.
  it->second->Compile(engine_.registry());
  return it->second.get();
}

std::unique_ptr<Node> TemplateLibrary::BuildDetached(std::string_view name, std::vector<std::string>& problems) {
  Builder builder(*this);
  std::unique_ptr<Node> root = builder.BuildTemplate(TemplatePath(name));
  if (root) builder.ResolveReferences();
  problems.insert(problems.end(), builder.errors.begin(), builder.errors.end());
  problems.insert(problems.end(), builder.missingAssets.begin(), builder.missingAssets.end());
  // A root can exist although a child or reference failed, so the errors decide and not the root.
  if (!builder.errors.empty()) return nullptr;
  return root;
}

Node* TemplateLibrary::Instantiate(std::string_view name, Node* parent) {
  std::vector<std::string> problems;
  std::unique_ptr<Node> root = BuildDetached(name, problems);
  for (const std::string& problem : problems) LogError(problem);
  if (!root) {
    LogError("Template \"" + TemplatePath(name) + "\" not instantiated");
    return nullptr;
  }
  // Ownership passes to the parent or the active scene; the returned pointer does not own the
  // node.
  if (parent) return parent->AdoptChild(std::move(root));
  return engine_.activeScene().AdoptRoot(std::move(root));
}

bool TemplateLibrary::BuildSceneDetached(std::string_view name, std::vector<std::unique_ptr<Node>>& roots,
                                         std::vector<std::string>& problems) {
  Builder builder(*this);
  // The prefix is added unconditionally, unlike in TemplatePath: Main gives Scenes/Main, but
  // Scenes/Main would give Scenes/Scenes/Main.
  if (const Document* doc = Fetch(std::string(kScenePrefix) + std::string(name), true, builder.errors)) {
    builder.BuildScene(*doc, roots);
    builder.ResolveReferences();
  }
  problems.insert(problems.end(), builder.errors.begin(), builder.errors.end());
  problems.insert(problems.end(), builder.missingAssets.begin(), builder.missingAssets.end());
  if (builder.errors.empty()) return true;
  // Empties the caller's vector entirely, including nodes it held before the call.
  roots.clear();
  return false;
}

bool TemplateLibrary::BuildScene(std::string_view name, std::vector<std::unique_ptr<Node>>& roots) {
  std::vector<std::string> problems;
  const bool built = BuildSceneDetached(name, roots, problems);
  for (const std::string& problem : problems) LogError(problem);
  if (!built) LogError("Scene \"" + std::string(name) + "\" not loaded");
  return built;
}

std::vector<std::string> TemplateLibrary::ValidateScene(std::string_view name) {
  std::vector<std::unique_ptr<Node>> roots;
  std::vector<std::string> problems;
  // Runs a full build, because field and reference problems show up only then; the nodes are
  // destroyed on return.
  BuildSceneDetached(name, roots, problems);
  return problems;
}

std::vector<std::string> TemplateLibrary::Validate(std::string_view name) {
  std::vector<std::string> errors;
  // The tree is dropped at once, as only the collected problems matter.
  BuildDetached(name, errors);
  return errors;
}

}  // namespace velmora::platform
