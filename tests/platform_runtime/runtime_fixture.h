#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/input/pointer_event.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "support/log_capture.h"

namespace velmora::platform::testing {

inline constexpr float kStep = 1.0f / 60.0f;

// An engine with the runtime installed on test services, the test layers named ("Room" 8,
// "CloseUp" 9, "Popup" 11, "Puzzle" 12), and a log catcher.
class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() : engine_(VELMORA_RUNTIME_FIXTURES) {
    InstallRuntime(engine_, RuntimeServices::ForTests());
    for (const auto& [layer, name] : {std::pair(8, "Room"), std::pair(9, "CloseUp"), std::pair(11, "Popup"),
                                      std::pair(12, "Puzzle")}) {
      engine_.registry().NameLayer(layer, name);
    }
  }

  void Frames(int count, float step = kStep) {
    for (int i = 0; i < count; ++i) engine_.Tick(step);
  }
  // A press and release at one screen point, then a frame.
  void Tap(Vec2 screen) {
    auto& queue = engine_.Service<InputQueue>();
    queue.Push({PointerEvent::Kind::Down, screen, 0});
    queue.Push({PointerEvent::Kind::Up, screen, 0});
    Frames(1);
  }
  // A press at `from`, `steps` moves of one frame each in a straight line to `to`, a release.
  void Drag(Vec2 from, Vec2 to, int steps) {
    auto& queue = engine_.Service<InputQueue>();
    queue.Push({PointerEvent::Kind::Down, from, 0});
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      queue.Push({PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / steps), 0});
      Frames(1);
    }
    queue.Push({PointerEvent::Kind::Up, to, 0});
    Frames(1);
  }

  Engine engine_;
  velmora::testing::LogCapture log_;
};

// Records named handler calls of its node: "Name" or "Name=value".
class HandlerLog : public Component {
 public:
  explicit HandlerLog(std::vector<std::string> names) : names_(std::move(names)) {}
  std::vector<std::string> calls;
  std::vector<float> values;

 protected:
  void Awake() override {
    for (const std::string& name : names_) {
      RegisterHandler(name, [this, name](const Value& v) {
        calls.push_back(v.IsNone() ? name : name + "=" + v.ToString());
        if (v.Is<float>()) values.push_back(v.AsFloat());
      });
    }
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace velmora::platform::testing
