/*
 * Flattens the scene trees into arrays, parents first, so that a node's subtree is one unbroken
 * run of entries. Refresh has to run before the arrays are read, since it rebuilds them when the
 * tree version has moved; Collect does the recursive walk for it. SubtreeOf uses the same walk to
 * append a tree outside the scenes, which stays until the next rebuild.
 */
#include "platform/render/draw_plan.h"

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {

void DrawPlan::Refresh(Engine& engine) {
  const std::uint64_t version = engine.treeVersion();
  if (version == treeVersion_) return;
  entries_.clear();
  parts_.clear();
  cameras_.clear();
  canvasEntries_.clear();
  collectingScenes_ = true;
  for (Scene* scene : {&engine.scenes().activeScene(), &engine.scenes().keptScene()}) {
    for (int i = 0; i < scene->rootCount(); ++i) Collect(*scene->root(i));
  }
  collectingScenes_ = false;
  // Fixed before SubtreeOf can append anything, so scenes() keeps covering the scenes' trees
  // alone.
  scenesEnd_ = static_cast<int>(entries_.size());
  treeVersion_ = version;
}

void DrawPlan::Collect(Node& node) {
  const int index = static_cast<int>(entries_.size());
  Entry entry{&node, nullptr, false, false, 0, static_cast<int>(parts_.size()), 0};
  bool hasClip = false;
  for (const auto& owned : node.components()) {
    Component* component = owned.get();
    if (component->isDestroying()) continue;
    if (auto* rect = dynamic_cast<RectTransform*>(component)) {
      if (entry.rect == nullptr) entry.rect = rect;
    } else if (dynamic_cast<Canvas*>(component) != nullptr) {
      entry.canvas = true;
    } else if (dynamic_cast<RectClip*>(component) != nullptr) {
      hasClip = true;
    } else if (auto* camera = dynamic_cast<Camera*>(component)) {
      if (collectingScenes_) cameras_.push_back(camera);
    } else if (dynamic_cast<ParticleEmitter*>(component) != nullptr) {
      parts_.push_back({component, PartKind::Particles});
    } else if (dynamic_cast<SpriteRenderer*>(component) != nullptr) {
      parts_.push_back({component, PartKind::Sprite});
    } else if (dynamic_cast<TextLabel*>(component) != nullptr) {
      parts_.push_back({component, PartKind::Label});
    } else if (dynamic_cast<UiImage*>(component) != nullptr) {
      parts_.push_back({component, PartKind::Image});
    }
  }
  // Decided after the loop because the clip may come before the box in component order; a clip
  // without a box cuts nothing.
  entry.clips = hasClip && entry.rect != nullptr;
  entry.partCount = static_cast<int>(parts_.size()) - entry.firstPart;
  if (entry.canvas) canvasEntries_.emplace_back(&node, index);
  entries_.push_back(entry);
  for (int i = 0; i < node.childCount(); ++i) Collect(*node.child(i));
  // Reached by index, as the recursion may have moved the entries. A node at 4 with two leaf
  // children gets end 7.
  entries_[static_cast<std::size_t>(index)].end = static_cast<int>(entries_.size());
}

DrawPlan::Range DrawPlan::SubtreeOf(Node& node) {
  for (const auto& [canvasNode, index] : canvasEntries_) {
    if (canvasNode == &node) return {index, entries_[static_cast<std::size_t>(index)].end};
  }
  const int begin = static_cast<int>(entries_.size());
  // May move entries and parts, so pointers into them must not be kept across this call. A canvas
  // node is recorded on the way, and the loop above finds it next time.
  Collect(node);
  return {begin, static_cast<int>(entries_.size())};
}

}  // namespace velmora::platform
