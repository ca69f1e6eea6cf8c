/*
 * Puts rings on what can be touched now, for as long as Tab or two resting fingers ask for it.
 * Update calls Asked each frame and then shows or hides the rings. ShowMarks lets FindHotspots
 * gather the colliders whose touch rules can act, with their screen bounds, and places a ring on
 * each, using those in marks_ before Mark makes more. The hotspot list and the rings are reused
 * from frame to frame, and shown_ holds how many rings are on.
 */
#include "frontend/hotspot_hint.h"

#include <algorithm>

#include "controller/game_manager.h"
#include "controller/scene_access.h"
#include "data/touch/touch_event.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/input_system.h"
#include "platform/physics/collider2d.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

namespace velmora {
namespace {

// The collider's area seen on the screen: the bounds of its corners.
platform::Rect ScreenBounds(const platform::Collider2D& collider, const platform::Camera& camera) {
  // A collider that is neither box nor circle keeps a half size of 0 and gives an empty rectangle
  // at its offset point.
  platform::Vec2 half{0.0f, 0.0f};
  if (const auto* box = dynamic_cast<const platform::BoxCollider2D*>(&collider)) half = box->size * 0.5f;
  if (const auto* circle = dynamic_cast<const platform::CircleCollider2D*>(&collider)) half = {circle->radius, circle->radius};
  const platform::Affine2 toWorld = collider.node().worldMatrix();
  const auto onScreen = [&](platform::Vec2 local) { return camera.WorldToScreen(toWorld.Apply(collider.offset + local)); };
  platform::Vec2 low = onScreen(-half);
  platform::Vec2 high = low;
  // The remaining three corners are needed because on a rotated node any corner can be the
  // outermost. A circle is measured by the square around it.
  for (const platform::Vec2 corner : {platform::Vec2{half.x, -half.y}, half, platform::Vec2{-half.x, half.y}}) {
    const platform::Vec2 screen = onScreen(corner);
    low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
    high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Only the last popup in the list counts: a message or narration there holds the hints back,
// another type does not.
bool WaitsInFront(const GameManager& game) {
  if (game.gettingItemFlag) return true;
  if (game.popupItems.empty()) return false;
  const int type = game.popupItems.back().popupType;
  return type == PopupType::MESSAGE || type == PopupType::NARRATION;
}

bool AnyRuleCanAct(GameManager& game, const TouchEvent& rules) {
  // An empty rule list gives false, so such a node gets no ring.
  return std::any_of(rules.eventItemList.begin(), rules.eventItemList.end(),
                     [&](const EventItem& rule) { return game.TouchRuleCanAct(rule, rules.node()); });
}

}  // namespace

void FindHotspots(GameManager& game, platform::Engine& engine, std::vector<Hotspot>& found) {
  // Cleared before the early returns, so a view that takes no touches gives an empty list and not
  // the previous frame's.
  found.clear();
  if (!game.ViewTakesTouches() || WaitsInFront(game)) return;
  platform::Camera* camera = Live(game.mainCamera) ? Live(game.mainCamera) : platform::Camera::Main(engine);
  if (!camera) return;
  const int layer = engine.registry().layers().FromName(game.CurrentTouchLayer());
  for (platform::Node* root : engine.activeScene().roots()) {
    for (platform::Collider2D* collider : root->GetComponentsInChildren<platform::Collider2D>()) {
      if (collider->node().layer() != layer || !collider->isActiveAndEnabled()) continue;
      // The rules may sit on a parent, so several colliders under one TouchEvent each add a
      // hotspot that names the same node.
      const TouchEvent* rules = collider->node().GetComponentInParent<TouchEvent>();
      if (rules && AnyRuleCanAct(game, *rules)) found.push_back({&rules->node(), ScreenBounds(*collider, *camera)});
    }
  }
}

void HotspotHint::Awake() {
  // Rings already placed under the node are used first; Mark appends to this list when more are
  // needed.
  for (platform::Node* ring : node().children()) marks_.push_back(ring->ref());
}

void HotspotHint::Update() {
  if (Asked()) {
    ShowMarks();
  } else {
    HideMarks();
  }
}

bool HotspotHint::Asked() {
  const auto& input = engine().Service<platform::InputSystem>();
  // Unscaled time measures the hold in real seconds even while the game's clock is slowed or
  // stopped.
  const double now = engine().clock().unscaledTime();
  if (input.pointersHeld() < 2) {
    // -1 means that no hold is being timed. Lifting a finger resets it, and the next hold has to
    // last its full time again.
    fingersDownSince_ = -1.0;
  } else if (fingersDownSince_ < 0.0) {
    fingersDownSince_ = now;
  }
  // The 1e-6 absorbs rounding in the subtraction, so a hold of exactly touchHoldSeconds counts.
  const bool fingersRest = fingersDownSince_ >= 0.0 && now - fingersDownSince_ >= touchHoldSeconds - 1e-6;
  return input.keyHeld(platform::Key::Tab) || fingersRest;
}

void HotspotHint::ShowMarks() {
  GameManager* game = GameManager::Instance();
  if (game) {
    FindHotspots(*game, engine(), hotspots_);
  } else {
    hotspots_.clear();
  }
  const auto* layer = node().GetComponent<platform::RectTransform>();
  int shown = 0;
  for (const Hotspot& hotspot : hotspots_) {
    platform::Node* mark = layer ? Mark(shown) : nullptr;
    auto* rect = mark ? mark->GetComponent<platform::RectTransform>() : nullptr;
    // Leaves the loop instead of skipping the hotspot: shown has not moved, so the next one would
    // ask for the same ring again.
    if (!rect) break;
    // An area of 200 x 80 gives 80 + 24 = 104, if the limits allow it. std::clamp needs
    // smallestMark to be no greater than largestMark.
    const float side = std::clamp(std::min(hotspot.screen.w, hotspot.screen.h) + 24.0f, smallestMark, largestMark);
    rect->sizeDelta = {side, side};
    // The hotspot is in screen coordinates while the ring is placed within this layer, hence the
    // conversion.
    rect->SetAnchoredPosition(layer->ScreenToLocal(hotspot.screen.Center()));
    Show(mark, true);
    ++shown;
  }
  // Hides rings left from a frame with more hotspots: with five rings and three hotspots, those at
  // index 3 and 4 go off.
  for (std::size_t i = static_cast<std::size_t>(shown); i < marks_.size(); ++i) Show(Live(marks_[i]), false);
  shown_ = shown;
}

void HotspotHint::HideMarks() {
  // Update comes here on each frame without a request, so nothing is walked when no ring is on.
  if (shown_ == 0) return;
  for (const auto& mark : marks_) Show(Live(mark), false);
  shown_ = 0;
}

// The index-th ring: the node's own children first, then rings made from the template.
platform::Node* HotspotHint::Mark(int index) {
  if (index < static_cast<int>(marks_.size())) return Live(marks_[static_cast<std::size_t>(index)]);
  // After one failure the template is not tried again, which keeps the error from being logged
  // every frame.
  if (templateMissing_) return nullptr;
  platform::Node* mark = engine().Instantiate(markTemplate, &node());
  if (!mark) {
    platform::LogError("hotspot hint on \"" + node().path() + "\": no template \"" + markTemplate + "\"; no rings");
    templateMissing_ = true;
    return nullptr;
  }
  // Kept for later frames, so a new ring is made only when the list has run out.
  marks_.push_back(mark->ref());
  return mark;
}

}  // namespace velmora
