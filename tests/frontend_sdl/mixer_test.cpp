#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_mixer.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;
using velmora::testing::TempDir;

// A short mono 16-bit WAV of a quiet tone.
std::string ToneWav(int samples) {
  const auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  const auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string data;
  for (int i = 0; i < samples; ++i) data += u16(static_cast<uint16_t>((i % 100 < 50) ? 800 : -800));
  return "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) +
         u32(44100) + u16(2) + u16(16) + "data" + u32(static_cast<uint32_t>(data.size())) + data;
}

TEST(SdlMixer, FallsBackToTheDummyDriverAndStillPlays) {
  // A driver that does not exist stands for a machine without a sound device.
  setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
  TempDir dir;
  const auto wav = dir.Write("tone.wav", ToneWav(22050));
  LogCapture log;
  {
    SdlMixer mixer;
    EXPECT_EQ(mixer.output(), "dummy");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("silent"), std::string::npos);

    const int clip = mixer.LoadClip(wav);
    ASSERT_GT(clip, 0);
    EXPECT_EQ(mixer.LoadClip(wav), clip) << "a clip loads once";
    const int voice = mixer.OpenVoice();
    mixer.Play(voice, clip, 0.5f, true);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetVolume(voice, 2.0f);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));

    EXPECT_EQ(mixer.LoadClip(dir.path() / "missing.ogg"), 0);
    dir.Write("garbage.wav", "RIFF nonsense");
    EXPECT_EQ(mixer.LoadClip(dir.path() / "garbage.wav"), 0);
    mixer.Play(voice, 99, 1.0f, false);  // an unknown clip is ignored
    EXPECT_FALSE(mixer.IsPlaying(voice));
    mixer.CloseVoice(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    const int reused = mixer.OpenVoice();
    EXPECT_NE(reused, voice) << "voice ids are not given twice";
  }
  unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlMixer, DecodesOggVorbis) {
  setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
  {
    LogCapture log;
    SdlMixer mixer;
    const int clip = mixer.LoadClip(std::filesystem::path(VELMORA_TEST_FIXTURES) / "frontend_sdl/tone.ogg");
    ASSERT_GT(clip, 0);
    const int voice = mixer.OpenVoice();
    mixer.Play(voice, clip, 1.0f, false);
    EXPECT_TRUE(mixer.IsPlaying(voice));
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace velmora::platform
