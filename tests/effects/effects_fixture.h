#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/engine/engine.h"
#include "platform/render/graphic.h"
#include "platform/render/render_module.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// An engine with the runtime, the render components and the game's components, over an empty
// content root that a test may write templates into; frames of 1/60 s.
class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() : engine_(content_.path()) {
    platform::InstallRuntime(engine_, platform::RuntimeServices::ForTests());
    platform::InstallRenderModule(engine_);
    RegisterGameComponents(engine_.registry());
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.Tick(kFrame);
  }
  // A node with a UI image of that colour.
  platform::Node* Picture(const char* name, platform::Node* parent = nullptr,
                          platform::Color color = platform::Color::White()) {
    platform::Node* node = engine_.CreateNode(name, parent);
    node->AddComponent<platform::UiImage>()->color = color;
    return node;
  }
  static platform::UiImage& ImageOf(const platform::Node* node) { return *node->GetComponent<platform::UiImage>(); }
  static float AlphaOf(const platform::Node* node) { return ImageOf(node).color.a; }

  TempDir content_;
  LogCapture log_;
  platform::Engine engine_;
};

}  // namespace velmora::testing
