#pragma once

#include <string>
#include <typeindex>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace velmora::platform {

// A base for components of which one lives at a time: Instance() finds the first live, active
// component of type T in the current engine's scenes (kept nodes first, then the active scene)
// and caches it. The cache reads as not set once that component has been destroyed, and the
// next call searches again.
template <class T>
class SingleInstance : public Component {
 public:
  static T* Instance() {
    if (T* cached = cache_.get(); cached && !cached->destructionPending()) return cached;
    Engine* engine = Engine::Current();
    T* found = engine ? engine->scenes().template FindComponent<T>() : nullptr;
    if (!found) {
      const std::string_view name = engine ? engine->registry().NameOfType(typeid(T)) : std::string_view("?");
      LogError("No scene node carries a " + std::string(name) + " component");
      cache_.Reset();
      return nullptr;
    }
    cache_ = Ref<T>(found);
    return found;
  }

  // True when this component is the one Instance() gives.
  bool IsTheInstance() { return Instance() == static_cast<T*>(this); }

 private:
  static inline Ref<T> cache_;
};

}  // namespace velmora::platform
