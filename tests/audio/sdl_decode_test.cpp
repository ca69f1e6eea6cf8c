#include <gtest/gtest.h>

#include <cstdlib>

#include "audio/clips.h"
#include "platform/backend/sdl/sdl_mixer.h"

namespace velmora::audio_test {
namespace {

// The desktop build plays the clips through SDL_mixer: each one must decode there, not just look
// right from outside.
TEST(AudioContentDecoding, SdlMixerLoadsEveryClip) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    platform::SdlMixer mixer;
    ASSERT_NE(mixer.output(), "none");
    for (const Clip& clip : NamedClips()) EXPECT_GT(mixer.LoadClip(clip.path(), platform::ClipLoading::Decoded), 0) << clip.path();
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace velmora::audio_test
