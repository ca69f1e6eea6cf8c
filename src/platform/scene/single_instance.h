#pragma once

#include <string>
#include <typeindex>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {

// A base for components of which one lives at a time in an engine: Instance() finds the first
// live, active component of type T in the current engine's scenes (kept nodes first, then the
// active scene) and caches it. The cache reads as not set once that component has been
// destroyed, and is only used while its component's engine is the one asked about, so a
// component of one engine is never the instance of another; any other case searches again.
template <class T>
class SingleInstance : public Component {
 public:
  // The instance in Engine::Current().
  static T* Instance() {
    Engine* engine = Engine::Current();
    if (!engine) {
      LogError("No engine to find a component in");
      return nullptr;
    }
    return InstanceIn(*engine);
  }

  // The instance in `engine`.
  static T* InstanceIn(Engine& engine) {
    if (T* cached = cache_.get(); cached && &cached->engine() == &engine && !cached->destructionPending()) {
      return cached;
    }
    T* found = engine.scenes().template FindComponent<T>();
    if (!found) {
      LogError("No scene node carries a " + std::string(engine.registry().NameOfType(typeid(T))) + " component");
      cache_.Reset();
      return nullptr;
    }
    cache_ = Ref<T>(found);
    return found;
  }

  // True when this component is the one its own engine's Instance gives.
  bool IsTheInstance() { return InstanceIn(engine()) == static_cast<T*>(this); }

 private:
  // One slot for all engines: checking the engine costs a comparison, where a cache per engine
  // would cost a lookup on every call; only tests run two engines at once.
  static inline Ref<T> cache_;
};

}  // namespace velmora::platform
