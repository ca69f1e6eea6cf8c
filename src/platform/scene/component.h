#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/value.h"
#include "platform/scene/ref.h"

namespace velmora::platform {

class Engine;
class Node;

// Behaviour attached to a node. The engine calls the hooks in the order described in
// docs/engine/scene-tree.md; every hook does nothing by default.
class Component : public SceneObject {
 public:
  using Handler = std::function<void(const Value&)>;

  Component() = default;
  ~Component() override = default;

  Node& node() const { return *node_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the hierarchy and not being torn down.
  bool isActiveAndEnabled() const { return enabledState_; }
  // Destruction requested for this component or its node, not yet carried out.
  bool destructionPending() const;

  // A named entry point reached by Node::SendMessage (tween callbacks, button bindings).
  void RegisterHandler(std::string name, Handler handler);
  // Calls the handler of that name; false when this component has none.
  bool Invoke(std::string_view name, const Value& arg = {});

  Ref<Component> ref() { return Ref<Component>(this); }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions of Update and LateUpdate take the component off the per-frame lists, so
  // types without per-frame work cost nothing; overrides must not call them.
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class SceneManager;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool enabledState_ = false;  // OnEnable called and OnDisable not yet
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace velmora::platform
