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
    Node* from;         // the node whose component holds the field
    Node* templateRoot; // where template-relative paths start
    std::string path;
    std::string where;  // "file: node path: field" for messages
    Assign assign;
  };

  FieldContext(Engine& engine, std::string file, std::vector<std::string>& errors,
               std::vector<PendingReference>& references)
      : engine_(engine), file_(std::move(file)), errors_(errors), references_(references) {}

  Engine& engine() const { return engine_; }
  const std::string& file() const { return file_; }
  // The node being built, its path inside the template, the field being read.
  Node& node() const { return *node_; }
  const std::string& nodePath() const { return nodePath_; }
  const std::string& field() const { return field_; }

  // Records an error as "FILE: node PATH: field NAME: message".
  void Error(const std::string& message);
  // Resolves `path` after the whole template is built (see docs/engine/templates.md for the
  // path forms); a null or empty path leaves the field unset and calls nothing.
  void ResolveLater(std::string path, Assign assign);

  // Typed assets of the engine's resource store (nullptr when they cannot be loaded).
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view name) const {
    return std::static_pointer_cast<T>(LoadAssetErased(std::type_index(typeid(T)), name));
  }
  bool TemplateExists(std::string_view name) const;

  // Set by the builder as it walks the template.
  // `templateRoot` is nullptr while a scene's top-level nodes are built.
  void Enter(Node& node, Node* templateRoot, std::string nodePath) {
    node_ = &node;
    templateRoot_ = templateRoot;
    nodePath_ = std::move(nodePath);
  }
  void SetField(std::string field) { field_ = std::move(field); }
  std::string Where() const;

 private:
  std::shared_ptr<void> LoadAssetErased(std::type_index type, std::string_view name) const;

  Engine& engine_;
  std::string file_;
  std::vector<std::string>& errors_;
  std::vector<PendingReference>& references_;
  Node* node_ = nullptr;
  Node* templateRoot_ = nullptr;
  std::string nodePath_;
  std::string field_;
};

}  // namespace velmora::platform
