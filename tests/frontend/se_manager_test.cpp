/*
 * Checks how sound effects are played by clip name through a manager that is created on first
 * request and lives as long as its scene. Each effect gets one sound source on the manager's node,
 * which is reused when the effect is asked for again, so different effects can overlap while the
 * same one restarts. The recording mixer shows what was played and on which voice, and the
 * captured log shows what was reported.
 */
#include <string>
#include <vector>

#include "audio_fixture.h"
#include "frontend/se_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/node.h"

namespace velmora::testing {
namespace {

using platform::SoundSource;

using SeManagerTest = AudioTest;

TEST_F(SeManagerTest, TheFirstRequestMakesTheManagerNodeOfTheScene) {
  EXPECT_EQ(engine_.Find(SeManager::kNodeName), nullptr);
  SeManager* se = SeManager::Instance();
  ASSERT_NE(se, nullptr);
  EXPECT_EQ(engine_.Find(SeManager::kNodeName), &se->node());
  EXPECT_EQ(SeManager::Instance(), se);
  EXPECT_FALSE(engine_.scenes().IsKeptAcrossScenes(se->node()));
  EXPECT_TRUE(log_.lines().empty()) << log_.All();
}

TEST_F(SeManagerTest, ANewSceneGetsANewManager) {
  content_.Write("Scenes/Game.json", R"({"nodes": []})");
  SeManager::Instance()->PlayImmediately("se_button1");
  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Game"));
  SeManager* fresh = SeManager::Instance();
  ASSERT_NE(fresh, nullptr);
  // The check is on the pool rather than on the pointer, since a new manager could be placed at
  // the old one's address.
  EXPECT_EQ(fresh->SourceOf("se_button1"), nullptr) << "the pool starts empty again";
}

TEST_F(SeManagerTest, PlayingAnEffectAgainRestartsItOnItsOneSource) {
  SeManager* se = SeManager::Instance();
  se->PlayImmediately("se_button1");
  se->PlayImmediately("se_button1");
  ASSERT_EQ(mixer().plays().size(), 2u);
  // Two plays on one voice mean a restart, not two overlapping sounds, and the node still holds a
  // single source.
  EXPECT_EQ(mixer().plays()[0].voice, mixer().plays()[1].voice);
  EXPECT_EQ(se->node().GetComponents<SoundSource>().size(), 1u);
  EXPECT_FALSE(mixer().plays()[1].loop);
}

TEST_F(SeManagerTest, DifferentEffectsPlayTogether) {
  SeManager* se = SeManager::Instance();
  se->PlayImmediately("se_button1");
  se->PlayImmediately("se_getitem");
  EXPECT_EQ(mixer().playedClipNames(), (std::vector<std::string>{"se_button1", "se_getitem"}));
  EXPECT_NE(mixer().plays()[0].voice, mixer().plays()[1].voice);
  EXPECT_TRUE(se->SourceOf("se_button1")->isPlaying());
  EXPECT_TRUE(se->SourceOf("se_getitem")->isPlaying());
}

TEST_F(SeManagerTest, ALoopPlaysUntilStopped) {
  SeManager* se = SeManager::Instance();
  se->PlayImmediatelyLoop("se_water_on");
  ASSERT_EQ(mixer().plays().size(), 1u);
  EXPECT_TRUE(mixer().plays()[0].loop);
  // This ends the sounds that do not loop, so the effect still playing afterwards shows that the
  // loop setting reached the mixer.
  mixer().FinishOneShots();
  EXPECT_TRUE(se->SourceOf("se_water_on")->isPlaying());
  se->Stop("se_water_on");
  // Stopping an effect that has no source does nothing.
  se->Stop("se_never_played");
  EXPECT_FALSE(se->SourceOf("se_water_on")->isPlaying());
}

TEST_F(SeManagerTest, AMissingEffectIsLoggedOnceAndNeverPlays) {
  SeManager* se = SeManager::Instance();
  for (int i = 0; i < 3; ++i) {
    se->PlayImmediately("se_none");
    se->PlayImmediatelyLoop("se_none");
  }
  EXPECT_TRUE(mixer().plays().empty());
  // Six requests, three of each kind, give one log line, so a missing clip cannot flood the log.
  // No source is made for it either.
  EXPECT_EQ(log_.CountContaining({"se_none"}), 1) << log_.All();
  EXPECT_EQ(se->SourceOf("se_none"), nullptr);
  EXPECT_TRUE(se->node().GetComponents<SoundSource>().empty());
}

}  // namespace
}  // namespace velmora::testing
