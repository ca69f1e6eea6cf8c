/*
 * Drives sound sources through a RecordingMixer and checks the voices they open, change and give
 * up. A test sets up a source on a new node, plays it, then compares the source's own view
 * (isPlaying) with what the mixer recorded. Ending a sound is done by hand through the mixer, so
 * no real time has to pass.
 */
#include "platform/audio/recording_mixer.h"
#include "platform/audio/sound_source.h"
#include "runtime_fixture.h"

namespace velmora::platform {
namespace {

using testing::RuntimeTest;

class SoundTest : public RuntimeTest {
 protected:
  // The cast is unchecked, so the engine's Mixer service must really be a RecordingMixer.
  RecordingMixer& mixer() { return static_cast<RecordingMixer&>(engine_.Service<Mixer>()); }
  SoundSource* Source(const char* clip) {
    auto* source = engine_.CreateNode("Sound")->AddComponent<SoundSource>();
    source->clip = clip;
    return source;
  }
};

TEST_F(SoundTest, PlaysTheClipOnItsVoiceUntilItEnds) {
  SoundSource* effect = Source("Audio/SE/se_test");
  SoundSource* music = Source("Audio/BGM/bgm_test");
  music->loop = true;
  music->volume = 0.3f;
  effect->Play();
  music->Play();
  EXPECT_EQ(mixer().playedClipNames(), (std::vector<std::string>{"se_test", "bgm_test"}));
  EXPECT_EQ(mixer().plays()[1].volume, 0.3f);
  EXPECT_TRUE(mixer().plays()[1].loop);
  EXPECT_TRUE(effect->isPlaying());
  // Ends the effect but not the music, because a looping voice has no end of its own.
  mixer().FinishOneShots();
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  music->SetVolume(0.0f);
  EXPECT_TRUE(music->isPlaying()) << "muting is not stopping";
  music->Stop();
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(SoundTest, VolumeChangesReachAPlayingVoice) {
  SoundSource* music = Source("Audio/BGM/bgm_test");
  music->loop = true;
  music->Play();
  // 1.7 is above the range: both the field and the open voice must end up at 1.0.
  music->SetVolume(1.7f);
  EXPECT_EQ(music->volume, 1.0f);
  ASSERT_EQ(mixer().openVoiceCount(), 1);
  EXPECT_EQ(mixer().volume(1), 1.0f);
}

TEST_F(SoundTest, MissingOrRefusedClipsStaySilentWithOneLogLine) {
  for (const char* clip : {"Audio/SE/se_missing", "../platform_runtime/Audio/SE/se_test", "/etc/passwd", ""}) {
    log_.Clear();
    SoundSource* source = Source(clip);
    source->Play();
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << clip;
    EXPECT_LE(log_.lines().size(), 2u) << clip;
  }
  EXPECT_TRUE(mixer().plays().empty());
}

TEST_F(SoundTest, PlayOnAwakeStartsBeforeTheFirstFrameAndDestructionFreesTheVoice) {
  Node* node = engine_.CreateNode("Music");
  auto* source = node->AddComponent<SoundSource>();
  source->clip = "Audio/BGM/bgm_test";
  source->loop = true;
  source->playOnAwake = true;
  // The fields were set after AddComponent, so the automatic start has to come later, within this
  // frame, to see the clip.
  Frames(1);
  EXPECT_TRUE(source->isPlaying());
  Destroy(*node);
  Frames(1);
  EXPECT_EQ(mixer().openVoiceCount(), 0);
}

TEST_F(SoundTest, ChangingTheClipStopsTheOldSound) {
  SoundSource* source = Source("Audio/BGM/bgm_test");
  source->loop = true;
  source->Play();
  source->SetClip("Audio/SE/se_test");
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_EQ(mixer().playedClipNames().back(), "se_test");
}

}  // namespace
}  // namespace velmora::platform
