#pragma once

#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/audio/recording_mixer.h"
#include "platform/engine/engine.h"
#include "platform/runtime/runtime.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// An engine with the runtime's test services and the game's components over a content root of
// stand-in sound files (the recording mixer only needs them to exist); frames of 1/60 s.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : engine_(content_.path()) {
    for (const char* clip : {"Audio/BGM/bgm_main.ogg", "Audio/BGM/bgm_game01.ogg", "Audio/BGM/bgm_game02.ogg",
                             "Audio/SE/se_button1.ogg", "Audio/SE/se_getitem.wav", "Audio/SE/se_water_on.ogg"}) {
      content_.Write(clip, "stand-in sound");
    }
    platform::InstallRuntime(engine_, platform::RuntimeServices::ForTests());
    RegisterGameComponents(engine_.registry());
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.Tick(kFrame);
  }
  platform::RecordingMixer& mixer() { return static_cast<platform::RecordingMixer&>(engine_.Service<platform::Mixer>()); }

  TempDir content_;
  LogCapture log_;
  platform::Engine engine_;
};

}  // namespace velmora::testing
