#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/value.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {

class Engine;
class Scene;

// A named element of the scene tree: a local placement, an active flag, children in sibling
// order and components. Parents own their children; a scene owns its top-level nodes. Nodes are
// made by Engine::CreateNode, Node::CreateChild or by instantiating a template, and go away
// through Destroy (see docs/engine/scene-tree.md for the exact rules).
class Node : public SceneObject {
 public:
  ~Node() override;

  // A node outside any scene: it gets no lifecycle calls until it is attached with AdoptChild or
  // Scene::AdoptRoot. Template building uses this so that fields are set before Awake.
  static std::unique_ptr<Node> CreateDetached(Engine& engine, std::string name);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // "Top/Parent/Name", for log lines and the driver.
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Placement relative to the parent; rotation in degrees about z.
  Vec3 localPosition;
  Vec3 localScale{1.0f, 1.0f, 1.0f};
  float localRotation = 0.0f;

  Affine2 localMatrix() const;
  Affine2 worldMatrix() const;
  Vec3 worldPosition() const;
  void SetWorldPosition(Vec3 world);
  float worldRotation() const;
  Vec3 worldScale() const;

  // The parent node, or nullptr for a top-level node.
  Node* parent() const;
  // Moves this node under `parent` (nullptr: top level of its scene) as the last child. With
  // keepWorldPlacement the world position, rotation and scale stay as they were; otherwise the
  // local placement is kept.
  void SetParent(Node* parent, bool keepWorldPlacement = true);
  // Creates a child node at the end of the children.
  Node* CreateChild(std::string name);
  // Attaches a detached node (and its subtree) as the last child; lifecycle calls follow.
  Node* AdoptChild(std::unique_ptr<Node> child);

  int childCount() const { return static_cast<int>(children_.size()); }
  Node* child(int index) const;
  // A snapshot of the children in sibling order.
  std::vector<Node*> children() const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Node& ancestor) const;

  // A relative path of child names, "A/B/C"; nodes whose destruction is pending are skipped.
  Node* Find(std::string_view path) const;
  // The first descendant of that name in depth-first sibling order (this node excluded).
  Node* FindDeep(std::string_view name) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
  }
  // Attaches a component made elsewhere (the registry's factory); lifecycle calls follow.
  Component* AttachComponent(std::unique_ptr<Component> component);

  // Lookups skip components whose destruction is pending.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->isDestroying()) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (c->isDestroying()) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    return found;
  }
  // This node first, then descendants depth-first; inactive nodes only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (isDestroying()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& c : children_) {
      if (T* found = c->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  // This node first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent()) {
      if (T* found = n->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Whether a message nobody takes deserves a warning.
  enum class Receiver { Required, Optional };

  // Calls the handler of that name on every component of this node that has one, in component
  // order. False when no component took it (with a warning unless the receiver is optional).
  bool SendMessage(std::string_view handler, const Value& arg = {}, Receiver receiver = Receiver::Required);

  // Requests destruction of every child at the end of the frame.
  void DestroyAllChildren();

  Ref<Node> ref() { return Ref<Node>(this); }
  Scene* scene() const { return scene_; }
  Engine& engine() const { return *engine_; }

 private:
  friend class Scene;
  friend class SceneManager;

  Node(Engine& engine, std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (isDestroying()) return;
    for (const auto& c : components_) {
      if (c->isDestroying()) continue;
      if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    for (const auto& c : children_) c->CollectInChildren(found, includeInactive);
  }
  std::unique_ptr<Node> Detach();
  // Takes ownership as the last child; no lifecycle calls.
  void AppendChild(std::unique_ptr<Node> child);
  void SetSceneRecursive(Scene* scene);
  // A node is on its way out when its own destruction or an ancestor's was requested.
  void RecomputeDestroying();
  bool IsTornDown() const;

  Engine* engine_;
  Scene* scene_ = nullptr;
  Node* parent_ = nullptr;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool isSceneRoot_ = false;  // the hidden holder of a scene's top-level nodes
  bool tornDown_ = false;     // end-of-frame destruction under way
  bool destroyRequested_ = false;
  int layer_ = 0;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Destruction requests; carried out at the end of the current frame (or of the next frame when
// asked between frames).
void Destroy(Node& node);
void Destroy(Component& component);

}  // namespace velmora::platform
