#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace velmora::platform {

class Engine;
class Node;

// What a field reader sees while a template or scene is built: where it is (file and node, for
// error messages), the engine (resources, registry) and a way to refer to other nodes of the
// same template, which are resolved once the whole template is built.
class FieldContext {
 public:
  // Called with the node a path names (never nullptr); returns an error message when the node
  // does not fit (for example lacks the wanted component), or an empty string.
  using Assign = std::function<std::string(Node*)>;

  struct PendingReference {
    Node* from;          // the node whose component holds the field
    Node* templateRoot;  // where template-relative paths start; nullptr in a scene file
    std::string path;
    // For messages; they view strings that outlive the build (the parsed file).
    std::string_view file;
    std::string_view nodePath;
    std::string_view field;
    Assign assign;

    std::string Where() const;
  };

  // `file` must outlive the context.
  FieldContext(Engine& engine, std::string_view file, std::vector<std::string>& errors,
               std::vector<std::string>& missingAssets, std::vector<PendingReference>& references)
      : engine_(engine), file_(file), errors_(errors), missingAssets_(missingAssets), references_(references) {}

  Engine& engine() const { return engine_; }
  std::string_view file() const { return file_; }

  // Records an error as "FILE: node PATH: field NAME: message"; the build then makes nothing.
  void Error(const std::string& message);
  // Records, in the same form, an asset the field names that cannot be loaded (a picture, an
  // atlas, a clip): the field stays unset and the build goes on.
  void MissingAsset(const std::string& message);
  // Resolves `path` after the whole template is built (see docs/engine/templates.md for the
  // path forms); an empty path leaves the field unset and calls nothing.
  void ResolveLater(std::string path, Assign assign);

  // Typed assets of the engine's resource store (nullptr when they cannot be loaded).
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view name) const {
    return std::static_pointer_cast<T>(LoadAssetErased(std::type_index(typeid(T)), name));
  }
  bool TemplateExists(std::string_view name) const;

  // Set by the builder as it walks the template; the views must outlive the build.
  // `templateRoot` is nullptr while a scene's top-level nodes are built.
  void Enter(Node& node, Node* templateRoot, std::string_view nodePath) {
    node_ = &node;
    templateRoot_ = templateRoot;
    nodePath_ = nodePath;
  }
  void SetField(std::string_view field) { field_ = field; }
  std::string Where() const;

 private:
  std::shared_ptr<void> LoadAssetErased(std::type_index type, std::string_view name) const;

  Engine& engine_;
  std::string_view file_;
  std::vector<std::string>& errors_;
  std::vector<std::string>& missingAssets_;
  std::vector<PendingReference>& references_;
  Node* node_ = nullptr;
  Node* templateRoot_ = nullptr;
  std::string_view nodePath_;
  std::string_view field_;
};

}  // namespace velmora::platform
