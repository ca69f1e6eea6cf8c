/*
 * Implements a tree in which parents own their children and world placement is computed on demand
 * by walking up the ancestors. Moves go through Detach and AppendChild, which touch ownership and
 * links; SetParent and AdoptChild then update the pending-destruction flags, the scene pointer and
 * the activation, in that order. Activation, component start-up and destruction requests are
 * handed to the engine's scenes().
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/scene/node_path.h"
#include "platform/scene/scene.h"

namespace velmora::platform {

Node::Node(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Node::~Node() {
  // Children go first so that nothing sees a half-freed parent.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

std::unique_ptr<Node> Node::CreateDetached(Engine& engine, std::string name) {
  return std::unique_ptr<Node>(new Node(engine, std::move(name)));
}

std::string Node::path() const {
  std::string result = name_;
  for (const Node* p = parent(); p; p = p->parent()) result = p->name_ + "/" + result;
  return result;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_->scenes().RefreshActivation(*this);
}

Affine2 Node::localMatrix() const {
  return Affine2::FromTransform(localPosition.xy(), localRotation, {localScale.x, localScale.y});
}

Affine2 Node::worldMatrix() const {
  Affine2 m = localMatrix();
  for (const Node* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}

// Each step maps the position from one parent's space into the next. Depth is outside the 2D
// matrix, so it is scaled and offset separately: z 2 under a parent at z 10 with z scale 3 gives
// 16.
Vec3 Node::worldPosition() const {
  Vec3 position = localPosition;
  for (const Node* p = parent(); p; p = p->parent()) {
    const Vec2 xy = p->localMatrix().Apply(position.xy());
    position = Vec3(xy, p->localPosition.z + position.z * p->localScale.z);
  }
  return position;
}

void Node::SetWorldPosition(Vec3 world) {
  const Node* p = parent();
  if (!p) {
    localPosition = world;
    return;
  }
  const Vec2 xy = p->worldMatrix().Inverse().Apply(world.xy());
  const Vec3 parentWorld = p->worldPosition();
  const float parentScaleZ = p->worldScale().z;
  // Undoes the depth step of worldPosition: world z 16 under a parent at 10 with scale 3 gives 2.
  // A parent scaled to zero flattens every depth, so 0 is stored instead of dividing.
  const float z = parentScaleZ == 0.0f ? 0.0f : (world.z - parentWorld.z) / parentScaleZ;
  localPosition = Vec3(xy, z);
}

// The sum is not wrapped, so 350 under 20 gives 370.
float Node::worldRotation() const {
  float rotation = localRotation;
  for (const Node* p = parent(); p; p = p->parent()) rotation += p->localRotation;
  return rotation;
}

Vec3 Node::worldScale() const {
  Vec3 scale = localScale;
  for (const Node* p = parent(); p; p = p->parent()) scale = Scale(scale, p->localScale);
  return scale;
}

// Hides the scene's holder node, which keeps it out of paths and placement. Code that needs the
// real owner, such as sibling order, reads parent_ directly.
Node* Node::parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }

bool Node::IsTornDown() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (n->tornDown_) return true;
  }
  return false;
}

std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Ownership is taken out before the slot is erased; erasing first would free this node. The
  // scene_ pointer still names the old scene afterwards, so the caller has to update it.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  engine_->NoteTreeChange();
  return self;
}

void Node::AppendChild(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  engine_->NoteTreeChange();
}

// The node is updated before its children because they read its fresh flag. A node's own request
// survives a move, while a flag inherited from an ancestor is dropped once that ancestor is no
// longer above it.
void Node::RecomputeDestroying() {
  const Node* p = parent();
  SetDestroying(destroyRequested_ || (p && p->isDestroying()));
  for (auto& c : children_) c->RecomputeDestroying();
}

void Node::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

void Node::SetParent(Node* newParent, bool keepWorldPlacement) {
  if (isSceneRoot_) return;
  if (IsTornDown() || (newParent && newParent->IsTornDown())) {
    LogWarning("SetParent ignored: \"" + path() + "\" or its new parent is being destroyed");
    return;
  }
  // A node placed inside its own subtree would form an ownership cycle cut off from the scene.
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
    LogWarning("SetParent ignored: \"" + path() + "\" cannot go under itself");
    return;
  }
  Node* holder = newParent;
  if (!holder) {
    if (!scene_) return;  // a detached node stays detached
    holder = &scene_->holder();
  }
  // World values must be read before Detach, while the old ancestors can still be reached.
  const Vec3 worldPos = worldPosition();
  const float worldRot = worldRotation();
  const Vec3 worldScl = worldScale();

  std::unique_ptr<Node> self = Detach();
  if (!self) return;  // a detached root has no owner to take it from
  holder->AppendChild(std::move(self));
  // Leaving a parent whose destruction is pending saves the node; joining one dooms it.
  RecomputeDestroying();
  if (scene_ != holder->scene_) SetSceneRecursive(holder->scene_);

  if (keepWorldPlacement) {
    const Node* p = parent();
    // A top-level node has no visible parent, so it is measured against scale 1 and rotation 0.
    // World scale 6 under a parent scale of 2 becomes local 3, and rotation 90 under 30 becomes
    // 60; an axis where the parent's scale is zero gets 0.
    const Vec3 parentScale = p ? p->worldScale() : Vec3(1.0f, 1.0f, 1.0f);
    localRotation = worldRot - (p ? p->worldRotation() : 0.0f);
    localScale = {parentScale.x == 0.0f ? 0.0f : worldScl.x / parentScale.x,
                  parentScale.y == 0.0f ? 0.0f : worldScl.y / parentScale.y,
                  parentScale.z == 0.0f ? 0.0f : worldScl.z / parentScale.z};
    SetWorldPosition(worldPos);
  }
  engine_->scenes().RefreshActivation(*this);
  if (scene_) engine_->scenes().MarkListsDirty();
}

Node* Node::CreateChild(std::string name) { return AdoptChild(CreateDetached(*engine_, std::move(name))); }

Node* Node::AdoptChild(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  Node* raw = child.get();
  // A child added while this node is being torn down shares its fate, so SetParent will refuse to
  // move it out.
  if (tornDown_) raw->tornDown_ = true;
  AppendChild(std::move(child));
  // Recomputed when either side is flagged: the child may join a doomed parent, or carry a flag
  // inherited from an earlier one. Otherwise the subtree walk is skipped.
  if (isDestroying() || raw->isDestroying()) raw->RecomputeDestroying();
  raw->SetSceneRecursive(scene_);
  engine_->scenes().RefreshActivation(*raw);
  if (scene_) engine_->scenes().MarkListsDirty();
  return raw;
}

Node* Node::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> result;
  result.reserve(children_.size());
  for (const auto& c : children_) result.push_back(c.get());
  return result;
}

// Top-level nodes are counted among the holder's children; a node without an owner reports 0.
int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int last = static_cast<int>(siblings.size()) - 1;
  const int target = std::clamp(index, 0, last);
  const int current = siblingIndex();
  if (target == current) return;
  auto from = siblings.begin() + current;
  auto to = siblings.begin() + target;
  // Rotating shifts the nodes in between by one and keeps their order. In A B C D, moving A to
  // index 2 gives B C A D, and moving D to index 1 gives A D B C.
  if (current < target) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  engine_->NoteTreeChange();
  if (scene_) engine_->scenes().MarkListsDirty();
}

void Node::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) - 1 : 0); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* p = parent_; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

Node* Node::Find(std::string_view path) const {
  // Empty segments are refused up front, so "/A", "A/" and "A//B" all find nothing.
  if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string_view::npos) {
    return nullptr;
  }
  const Node* current = this;
  while (!path.empty()) {
    const std::string_view segment = NextPathSegment(path);
    const Node* next = nullptr;
    for (const auto& c : current->children_) {
      // The first live match is final at each level: if two children are named A and the first
      // lacks B, "A/B" fails without trying the second.
      if (!c->isDestroying() && c->name_ == segment) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Node*>(current);
}

Node* Node::FindDeep(std::string_view name) const {
  for (const auto& c : children_) {
    // Skipping a pending node skips its whole subtree too.
    if (c->isDestroying()) continue;
    if (c->name_ == name) return c.get();
    if (Node* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

Component* Node::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  // The owner is set before SyncComponent, which receives the component already attached. Outside
  // a scene the component is just stored.
  raw->node_ = this;
  components_.push_back(std::move(component));
  engine_->NoteTreeChange();
  if (scene_) engine_->scenes().SyncComponent(*raw);
  return raw;
}

bool Node::SendMessage(std::string_view handler, const Value& arg, Receiver receiver) {
  bool taken = false;
  // Handlers may add components; walk by index over the ones present now.
  const std::size_t count = components_.size();
  // The bounds and the node's state are checked again on each pass because a handler may change
  // them. Components added by a handler do not get this message, and a node marked for destruction
  // midway stops the delivery.
  for (std::size_t i = 0; i < count && i < components_.size() && !isDestroying(); ++i) {
    Component* c = components_[i].get();
    if (c->isDestroying()) continue;
    // Invoke stands on the left of the || so that it still runs after an earlier component has
    // taken the message.
    taken = c->Invoke(handler, arg) || taken;
  }
  if (!taken && receiver == Receiver::Required) LogWarning("SendMessage \"" + std::string(handler) + "\" found no handler on \"" + path() + "\"");
  return taken;
}

void Node::DestroyAllChildren() {
  // Destroy files a request and leaves children_ intact, which this loop relies on.
  for (auto& c : children_) Destroy(*c);
}

void Destroy(Node& node) { node.engine().scenes().RequestDestroy(node); }
void Destroy(Component& component) { component.engine().scenes().RequestDestroy(component); }

}  // namespace velmora::platform
