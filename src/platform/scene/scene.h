#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

namespace velmora::platform {

class Engine;

// One loaded scene: a name and its top-level nodes in order.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  // A top-level node made in this scene.
  Node* CreateNode(std::string name);
  // Attaches a detached node as the last top-level node; lifecycle calls follow.
  Node* AdoptRoot(std::unique_ptr<Node> node);

  int rootCount() const { return root_->childCount(); }
  Node* root(int index) const { return root_->child(index); }
  std::vector<Node*> roots() const { return root_->children(); }

  // "Top/Child/...": the first segment names a top-level node.
  Node* Find(std::string_view path) const;
  // The first node of that name anywhere in the scene, depth-first in order.
  Node* FindDeep(std::string_view name) const;

  // The hidden node that holds the top-level nodes; engine internals walk the tree from it.
  Node& holder() const { return *root_; }

 private:
  std::string name_;
  std::unique_ptr<Node> root_;
};

}  // namespace velmora::platform
