/*
 * Turns raw pointer events into Down, Drag, Up and Flick gestures and offers each to the handlers
 * in ascending Order until one accepts. Process keeps a Touch per pressed pointer from Down to Up,
 * holding the press point, the last point and a ring of timed samples. At release RecentVelocity
 * reads that ring to decide whether a Flick follows the Up.
 */
#include "platform/input/gesture_service.h"

#include <algorithm>

namespace velmora::platform {
namespace {

// When a whole drag arrives within one frame there is no time between samples; one frame at
// 60 Hz stands in for it.
constexpr double kShortestInterval = 1.0 / 60.0;

}  // namespace

void GestureService::AddHandler(GestureHandler& handler) {
  if (std::find(handlers_.begin(), handlers_.end(), &handler) != handlers_.end()) return;
  const int order = handler.Order();
  // Goes before the first handler with a larger order, so equal orders keep the sequence in which
  // they were added. Order is read at insertion; a later change does not move the handler.
  auto at = std::find_if(handlers_.begin(), handlers_.end(),
                         [&](GestureHandler* h) { return h != nullptr && h->Order() > order; });
  handlers_.insert(at, &handler);
}

void GestureService::RemoveHandler(GestureHandler& handler) {
  auto it = std::find(handlers_.begin(), handlers_.end(), &handler);
  if (it == handlers_.end()) return;
  // A handler may remove itself (or another) while a gesture is being handed out.
  if (dispatching_ > 0) {
    *it = nullptr;
    // Asks the outermost Dispatch to erase the empty slots; until then the indices of the loops in
    // progress stay valid.
    handlersChanged_ = true;
  } else {
    handlers_.erase(it);
  }
}

int GestureService::handlerCount() const {
  return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(), [](auto* h) { return h != nullptr; }));
}

GestureService::Touch* GestureService::FindTouch(int pointerId) {
  for (Touch& touch : touches_) {
    if (touch.pointerId == pointerId) return &touch;
  }
  return nullptr;
}

void GestureService::Record(Touch& touch, Vec2 position, double now) {
  // Once the ring is full, nextSample points at the oldest sample, which is overwritten.
  touch.samples[static_cast<std::size_t>(touch.nextSample)] = Sample{now, position};
  touch.nextSample = (touch.nextSample + 1) % static_cast<int>(touch.samples.size());
  touch.sampleCount = std::min(touch.sampleCount + 1, static_cast<int>(touch.samples.size()));
}

Vec2 GestureService::RecentVelocity(const Touch& touch, Vec2 position, double now) const {
  // The oldest sample still inside the window.
  const Sample* oldest = nullptr;
  for (int i = 0; i < touch.sampleCount; ++i) {
    const Sample& s = touch.samples[static_cast<std::size_t>(i)];
    if (now - s.time > settings_.flickWindow) continue;
    // Times are compared because a wrapped ring is not in time order.
    if (oldest == nullptr || s.time < oldest->time) oldest = &s;
  }
  // No sample in the window means the pointer rested before release, so the speed is zero.
  if (oldest == nullptr) return {};
  const double interval = std::max(now - oldest->time, kShortestInterval);
  // Moving 40 pixels in 0.05 s gives 800 pixels per second; 20 pixels at the same timestamp count
  // as 1200.
  return (position - oldest->position) / static_cast<float>(interval);
}

void GestureService::Process(const PointerEvent& event, double now) {
  Touch* touch = FindTouch(event.pointerId);
  GestureInfo info;
  info.screen = event.screen;
  info.pointerId = event.pointerId;

  switch (event.kind) {
    case PointerEvent::Kind::Down: {
      // A repeated Down for a pressed pointer reuses its entry and starts over, without sending an
      // Up.
      if (touch == nullptr) {
        touches_.push_back(Touch{});
        touch = &touches_.back();
      }
      *touch = Touch{};
      touch->pointerId = event.pointerId;
      touch->press = touch->last = event.screen;
      Record(*touch, event.screen, now);
      info.pressScreen = event.screen;
      Dispatch(Gesture::Down, info);
      break;
    }
    case PointerEvent::Kind::Move: {
      if (touch == nullptr) return;  // hovering without a press
      info.pressScreen = touch->press;
      info.delta = event.screen - touch->last;
      touch->last = event.screen;
      Record(*touch, event.screen, now);
      // Measured from the press point, and the flag stays set when the pointer comes back. If the
      // threshold were 10, moves to 6 and then 12 would send one Drag, with delta 6 rather than
      // 12.
      if (!touch->dragging && (event.screen - touch->press).Length() >= settings_.dragThreshold) {
        touch->dragging = true;
      }
      if (touch->dragging) Dispatch(Gesture::Drag, info);
      break;
    }
    case PointerEvent::Kind::Up: {
      if (touch == nullptr) return;
      // Copied because the erase below invalidates the pointer; the touch is already gone when
      // handlers run.
      const Touch ended = *touch;
      std::erase_if(touches_, [&](const Touch& t) { return t.pointerId == event.pointerId; });
      info.pressScreen = ended.press;
      info.delta = event.screen - ended.last;
      // Also catches a release far from the press with no Move in between.
      const bool moved = ended.dragging || (event.screen - ended.press).Length() >= settings_.dragThreshold;
      const Vec2 velocity = RecentVelocity(ended, event.screen, now);
      Dispatch(Gesture::Up, info);
      if (moved && velocity.Length() >= settings_.flickSpeed) {
        info.velocity = velocity;
        Dispatch(Gesture::Flick, info);
      }
      break;
    }
  }
}

void GestureService::Dispatch(Gesture gesture, const GestureInfo& info) {
  // A counter, not a flag, so a nested Dispatch does not clean up the list under an outer loop.
  ++dispatching_;
  for (std::size_t i = 0; i < handlers_.size(); ++i) {
    GestureHandler* handler = handlers_[i];
    if (handler == nullptr || !handler->IsGestureProcess(info)) continue;
    switch (gesture) {
      case Gesture::Down: handler->OnGestureDown(info); break;
      case Gesture::Up: handler->OnGestureUp(info); break;
      case Gesture::Drag: handler->OnGestureDrag(info); break;
      case Gesture::Flick: handler->OnGestureFlick(info); break;
    }
    // Leaves the handler loop: the first handler to accept keeps the gesture from the rest. The
    // choice is made anew for each gesture, so an Up may reach a different handler than its Down.
    break;
  }
  --dispatching_;
  if (dispatching_ == 0 && handlersChanged_) {
    std::erase(handlers_, nullptr);
    handlersChanged_ = false;
  }
}

}  // namespace velmora::platform
