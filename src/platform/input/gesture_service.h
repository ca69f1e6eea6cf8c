#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/pointer_event.h"

namespace velmora::platform {

// A touch as the gesture handlers see it; positions in design-screen pixels (top-left, y down).
struct GestureInfo {
  Vec2 screen;
  Vec2 pressScreen;  // where the touch went down
  Vec2 delta;        // movement since the previous report of this touch
  Vec2 velocity;     // pixels per second; set on flicks
  int pointerId = 0;
};

// Something that reacts to touches on the game view. Handlers are asked in ascending Order()
// (equal orders: the one registered first); the first whose IsGestureProcess accepts a gesture
// receives it, the others do not.
class GestureHandler {
 public:
  virtual ~GestureHandler() = default;
  virtual int Order() const { return 0; }
  virtual bool IsGestureProcess(const GestureInfo&) { return true; }
  virtual void OnGestureDown(const GestureInfo&) {}
  virtual void OnGestureUp(const GestureInfo&) {}
  virtual void OnGestureDrag(const GestureInfo&) {}
  virtual void OnGestureFlick(const GestureInfo&) {}
};

// Turns raw pointer events into gestures: down at the press; drag for every move once the
// touch has left a dragThreshold circle around its press point; up at the release, followed by
// flick when a dragged touch was moving at flickSpeed or faster over its last flickWindow
// seconds. An engine service fed by the runtime's input system.
class GestureService {
 public:
  struct Settings {
    float dragThreshold = 10.0f;  // design pixels
    float flickSpeed = 900.0f;    // design pixels per second
    float flickWindow = 0.12f;    // seconds of movement the flick speed is measured over
  };

  GestureService() = default;
  explicit GestureService(Settings settings) : settings_(settings) {}

  // A handler must be removed before it is destroyed.
  void AddHandler(GestureHandler& handler);
  void RemoveHandler(GestureHandler& handler);
  int handlerCount() const;

  // `now` is unscaled seconds; events of one frame share it.
  void Process(const PointerEvent& event, double now);

  const Settings& settings() const { return settings_; }

 private:
  enum class Gesture { Down, Up, Drag, Flick };
  struct Sample {
    double time = 0.0;
    Vec2 position;
  };
  struct Touch {
    int pointerId = 0;
    bool dragging = false;
    Vec2 press;
    Vec2 last;
    std::array<Sample, 8> samples{};
    int sampleCount = 0;
    int nextSample = 0;
  };

  Touch* FindTouch(int pointerId);
  void Record(Touch& touch, Vec2 position, double now);
  Vec2 RecentVelocity(const Touch& touch, Vec2 position, double now) const;
  void Dispatch(Gesture gesture, const GestureInfo& info);

  Settings settings_;
  std::vector<GestureHandler*> handlers_;  // sorted by Order, stable
  std::vector<Touch> touches_;
  int dispatching_ = 0;
  bool handlersChanged_ = false;
};

}  // namespace velmora::platform
