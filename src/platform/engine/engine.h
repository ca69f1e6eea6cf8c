#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/frame_clock.h"
#include "platform/resources/resource_store.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_manager.h"

namespace velmora::platform {

class Engine;
class Node;

// Where in the frame a system runs; see Engine::Tick.
enum class FramePhase { Input, Sequences, Tweens, Late };
inline constexpr int kFramePhaseCount = 4;

// Work that runs once per frame outside components (input dispatch, timed sequences, tweens).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Tick(Engine& engine) = 0;
};

// The engine core: scenes and the component lifecycle, the registry of component types, the
// resource store, the frame clock, services and frame systems. Headless; a backend drives Tick
// and draws afterwards.
class Engine {
 public:
  explicit Engine(std::filesystem::path contentRoot);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  ComponentRegistry& registry() { return registry_; }
  ResourceStore& resources() { return resources_; }
  SceneManager& scenes() { return *scenes_; }
  Scene& activeScene() { return scenes_->activeScene(); }
  const FrameClock& clock() const { return clock_; }
  FrameClock& clock() { return clock_; }

  // A new top-level node of the active scene, or a child of `parent`.
  Node* CreateNode(std::string name, Node* parent = nullptr);
  // Builds "Templates/NAME" fresh under `parent` (the active scene's top level when nullptr).
  Node* Instantiate(std::string_view templateName, Node* parent = nullptr);
  // A path from a top-level node, "Top/Child"; active scene first, then the kept nodes.
  Node* Find(std::string_view path) const { return scenes_->Find(path); }
  // The first node of that name at any depth, active scene first.
  Node* FindDeep(std::string_view name) const { return scenes_->FindDeep(name); }

  // Services: one object per type, owned by the engine, destroyed after the scenes. Adding a
  // second one of a type replaces (and destroys) the first.
  template <class T>
  T& AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    services_.insert_or_assign(std::type_index(typeid(T)),
                               ServicePtr(service.release(), [](void* p) { delete static_cast<T*>(p); }));
    return ref;
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // The service of that type; it must have been added.
  template <class T>
  T& Service() const {
    return *FindService<T>();
  }

  // Systems of one phase run in the order they were added; adding one twice changes nothing.
  // Systems are not owned: they must outlive their registration or be removed first. Removing
  // one during a frame (even from its own Tick) is safe.
  void AddSystem(FramePhase phase, FrameSystem& system);
  void RemoveSystem(FrameSystem& system);

  // One frame: clock advance -> Input systems -> Start of new components, Update (tree order)
  // -> Sequences systems -> Tweens systems -> LateUpdate -> Late systems -> end-of-frame
  // destruction -> a requested scene load.
  void Tick(float unscaledSeconds);
  bool inFrame() const { return inFrame_; }

  // Counts changes of the tree's shape: nodes attached, detached or reordered, components added
  // or removed, destruction requested. A component lookup cached with the count it was made at
  // holds while the count stands still (the layout pass and the renderer rely on this).
  uint64_t treeVersion() const { return treeVersion_; }
  void NoteTreeChange() { ++treeVersion_; }

  // The most recently made engine still alive (nullptr when there is none), whatever order
  // engines are destroyed in; single-instance lookups search it.
  static Engine* Current();

 private:
  using ServicePtr = std::unique_ptr<void, void (*)(void*)>;

  void RunPhase(FramePhase phase);

  ComponentRegistry registry_;
  ResourceStore resources_;
  FrameClock clock_;
  std::unordered_map<std::type_index, ServicePtr> services_;
  std::array<std::vector<FrameSystem*>, kFramePhaseCount> systems_;
  std::unique_ptr<SceneManager> scenes_;
  bool inFrame_ = false;
  uint64_t treeVersion_ = 0;
};

}  // namespace velmora::platform
