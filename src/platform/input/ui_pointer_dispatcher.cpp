/*
 * Finds the UI node under a pointer and turns raw down, move and up events into calls on
 * components. The receivers are looked up once, at the press, and kept in one Press record per
 * pointer, so later events go to the same components wherever the pointer moves. A press that hits
 * no UI leaves no record, and its moves and release are then ignored.
 */
#include "platform/input/ui_pointer_dispatcher.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_registry.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/rect_transform.h"

namespace velmora::platform {
namespace {

// Lets a node be hit without raycastTarget, whichever kinds its handler wants.
bool HasPointerHandler(const Node& node) {
  for (const auto& component : node.components()) {
    if (component->isActiveAndEnabled() && dynamic_cast<const UiPointerHandler*>(component.get()) != nullptr) {
      return true;
    }
  }
  return false;
}

// Depth-first in drawing order; the last match is the topmost.
void HitWalk(Node& node, Vec2 screen, Node*& topmost) {
  if (!node.activeInHierarchy() || node.isDestroying()) return;
  const RectTransform* rect = node.GetComponent<RectTransform>();
  if (rect != nullptr) {
    const RectClip* clip = node.GetComponent<RectClip>();
    const bool inside = rect->ContainsScreenPoint(screen);
    // A point outside an enabled clip rules out the whole subtree. A node without a clip that
    // misses the point still has its children searched, since they may extend beyond its box.
    if (clip != nullptr && clip->enabled() && !inside) return;
    if (inside && (rect->raycastTarget || HasPointerHandler(node))) topmost = &node;
  }
  for (int i = 0; i < node.childCount(); ++i) HitWalk(*node.child(i), screen, topmost);
}

}  // namespace

// Asks for one kind at a time, so a single press can have several receivers: a child that wants
// Click gets the click while the ScrollView above it gets the drag. On one node, the component
// listed first wins.
Component* FindUiPointerHandler(Node* node, UiPointerKind kind) {
  for (; node != nullptr; node = node->parent()) {
    for (const auto& component : node->components()) {
      if (!component->isActiveAndEnabled()) continue;
      const auto* handler = dynamic_cast<const UiPointerHandler*>(component.get());
      if (handler != nullptr && handler->WantsPointer(kind)) return component.get();
    }
  }
  return nullptr;
}

Node* UiPointerDispatcher::HitTest(Vec2 screen) const {
  Node* topmost = nullptr;
  // All canvases share one result, so a hit in a later canvas replaces one from an earlier canvas.
  for (Canvas* canvas : canvases_.canvases()) HitWalk(canvas->node(), screen, topmost);
  return topmost;
}

UiPointerDispatcher::Press* UiPointerDispatcher::FindPress(int pointerId) {
  for (Press& press : presses_) {
    if (press.pointerId == pointerId) return &press;
  }
  return nullptr;
}

void UiPointerDispatcher::Deliver(const Ref<Component>& to, UiPointerKind kind, const Press& press, Vec2 screen,
                                  Vec2 delta) {
  Component* component = to.get();
  // The receiver may have been destroyed or disabled since the press; the event is then dropped,
  // not passed to another handler.
  if (component == nullptr || !component->isActiveAndEnabled()) return;
  auto* handler = dynamic_cast<UiPointerHandler*>(component);
  if (handler == nullptr) return;
  handler->OnPointer(UiPointerData{kind, screen, press.press, delta, press.pointerId});
}

void UiPointerDispatcher::Process(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::Down: {
      // Keeps one record per pointer at most, even if a Down arrives without an Up for the
      // previous press.
      std::erase_if(presses_, [&](const Press& p) { return p.pointerId == event.pointerId; });
      Node* hit = HitTest(event.screen);
      if (hit == nullptr) return;
      Press press;
      press.pointerId = event.pointerId;
      press.press = press.last = event.screen;
      press.down = Ref<Component>(FindUiPointerHandler(hit, UiPointerKind::Down));
      press.click = Ref<Component>(FindUiPointerHandler(hit, UiPointerKind::Click));
      press.drag = Ref<Component>(FindUiPointerHandler(hit, UiPointerKind::BeginDrag));
      presses_.push_back(press);
      Deliver(press.down, UiPointerKind::Down, press, event.screen, {});
      break;
    }
    case PointerEvent::Kind::Move: {
      Press* press = FindPress(event.pointerId);
      if (press == nullptr) return;
      const Vec2 delta = event.screen - press->last;
      press->last = event.screen;
      // Measures the straight distance from the press point, not the path: a press at (0, 0) moved
      // to (6, 8) is exactly 10 away and starts the drag. With no drag receiver dragging never
      // starts, so even a long move can end in a click.
      if (!press->dragging && press->drag && (event.screen - press->press).Length() >= kDragThreshold) {
        press->dragging = true;
        Deliver(press->drag, UiPointerKind::BeginDrag, *press, event.screen, delta);
      }
      // Also runs for the move that began the drag, so BeginDrag is followed at once by a Drag
      // with the same position and delta.
      if (press->dragging) Deliver(press->drag, UiPointerKind::Drag, *press, event.screen, delta);
      break;
    }
    case PointerEvent::Kind::Up: {
      Press* found = FindPress(event.pointerId);
      if (found == nullptr) return;
      // Copied because the record is erased before any handler runs, while the deliveries below
      // still need its data.
      const Press press = *found;
      std::erase_if(presses_, [&](const Press& p) { return p.pointerId == event.pointerId; });
      const Vec2 delta = event.screen - press.last;
      Deliver(press.down, UiPointerKind::Up, press, event.screen, delta);
      if (press.dragging) {
        Deliver(press.drag, UiPointerKind::EndDrag, press, event.screen, delta);
      } else if (Component* click = press.click.get()) {
        // Tests again after Up was delivered, so changes made by that handler count. The release
        // must land on the click receiver's node or on a descendant, such as a label inside a
        // button.
        Node* over = HitTest(event.screen);
        if (over != nullptr && (over == &click->node() || over->IsChildOf(click->node()))) {
          Deliver(press.click, UiPointerKind::Click, press, event.screen, delta);
        }
      }
      break;
    }
  }
}

}  // namespace velmora::platform
