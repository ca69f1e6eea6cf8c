/*
 * Plays music through BgmManager into a recording mixer and checks which of its two sources
 * sounds, at what volume and when. PlayImmediately starts a piece on the current source, or on the
 * first if none is current, while Play cross-fades to the other one and makes it current. Stop
 * fades out and keeps the current source; StopImmediately cuts the sound and clears it. Fades
 * advance with the engine's frames, 60 to the second, so the tests step through them.
 */
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "frontend/bgm_manager.h"
#include "frontend/se_manager.h"
#include "platform/scene/node.h"

namespace velmora::testing {
namespace {

using platform::Node;
using platform::SoundSource;

class BgmManagerTest : public AudioTest {
 protected:
  // Adds a new manager with each call. A test calls it once and keeps the reference, since a
  // second manager would be a copy that removes itself.
  BgmManager& Manager() { return *engine_.CreateNode("BgmManager")->AddComponent<BgmManager>(); }
  static SoundSource& Source(BgmManager& bgm, int i) { return *bgm.AudioSources[static_cast<std::size_t>(i)]; }
  // The fields are pasted straight after the type inside the component object, so bgmFields must
  // be empty or begin with a comma.
  void WriteScene(const char* name, const char* bgmFields) {
    content_.Write(std::string("Scenes/") + name + ".json",
                   std::string(R"({"nodes": [{"name": "BgmManager", "components": [{"type": "BgmManager")") + bgmFields +
                       "}]}]}");
  }
};

TEST_F(BgmManagerTest, IsCreatedWithTwoSilentLoopingSourcesAndEveryPieceOfTheFolder) {
  BgmManager& bgm = Manager();
  ASSERT_EQ(bgm.AudioSources.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Source(bgm, i).volume, 0.0f);
    EXPECT_TRUE(Source(bgm, i).loop);
    EXPECT_FALSE(Source(bgm, i).playOnAwake);
  }
  ASSERT_TRUE(bgm.AudioClipDict.has_value());
  std::vector<std::string> pieces;
  for (const auto& [name, clip] : *bgm.AudioClipDict) pieces.push_back(name + "=" + clip);
  // The list is compared in order, so the dictionary has to run by name. Clip paths carry no file
  // extension, and the sound effects from the other folder are not among them.
  EXPECT_EQ(pieces, (std::vector<std::string>{"bgm_game01=Audio/BGM/bgm_game01", "bgm_game02=Audio/BGM/bgm_game02",
                                              "bgm_main=Audio/BGM/bgm_main"}));
  EXPECT_TRUE(engine_.scenes().IsKeptAcrossScenes(bgm.node()));
  // With nothing played yet the spare source is the first one.
  EXPECT_EQ(bgm.SubAudioSource(), &Source(bgm, 0));
}

TEST_F(BgmManagerTest, LivesAcrossScenesWhileTheCopyOfTheNextSceneDestroysItself) {
  WriteScene("Title", R"(, "TimeToFade": 1.5, "TargetVolume": 0.5, "CrossFadeRatio": 0.25, "DebugMode": true)");
  WriteScene("Game", "");
  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Title")) << log_.All();
  BgmManager* bgm = BgmManager::Instance();
  ASSERT_NE(bgm, nullptr);
  EXPECT_EQ(bgm->TimeToFade, 1.5f);
  EXPECT_EQ(bgm->TargetVolume, 0.5f);
  EXPECT_EQ(bgm->CrossFadeRatio, 0.25f);
  bgm->PlayImmediately("bgm_main");
  EXPECT_TRUE(log_.Contains("BgmManager: plays bgm_main")) << "DebugMode notes the pieces";

  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Game"));
  // Gives the copy a frame to be gone. The comparison below is with the manager of the first
  // scene, whose node outlived the change.
  Frames(1);
  EXPECT_EQ(BgmManager::Instance(), bgm);
  EXPECT_EQ(engine_.activeScene().Find("BgmManager"), nullptr) << "the copy is gone";
  EXPECT_TRUE(Source(*bgm, 0).isPlaying()) << "the music plays on across the change";
  // A single play on record shows that the piece was carried over, not started again.
  EXPECT_EQ(mixer().plays().size(), 1u);
}

TEST_F(BgmManagerTest, WithoutAManagerInstanceSaysSoAndGivesNothing) {
  // No manager is created in this test, and Instance does not make one: it returns null and logs
  // one error for the call.
  EXPECT_EQ(BgmManager::Instance(), nullptr);
  EXPECT_EQ(log_.CountContaining(platform::LogLevel::Error, {"BgmManager is nothing"}), 1);
}

TEST_F(BgmManagerTest, PlayImmediatelyUsesTheFirstSourceAtTheVolumeItHas) {
  BgmManager& bgm = Manager();
  bgm.PlayImmediately("bgm_main");
  ASSERT_EQ(bgm.CurrentAudioSource.get(), &Source(bgm, 0));
  // The volume belongs to the source, not to the piece. It is 0 at first, so the first play is
  // recorded at 0 and the second at the 0.3 set here.
  bgm.CurrentAudioSource->SetVolume(0.3f);
  bgm.PlayImmediately("bgm_game01");
  EXPECT_EQ(bgm.CurrentAudioSource.get(), &Source(bgm, 0));
  ASSERT_EQ(mixer().playedClipNames(), (std::vector<std::string>{"bgm_main", "bgm_game01"}));
  EXPECT_EQ(mixer().plays()[0].volume, 0.0f) << "the caller sets the volume after starting";
  EXPECT_EQ(mixer().plays()[1].volume, 0.3f) << "the volume carries over to the next piece";
  EXPECT_TRUE(mixer().plays()[1].loop);
  EXPECT_FALSE(Source(bgm, 1).isPlaying());
}

TEST_F(BgmManagerTest, MusicIsStreamedFromItsFileWhileEffectsAreDecoded) {
  BgmManager& bgm = Manager();
  bgm.PlayImmediately("bgm_main");
  bgm.Play("bgm_game01");
  // Nothing in this test adds an SeManager, so Instance has to supply one, unlike the Instance of
  // BgmManager.
  SeManager::Instance()->PlayImmediately("se_button1");
  Frames(1);
  ASSERT_EQ(mixer().playedClipNames(), (std::vector<std::string>{"bgm_main", "bgm_game01", "se_button1"}));
  EXPECT_EQ(mixer().plays()[0].loading, platform::ClipLoading::Streamed);
  EXPECT_EQ(mixer().plays()[1].loading, platform::ClipLoading::Streamed) << "both sources of a cross-fade stream";
  EXPECT_EQ(mixer().plays()[2].loading, platform::ClipLoading::Decoded);
}

TEST_F(BgmManagerTest, PlayImmediatelyOfTheCurrentPieceChangesNothing) {
  BgmManager& bgm = Manager();
  bgm.PlayImmediately("bgm_main");
  bgm.CurrentAudioSource->SetVolume(1.0f);
  Frames(30);
  bgm.PlayImmediately("bgm_main");
  // Asking for the current piece must not start a cross-fade either; after 30 frames of one the
  // volume would have left 1.
  bgm.Play("bgm_main");
  Frames(30);
  EXPECT_EQ(mixer().plays().size(), 1u) << "the piece does not restart";
  EXPECT_EQ(Source(bgm, 0).volume, 1.0f);
  EXPECT_TRUE(Source(bgm, 0).isPlaying());
}

TEST_F(BgmManagerTest, AMissingPieceIsLoggedOnceAndTheMusicStays) {
  BgmManager& bgm = Manager();
  bgm.PlayImmediately("bgm_main");
  for (int i = 0; i < 2; ++i) {
    bgm.PlayImmediately("bgm_none");
    bgm.Play("bgm_none");
  }
  // Four requests, two through each method, leave a single error line.
  EXPECT_EQ(log_.CountContaining(platform::LogLevel::Error, {"BGM名[bgm_none]が見つかりません。"}), 1);
  EXPECT_EQ(bgm.CurrentAudioSource->clip, "Audio/BGM/bgm_main");
  EXPECT_TRUE(Source(bgm, 0).isPlaying());
}

TEST_F(BgmManagerTest, PlayCrossFadesBothPiecesTogetherOverTwoSeconds) {
  BgmManager& bgm = Manager();
  bgm.PlayImmediately("bgm_main");
  bgm.CurrentAudioSource->SetVolume(0.8f);
  bgm.Play("bgm_game01");
  SoundSource& old = Source(bgm, 0);
  SoundSource& next = Source(bgm, 1);
  EXPECT_EQ(bgm.CurrentAudioSource.get(), &next);
  EXPECT_TRUE(next.isPlaying()) << "with the start values the new piece starts at once";
  EXPECT_EQ(next.volume, 0.0f);
  // The fade lasts 2 s, 120 frames, and each source covers its own distance in that time: half way
  // the old one has gone from 0.8 to 0.4 and the new one from 0 to 0.5.
  Frames(60);
  EXPECT_NEAR(old.volume, 0.4f, 1e-4f);
  EXPECT_NEAR(next.volume, 0.5f, 1e-4f);
  Frames(59);
  EXPECT_TRUE(old.isPlaying());
  EXPECT_LT(next.volume, 1.0f);
  // Runs to frame 121, one past the nominal end, where both volumes must be exact and the old
  // source stopped.
  Frames(2);
  EXPECT_FALSE(old.isPlaying());
  EXPECT_EQ(old.volume, 0.0f);
  EXPECT_EQ(next.volume, 1.0f);
  EXPECT_TRUE(next.isPlaying());
  EXPECT_EQ(mixer().playedClipNames(), (std::vector<std::string>{"bgm_main", "bgm_game01"}));
}

TEST_F(BgmManagerTest, ALowerCrossFadeRatioDelaysTheNewPiece) {
  BgmManager& bgm = Manager();
  bgm.CrossFadeRatio = 0.5f;
  bgm.PlayImmediately("bgm_main");
  bgm.Play("bgm_game02");
  // 2 s x (1 - 0.5) is 60 frames, so the new piece is still silent after 59. A ratio of 1 would
  // give no delay.
  Frames(59);
  EXPECT_FALSE(Source(bgm, 1).isPlaying());
  Frames(1);
  EXPECT_TRUE(Source(bgm, 1).isPlaying()) << "after TimeToFade x (1 - CrossFadeRatio) = 1 s";
}

TEST_F(BgmManagerTest, StopFadesTheCurrentPieceOutAndKeepsItsSourceCurrent) {
  BgmManager& bgm = Manager();
  bgm.PlayImmediately("bgm_main");
  bgm.CurrentAudioSource->SetVolume(1.0f);
  bgm.Stop();
  Frames(30);
  // A second Stop in the middle of the fade must do no harm. The 130 frames that follow outlast a
  // full fade of 120, so the result holds whether or not the fade starts over.
  bgm.Stop();
  Frames(130);
  EXPECT_FALSE(Source(bgm, 0).isPlaying());
  EXPECT_EQ(Source(bgm, 0).volume, 0.0f);
  EXPECT_EQ(bgm.CurrentAudioSource.get(), &Source(bgm, 0));
}

TEST_F(BgmManagerTest, StopImmediatelyEndsEverySoundAndEveryFade) {
  BgmManager& bgm = Manager();
  bgm.PlayImmediately("bgm_main");
  bgm.CurrentAudioSource->SetVolume(1.0f);
  bgm.Play("bgm_game01");
  Frames(30);
  bgm.StopImmediately();
  // Taken a quarter of the way into the fade. 150 more frames would carry a surviving fade to its
  // end, so an unchanged volume shows that it was cancelled.
  const float oldVolume = Source(bgm, 0).volume;
  Frames(150);
  EXPECT_FALSE(Source(bgm, 0).isPlaying());
  EXPECT_FALSE(Source(bgm, 1).isPlaying());
  EXPECT_EQ(Source(bgm, 0).volume, oldVolume) << "no fade runs on";
  EXPECT_FALSE(bgm.CurrentAudioSource.IsSet());
  bgm.PlayImmediately("bgm_game01");
  // The second source was current before the stop. As the current source has been cleared, the
  // next piece begins on the first again.
  EXPECT_EQ(bgm.CurrentAudioSource.get(), &Source(bgm, 0));
}

TEST_F(BgmManagerTest, WithoutAMusicFolderItSaysSoAndPlaysNothing) {
  // The folder must go before the manager is created, since that is when it collects its pieces. A
  // later request then fails like one for an unknown name.
  std::filesystem::remove_all(content_.path() / "Audio/BGM");
  BgmManager& bgm = Manager();
  EXPECT_TRUE(log_.Contains("no music under Audio/BGM"));
  bgm.PlayImmediately("bgm_main");
  EXPECT_TRUE(log_.Contains("BGM名[bgm_main]が見つかりません。"));
  EXPECT_TRUE(mixer().plays().empty());
}

}  // namespace
}  // namespace velmora::testing
