/*
 * Drives the component lifecycle across two scenes, an active one that loading replaces and a kept
 * one that loading leaves alone. Activation changes go through SyncComponent, which runs Awake,
 * OnEnable and OnDisable and queues the first Start; RunStarts marks components as started, which
 * they must be to enter the frame lists. Destroy requests mark their target at once but are
 * queued, and CarryOutDestruction runs the last hooks and frees the objects. Changes that affect
 * the frame lists set listsDirty_, and the next update step rebuilds them.
 */
#include "platform/scene/scene_manager.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/resources/template_library.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

constexpr const char* kKeptSceneName = "(kept across scenes)";

// Lists a parent before its children. The pointers are raw, so they hold only until a node of the
// subtree is freed.
void CollectSubtree(Node& node, std::vector<Node*>& out) {
  out.push_back(&node);
  for (int i = 0; i < node.childCount(); ++i) CollectSubtree(*node.child(i), out);
}

}  // namespace

// Both scenes exist from the start, so active_ and kept_ can be dereferenced before anything is
// loaded.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      kept_(std::make_unique<Scene>(engine, kKeptSceneName)),
      active_(std::make_unique<Scene>(engine, "")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Shutdown() {
  // The active scene goes first, while the kept nodes its hooks may look up still exist. Requests
  // those hooks queue are carried out after both scenes are empty.
  ClearScene(*active_);
  ClearScene(*kept_);
  CarryOutDestruction();
  pendingLoad_.reset();
}

void SceneManager::KeepAcrossScenes(Node& node) {
  Node* top = &node;
  while (top->parent()) top = top->parent();
  // A top node that is already kept, outside any scene or being destroyed stays where it is.
  if (top->scene_ == kept_.get() || !top->scene_ || top->isDestroying()) return;
  std::unique_ptr<Node> owned = top->Detach();
  kept_->holder().AppendChild(std::move(owned));
  top->SetSceneRecursive(kept_.get());
  // The kept scene is collected before the active one, so the move changes the update order even
  // if no component changes state.
  listsDirty_ = true;
}

bool SceneManager::IsKeptAcrossScenes(const Node& node) const { return node.scene() == kept_.get(); }

// A second call before the load happens replaces the name, so the last request wins.
void SceneManager::LoadScene(std::string_view name) { pendingLoad_ = std::string(name); }

bool SceneManager::LoadSceneNow(std::string_view name) {
  if (engine_.inFrame()) {
    // Tearing the tree down under a running Update would free what the frame still walks.
    LogWarning("LoadSceneNow(\"" + std::string(name) + "\") during a frame; loading at its end instead");
    LoadScene(name);
    // True here means the load is queued, not that the scene could be read.
    return true;
  }
  TemplateLibrary& library = engine_.resources().templates();
  std::vector<std::unique_ptr<Node>> roots;
  // The new tree is built before the old one is touched, so a failed build leaves the current
  // scene running.
  if (!library.BuildScene(name, roots)) return false;
  ClearScene(*active_);
  CarryOutDestruction();
  active_ = std::make_unique<Scene>(engine_, std::string(name));
  // Every node of the scene is in place before the first Awake, so Awake may find any of them.
  std::vector<Ref<Node>> attached;
  attached.reserve(roots.size());
  Node& holder = active_->holder();
  for (auto& root : roots) {
    Node* raw = root.get();
    holder.AppendChild(std::move(root));
    raw->SetSceneRecursive(active_.get());
    attached.emplace_back(raw);
  }
  // A Ref reads null once its node is freed, so a root lost to the hooks of an earlier root is
  // skipped.
  for (const Ref<Node>& root : attached) {
    if (Node* n = root.get()) RefreshActivation(*n);
  }
  listsDirty_ = true;
  return true;
}

void SceneManager::ApplyPendingSceneLoad() {
  if (!pendingLoad_) return;
  const std::string name = std::move(*pendingLoad_);
  // Moving the string out leaves the optional set, so it needs the reset. Resetting before the
  // load lets an Awake in the new scene request another load without having that request wiped.
  pendingLoad_.reset();
  LoadSceneNow(name);
}

Node* SceneManager::Find(std::string_view path) const {
  if (Node* found = active_->Find(path)) return found;
  return kept_->Find(path);
}

Node* SceneManager::FindDeep(std::string_view name) const {
  if (Node* found = active_->FindDeep(name)) return found;
  return kept_->FindDeep(name);
}

// Brings a component's hooks in line with its flags. Each state flag is set before its hook runs,
// so a hook that leads back here does not run a second time.
void SceneManager::SyncComponent(Component& c) {
  Node& node = *c.node_;
  if (!node.scene_) return;
  if (node.activeInHierarchy_ && !node.tornDown_ && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Worked out after Awake, so a component whose enabled_ flag Awake clears gets no OnEnable.
  const bool shouldBeEnabled = node.activeInHierarchy_ && c.enabled_ && !node.tornDown_ && c.awoken_;
  if (shouldBeEnabled && !c.enabledState_) {
    c.enabledState_ = true;
    listsDirty_ = true;
    // started_ survives disabling, so Start runs once per component. startQueued_ prevents a
    // second entry when a component is enabled, disabled and enabled again before RunStarts.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStarts_.emplace_back(&c);
    }
    c.OnEnable();
  } else if (!shouldBeEnabled && c.enabledState_) {
    c.enabledState_ = false;
    listsDirty_ = true;
    c.OnDisable();
  }
}

void SceneManager::RefreshActivation(Node& node) {
  if (node.isSceneRoot_) return;
  Node* holder = node.parent_;
  // A node with activeSelf_ set under an inactive parent becomes inactive, and the recursion below
  // carries that down to its children. A node without a parent depends on its own flag alone.
  node.activeInHierarchy_ = node.activeSelf_ && (holder ? holder->activeInHierarchy_ : true);
  // Hooks may change the tree; walk by index and re-read the flags at each step. Outside a scene
  // only the flags change: SyncComponent leaves the components of a detached tree alone.
  for (std::size_t i = 0; i < node.components_.size(); ++i) SyncComponent(*node.components_[i]);
  for (std::size_t i = 0; i < node.children_.size(); ++i) RefreshActivation(*node.children_[i]);
}

void SceneManager::RequestDestroy(Node& node) {
  if (node.isSceneRoot_ || node.destroyRequested_) return;
  node.destroyRequested_ = true;
  node.RecomputeDestroying();
  nodesToDestroy_.emplace_back(&node);
  listsDirty_ = true;
  engine_.NoteTreeChange();
}

void SceneManager::RequestDestroy(Component& component) {
  if (component.isDestroying()) return;
  component.MarkDestroying();
  componentsToDestroy_.emplace_back(&component);
  listsDirty_ = true;
  engine_.NoteTreeChange();
}

void SceneManager::RunStarts() {
  // Start may enable further components; they start in this same pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    if (!c) continue;
    // Cleared before the checks, so a component that is disabled when its turn comes leaves the
    // queue and is queued again when next enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->enabledState_ || c->isDestroying() || c->node_->isDestroying()) continue;
    c->started_ = true;
    listsDirty_ = true;
    c->Start();
  }
  pendingStarts_.clear();
}

void SceneManager::CollectFrameLists(Node& node) {
  // An inactive or dying node cuts off its whole subtree. Otherwise a node's components come
  // before those of its children.
  if (!node.activeInHierarchy_ || node.isDestroying()) return;
  for (const auto& c : node.components_) {
    if (!c->started_ || !c->enabledState_ || c->isDestroying()) continue;
    if (c->wantsUpdate_) updateList_.push_back(c.get());
    if (c->wantsLateUpdate_) lateUpdateList_.push_back(c.get());
  }
  for (const auto& child : node.children_) CollectFrameLists(*child);
}

void SceneManager::RebuildFrameLists() {
  updateList_.clear();
  lateUpdateList_.clear();
  CollectFrameLists(kept_->holder());
  CollectFrameLists(active_->holder());
  listsDirty_ = false;
}

void SceneManager::RunUpdates() {
  if (listsDirty_) RebuildFrameLists();
  // Destruction waits for the end of the frame, so every pointer in the list stays valid.
  for (std::size_t i = 0; i < updateList_.size(); ++i) {
    Component* c = updateList_[i];
    // The list is not rebuilt during the pass, so the flags are read again here: an earlier Update
    // may have disabled or doomed this component. One enabled during the pass waits for a later
    // rebuild.
    if (!c->enabledState_ || c->isDestroying() || c->node_->isDestroying()) continue;
    c->Update();
    if (!c->wantsUpdate_) listsDirty_ = true;
  }
}

void SceneManager::RunLateUpdates() {
  // Changes made during the updates are picked up here, before the late pass begins.
  if (listsDirty_) RebuildFrameLists();
  for (std::size_t i = 0; i < lateUpdateList_.size(); ++i) {
    Component* c = lateUpdateList_[i];
    if (!c->enabledState_ || c->isDestroying() || c->node_->isDestroying()) continue;
    c->LateUpdate();
    if (!c->wantsLateUpdate_) listsDirty_ = true;
  }
}

void SceneManager::CarryOutDestruction() {
  // Destroy hooks may ask for more; those go in the same pass.
  while (!componentsToDestroy_.empty() || !nodesToDestroy_.empty()) {
    // The batch is moved out first, so requests made by hooks go into the emptied member and not
    // into the vector being walked. A target already freed with its node reads null and is
    // skipped.
    std::vector<Ref<Component>> components = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (auto& ref : components) {
      if (Component* c = ref.get()) DestroyComponentNow(*c);
    }
    std::vector<Ref<Node>> nodes = std::move(nodesToDestroy_);
    nodesToDestroy_.clear();
    for (auto& ref : nodes) {
      if (Node* n = ref.get()) DestroyNodeNow(*n);
    }
  }
}

void SceneManager::DestroyComponentNow(Component& c) {
  c.MarkDestroying();
  if (c.enabledState_) {
    c.enabledState_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  auto& list = c.node_->components_;
  // The position is looked up after the hooks, which may have changed the list. Erasing frees the
  // component, so c must not be used afterwards.
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &c) {
      list.erase(it);
      break;
    }
  }
  listsDirty_ = true;
  engine_.NoteTreeChange();
}

// Works in passes over the subtree: mark, disable, destroy, then free. An OnDisable can therefore
// still reach other components of the subtree before their OnDestroy has run.
void SceneManager::DestroyNodeNow(Node& node) {
  std::vector<Node*> subtree;
  CollectSubtree(node, subtree);
  for (Node* n : subtree) {
    // With tornDown_ set, SyncComponent neither wakes nor enables a component here, even if a hook
    // changes activation.
    n->tornDown_ = true;
    n->MarkDestroying();
  }
  for (Node* n : subtree) {
    for (std::size_t i = 0; i < n->components_.size(); ++i) {
      Component& c = *n->components_[i];
      if (c.enabledState_) {
        c.enabledState_ = false;
        c.OnDisable();
      }
    }
  }
  for (Node* n : subtree) {
    for (std::size_t i = 0; i < n->components_.size(); ++i) {
      Component& c = *n->components_[i];
      if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
      }
    }
  }
  // Detaching takes ownership from the parent; the reset then frees the node together with the
  // children it owns.
  std::unique_ptr<Node> owned = node.Detach();
  owned.reset();
  listsDirty_ = true;
}

void SceneManager::ClearScene(Scene& scene) {
  // Hooks of the dying nodes may create new ones; keep going until the scene is empty.
  while (scene.rootCount() > 0) {
    // Destroying a root detaches it, so the next one moves up to index 0.
    DestroyNodeNow(*scene.root(0));
  }
}

}  // namespace velmora::platform
