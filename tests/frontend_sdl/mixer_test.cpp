/*
 * Exercises sound output without a sound card, at two levels. The SdlMixer tests name an audio
 * driver that does not exist, so the mixer falls back to the dummy one, and then follow clips and
 * voices by their ids. The StreamedVoices tests open no device: they call the mixing function
 * themselves and judge the sound by the loudest sample in the blocks it fills. The driver variable
 * has to be set before a mixer is created, and it is cleared after that mixer is gone.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_mixer.h"
#include "platform/backend/sdl/streamed_voices.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;
using velmora::testing::TempDir;

// A short mono 16-bit WAV of a quiet tone.
std::string ToneWav(int samples) {
  // WAV numbers are little-endian, so the low byte is written first.
  const auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  const auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string data;
  // A square wave with a period of 100 samples, which at 22050 Hz is 220.5 Hz. The cast keeps the
  // bit pattern of negative samples: -800 is stored as 64736.
  for (int i = 0; i < samples; ++i) data += u16(static_cast<uint16_t>((i % 100 < 50) ? 800 : -800));
  // The RIFF size counts everything after its own field: 36 bytes of header plus the data. One
  // second is 22050 samples or 44100 bytes, so the field holds 44136. The byte rate is 22050 * 2 =
  // 44100.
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
    // The inner scope destroys the mixer before the variable is unset.
    SdlMixer mixer;
    EXPECT_EQ(mixer.output(), "dummy");
    // Falling back has to be reported in exactly one log line, so that silence on such a machine
    // can be explained.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("silent"), std::string::npos);

    const int clip = mixer.LoadClip(wav, ClipLoading::Decoded);
    ASSERT_GT(clip, 0);
    EXPECT_EQ(mixer.LoadClip(wav, ClipLoading::Decoded), clip) << "a clip loads once";
    const int voice = mixer.OpenVoice();
    mixer.Play(voice, clip, 0.5f, true);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetVolume(voice, 2.0f);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));

    // 0 is the answer for a clip that cannot be loaded, whether the file is absent or unreadable,
    // so valid ids are above 0.
    EXPECT_EQ(mixer.LoadClip(dir.path() / "missing.ogg", ClipLoading::Decoded), 0);
    dir.Write("garbage.wav", "RIFF nonsense");
    EXPECT_EQ(mixer.LoadClip(dir.path() / "garbage.wav", ClipLoading::Decoded), 0);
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
    const int clip = mixer.LoadClip(std::filesystem::path(VELMORA_TEST_FIXTURES) / "frontend_sdl/tone.ogg", ClipLoading::Decoded);
    ASSERT_GT(clip, 0);
    const int voice = mixer.OpenVoice();
    mixer.Play(voice, clip, 1.0f, false);
    EXPECT_TRUE(mixer.IsPlaying(voice));
  }
  unsetenv("SDL_AUDIODRIVER");
}

std::filesystem::path ToneOgg() { return std::filesystem::path(VELMORA_TEST_FIXTURES) / "frontend_sdl/tone.ogg"; }

// Stereo 16-bit output at 44.1 kHz; the tone is mono at 22.05 kHz, 0.3 s long, so a stream of
// it is converted on the way.
constexpr OutputFormat kOutput{AUDIO_S16SYS, 2, 44100};
// 44100 frames of two channels with two bytes each: 176400.
constexpr int kBytesPerSecond = 44100 * 2 * 2;

// Mixes `seconds` of output in blocks the size a sound card asks for; the loudest sample.
int MixSeconds(StreamedVoices& voices, double seconds) {
  std::vector<std::uint8_t> block(4096);
  int loudest = 0;
  // Whole blocks are mixed, so the time is rounded up: 0.1 s is 17640 bytes, which takes five
  // blocks or 20480 bytes, about 0.116 s.
  for (int done = 0; done < seconds * kBytesPerSecond; done += static_cast<int>(block.size())) {
    // Without clearing, samples of the previous block could be counted again when no voice sounds,
    // and the checks for 0 would fail.
    std::fill(block.begin(), block.end(), std::uint8_t{0});
    voices.MixInto(block.data(), static_cast<int>(block.size()));
    const auto* samples = reinterpret_cast<const std::int16_t*>(block.data());
    // Widening to int first lets the absolute value of -32768 be represented.
    for (std::size_t i = 0; i < block.size() / 2; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
  }
  return loudest;
}

TEST(StreamedVoices, PlaysAFileWhileReadingItAndStopsAtItsEnd) {
  StreamedVoices voices(kOutput);
  ASSERT_TRUE(voices.Start(1, ToneOgg(), 1.0f, false));
  EXPECT_TRUE(voices.IsPlaying(1));
  EXPECT_GT(MixSeconds(voices, 0.1), 1000) << "the tone is heard";
  // Together with the first 0.1 s this runs well past the 0.3 s of the file.
  MixSeconds(voices, 0.5);
  EXPECT_FALSE(voices.IsPlaying(1)) << "a piece that is not looped ends with its file";
  EXPECT_EQ(MixSeconds(voices, 0.1), 0);
}

TEST(StreamedVoices, ALoopedFileStartsAgainAtItsEnd) {
  StreamedVoices voices(kOutput);
  ASSERT_TRUE(voices.Start(1, ToneOgg(), 1.0f, true));
  MixSeconds(voices, 1.0);
  EXPECT_TRUE(voices.IsPlaying(1));
  EXPECT_GT(MixSeconds(voices, 0.1), 1000) << "still heard after three times its length";
}

TEST(StreamedVoices, VolumePauseAndStopSilenceTheVoice) {
  StreamedVoices voices(kOutput);
  ASSERT_TRUE(voices.Start(1, ToneOgg(), 1.0f, true));
  const int full = MixSeconds(voices, 0.1);
  voices.SetVolume(1, 0.25f);
  // A quarter of the volume should give about a quarter of the peak; half leaves room for the
  // tone's own variation.
  EXPECT_LT(MixSeconds(voices, 0.1), full / 2);
  voices.SetVolume(1, 0.0f);
  EXPECT_EQ(MixSeconds(voices, 0.1), 0);
  voices.SetVolume(1, 1.0f);
  voices.SetPaused(true);
  EXPECT_EQ(MixSeconds(voices, 0.1), 0);
  EXPECT_TRUE(voices.IsPlaying(1)) << "a paused piece goes on afterwards";
  voices.SetPaused(false);
  EXPECT_GT(MixSeconds(voices, 0.1), 1000);
  voices.Stop(1);
  EXPECT_FALSE(voices.IsPlaying(1));
  EXPECT_EQ(MixSeconds(voices, 0.1), 0);
}

TEST(StreamedVoices, TwoVoicesPlayTogetherAndAFileThatIsNotVorbisIsRefused) {
  TempDir dir;
  LogCapture log;
  StreamedVoices voices(kOutput);
  ASSERT_TRUE(voices.Start(1, ToneOgg(), 0.5f, true));
  ASSERT_TRUE(voices.Start(2, ToneOgg(), 0.5f, true));
  const int both = MixSeconds(voices, 0.1);
  voices.Stop(2);
  // Both voices play the same file from the same moment, so their samples add up to about twice
  // one voice. Asking for more than 1.5 times shows that they are summed, not that one replaces
  // the other.
  EXPECT_GT(both, MixSeconds(voices, 0.1) * 3 / 2) << "a cross-fade has both pieces sound at once";

  const auto garbage = dir.Write("garbage.ogg", "OggS but no Vorbis in it");
  EXPECT_FALSE(StreamedVoices::CanStream(garbage));
  EXPECT_FALSE(StreamedVoices::CanStream(dir.path() / "missing.ogg"));
  EXPECT_TRUE(StreamedVoices::CanStream(ToneOgg()));
  // Voice 1 is still looping the tone at this point, so a refused start also has to end what the
  // voice was playing.
  EXPECT_FALSE(voices.Start(1, garbage, 1.0f, true));
  EXPECT_FALSE(voices.IsPlaying(1)) << "the voice that was asked to play it is silent, not left playing";
  EXPECT_EQ(log.CountContaining(LogLevel::Warning, {"cannot stream", "garbage.ogg"}), 1);
}

TEST(SdlMixer, StreamsOggVorbisAndDecodesTheSameFileApartWhenAskedTo) {
  setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
  {
    TempDir dir;
    LogCapture log;
    SdlMixer mixer;
    const int streamed = mixer.LoadClip(ToneOgg(), ClipLoading::Streamed);
    const int decoded = mixer.LoadClip(ToneOgg(), ClipLoading::Decoded);
    ASSERT_GT(streamed, 0);
    ASSERT_GT(decoded, 0);
    // The way of loading is part of a clip's identity, so one file has two ids, and asking again
    // in the same way returns the same one.
    EXPECT_NE(streamed, decoded);
    EXPECT_EQ(mixer.LoadClip(ToneOgg(), ClipLoading::Streamed), streamed);
    EXPECT_GT(mixer.LoadClip(dir.Write("tone.wav", ToneWav(2205)), ClipLoading::Streamed), 0)
        << "a WAV asked to stream is simply loaded";
    EXPECT_EQ(mixer.LoadClip(dir.Write("garbage.ogg", "nonsense"), ClipLoading::Streamed), 0);
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, {"garbage.ogg", "streamed"}), 1);

    const int voice = mixer.OpenVoice();
    mixer.Play(voice, streamed, 1.0f, true);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // The voice is moved from a streamed clip to a decoded one and back without a Stop between, so
    // each Play has to take over from the other kind of playback.
    mixer.Play(voice, decoded, 1.0f, true);
    EXPECT_TRUE(mixer.IsPlaying(voice)) << "the voice switched to the decoded clip";
    mixer.Play(voice, streamed, 1.0f, true);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace velmora::platform
