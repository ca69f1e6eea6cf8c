#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/scene.h"

namespace velmora::platform {

class Component;
class Engine;
class Node;

// The loaded scenes (the active one and the holder of nodes kept across scene changes) and the
// bookkeeping of the component lifecycle: pending Start calls, the per-frame lists and the
// destruction requests of the frame.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Destroys every node with the usual hooks, while the engine is still whole.
  void Shutdown();

  Scene& activeScene() const { return *active_; }
  Scene& keptScene() const { return *kept_; }

  // Moves the node's top-level ancestor into the kept scene, so it survives LoadScene.
  void KeepAcrossScenes(Node& node);
  bool IsKeptAcrossScenes(const Node& node) const;

  // Replaces the active scene with "Scenes/NAME.json" at the end of the current frame. The old
  // scene's nodes are destroyed, kept nodes stay. A scene that cannot be read is logged and the
  // current scene stays.
  void LoadScene(std::string_view name);
  // The same, at once; only for use between frames (start-up, the driver).
  bool LoadSceneNow(std::string_view name);

  // Active scene first, then the kept one.
  Node* Find(std::string_view path) const;
  Node* FindDeep(std::string_view name) const;
  // The first live, active component of type T: kept nodes first (they are the older ones, so a
  // copy arriving with a new scene never hides the original), then the active scene.
  template <class T>
  T* FindComponent() const {
    for (Scene* scene : {kept_.get(), active_.get()}) {
      if (T* found = scene->holder().GetComponentInChildren<T>(false)) return found;
    }
    return nullptr;
  }

  // Frame steps, called by Engine::Tick.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void CarryOutDestruction();
  void ApplyPendingSceneLoad();

  // Lifecycle notifications from nodes and components.
  void RequestDestroy(Node& node);
  void RequestDestroy(Component& component);
  // Recomputes activeInHierarchy for the subtree and, inside a scene, runs the hooks it calls for.
  void RefreshActivation(Node& node);
  void SyncComponent(Component& component);
  void MarkListsDirty() { listsDirty_ = true; }

 private:
  void RebuildFrameLists();
  void CollectFrameLists(Node& node);
  void DestroyNodeNow(Node& node);
  void DestroyComponentNow(Component& component);
  void ClearScene(Scene& scene);

  Engine& engine_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> active_;
  std::optional<std::string> pendingLoad_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Component*> updateList_;
  std::vector<Component*> lateUpdateList_;
  bool listsDirty_ = true;
  std::vector<Ref<Node>> nodesToDestroy_;
  std::vector<Ref<Component>> componentsToDestroy_;
};

}  // namespace velmora::platform
