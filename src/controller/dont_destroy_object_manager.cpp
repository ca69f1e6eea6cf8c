/*
 * Records kept nodes in one static list, from which DestroyAll destroys those still alive.
 */
#include "controller/dont_destroy_object_manager.h"

#include "platform/engine/engine.h"
#include "platform/scene/node.h"

namespace velmora {

void DontDestroyObjectManager::DontDestroyOnLoad(platform::Node& obj) {
  obj.engine().scenes().KeepAcrossScenes(obj);
  dontDestroyObjects.emplace_back(&obj);
}

void DontDestroyObjectManager::DestroyAll() {
  for (const auto& kept : dontDestroyObjects) {
    // A kept node may already be gone, in which case its Ref yields null.
    if (platform::Node* node = kept.get()) platform::Destroy(*node);
  }
  dontDestroyObjects.clear();
}

}  // namespace velmora
