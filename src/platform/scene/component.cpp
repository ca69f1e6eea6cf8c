/*
 * Links a component to its node's engine, passes changes of its enabled flag to the scene manager,
 * and dispatches messages to handlers by name.
 */
#include "platform/scene/component.h"

#include "platform/engine/engine.h"
#include "platform/scene/node.h"

namespace velmora::platform {

Engine& Component::engine() const { return node_->engine(); }

bool Component::destructionPending() const { return isDestroying() || (node_ && node_->isDestroying()); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without a node, or on a node outside any scene, only the flag is stored.
  if (node_ && node_->scene()) node_->engine().scenes().SyncComponent(*this);
}

void Component::RegisterHandler(std::string name, Handler handler) {
  for (auto& [existing, fn] : handlers_) {
    // Replacing in place keeps names unique, so Invoke can stop at the first match.
    if (existing == name) {
      fn = std::move(handler);
      return;
    }
  }
  handlers_.emplace_back(std::move(name), std::move(handler));
}

bool Component::Invoke(std::string_view name, const Value& arg) {
  for (auto& [existing, fn] : handlers_) {
    if (existing == name) {
      // Runs the stored handler itself, so a handler must not register others on this component:
      // growing the list could move it while it runs.
      fn(arg);
      return true;
    }
  }
  return false;
}

}  // namespace velmora::platform
