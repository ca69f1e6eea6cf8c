#pragma once

#include "platform/engine/engine.h"
#include "platform/scene/ref.h"

namespace velmora {

// The live component of type T that `cache` names, else the first live, active one of the
// current engine (kept nodes first, then the active scene), cached; nullptr when there is none.
// Unlike the engine's SingleInstance it logs nothing, so each manager says in its own words
// what an absent instance means.
template <class T>
T* FindLiveInstance(platform::Ref<T>& cache) {
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr) return nullptr;
  if (T* cached = cache.get(); cached != nullptr && !cached->destructionPending() && &cached->engine() == engine) {
    return cached;
  }
  T* found = engine->scenes().template FindComponent<T>();
  cache = platform::Ref<T>(found);
  return found;
}

}  // namespace velmora
