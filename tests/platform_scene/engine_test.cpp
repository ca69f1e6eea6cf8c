/*
 * Checks the engine's frame loop, clock, services and notion of a current engine, plus the
 * conversion between screen and world coordinates. For the loop, small systems and a component
 * write to a shared journal when they are called, so the order of entries is the order of the
 * frame. Systems are passed to the engine by reference and owned by the test, which declares them
 * before the engine so that they outlive it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/design_screen.h"
#include "platform/engine/engine.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

using Journal = std::vector<std::string>;

class NamedSystem : public FrameSystem {
 public:
  NamedSystem(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Tick(Engine&) override { journal_->push_back(name_); }

 private:
  Journal* journal_;
  std::string name_;
};

class UpdateNote : public Component {
 public:
  explicit UpdateNote(Journal* journal) : journal_(journal) {}

 protected:
  void Update() override { journal_->push_back("Update"); }
  void LateUpdate() override { journal_->push_back("LateUpdate"); }

 private:
  Journal* journal_;
};

TEST(Engine, FrameRunsSystemsAndComponentsInPhaseOrder) {
  Journal journal;
  NamedSystem late(&journal, "Late"), tweens(&journal, "Tweens"), input(&journal, "Input"),
      sequences(&journal, "Sequences");
  Engine engine(VELMORA_SCENE_FIXTURES);
  // Registered out of phase order on purpose: the journal below must follow the phases, not the
  // order of these calls.
  engine.AddSystem(FramePhase::Late, late);
  engine.AddSystem(FramePhase::Tweens, tweens);
  engine.AddSystem(FramePhase::Input, input);
  engine.AddSystem(FramePhase::Sequences, sequences);
  // Adding the same system twice has no further effect; "Sequences" appears once per frame.
  engine.AddSystem(FramePhase::Sequences, sequences);
  engine.CreateNode("N")->AddComponent<UpdateNote>(&journal);
  engine.Tick(0.02f);
  EXPECT_EQ(journal, (Journal{"Input", "Update", "Sequences", "Tweens", "LateUpdate", "Late"}));

  journal.clear();
  engine.RemoveSystem(tweens);
  engine.Tick(0.02f);
  EXPECT_EQ(journal, (Journal{"Input", "Update", "Sequences", "LateUpdate", "Late"}));
}

// Takes itself and a neighbour out of the frame from its own Tick.
class Quitter : public FrameSystem {
 public:
  Quitter(Journal* journal, FrameSystem* neighbour) : journal_(journal), neighbour_(neighbour) {}
  void Tick(Engine& engine) override {
    journal_->push_back("Quitter");
    // Both removals happen while the engine is walking this phase, so the walk has to cope with
    // its list changing under it.
    engine.RemoveSystem(*this);
    engine.RemoveSystem(*neighbour_);
  }

 private:
  Journal* journal_;
  FrameSystem* neighbour_;
};

TEST(Engine, SystemsMayRemoveThemselvesAndOthersDuringAFrame) {
  Journal journal;
  NamedSystem after(&journal, "After");
  // Built after its neighbour, whose address it stores.
  Quitter quitter(&journal, &after);
  NamedSystem before(&journal, "Before");
  Engine engine(VELMORA_SCENE_FIXTURES);
  engine.AddSystem(FramePhase::Tweens, before);
  engine.AddSystem(FramePhase::Tweens, quitter);
  engine.AddSystem(FramePhase::Tweens, after);
  engine.Tick(0.02f);
  engine.Tick(0.02f);
  // After never runs: it is removed in the first frame before its turn comes. The second frame has
  // Before alone.
  EXPECT_EQ(journal, (Journal{"Before", "Quitter", "Before"}));
}

TEST(Engine, ClockScalesGameTimeButNotUnscaledTime) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  engine.Tick(0.5f);
  engine.clock().SetTimeScale(0.5f);
  engine.Tick(1.0f);
  const FrameClock& clock = engine.clock();
  EXPECT_EQ(clock.frameCount(), 2);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 1.0f);
  // Game time is 0.5 at scale 1 plus 1.0 at scale 0.5, which makes 1.0. Unscaled time is the plain
  // sum, 1.5.
  EXPECT_DOUBLE_EQ(clock.time(), 1.0);
  EXPECT_DOUBLE_EQ(clock.unscaledTime(), 1.5);
  engine.clock().SetTimeScale(-2.0f);
  // Negative input must not move either clock. Plain multiplication of -1 by -2 would give a step
  // of +2, so the zero below shows that the signs do not cancel out.
  engine.Tick(-1.0f);
  EXPECT_EQ(clock.deltaTime(), 0.0f);
  EXPECT_DOUBLE_EQ(clock.unscaledTime(), 1.5);
}

struct Counter {
  int value = 0;
};

TEST(Engine, ServicesByType) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  EXPECT_EQ(engine.FindService<Counter>(), nullptr);
  // The engine takes ownership, and the returned reference is the stored object itself, so the
  // change made through it is visible to later lookups.
  Counter& counter = engine.AddService(std::make_unique<Counter>());
  counter.value = 3;
  EXPECT_EQ(engine.Service<Counter>().value, 3);
  EXPECT_EQ(engine.FindService<Counter>(), &counter);
}

TEST(Engine, CurrentEngineIsTheLatestAlive) {
  Engine outer(VELMORA_SCENE_FIXTURES);
  EXPECT_EQ(Engine::Current(), &outer);
  {
    Engine inner(VELMORA_SCENE_FIXTURES);
    EXPECT_EQ(Engine::Current(), &inner);
  }
  EXPECT_EQ(Engine::Current(), &outer);
}

TEST(Engine, CurrentEngineSurvivesDestructionInAnyOrder) {
  auto first = std::make_unique<Engine>(VELMORA_SCENE_FIXTURES);
  auto second = std::make_unique<Engine>(VELMORA_SCENE_FIXTURES);
  auto third = std::make_unique<Engine>(VELMORA_SCENE_FIXTURES);
  // These addresses are kept for comparing and printing; neither is dereferenced after its engine
  // is freed.
  Engine* const oldest = first.get();
  Engine* const middle = second.get();
  // Freeing an engine that is not the latest leaves the current one alone, but it must also drop
  // out of the fallback order. Otherwise freeing the third would make the dead second one current.
  second.reset();
  EXPECT_EQ(Engine::Current(), third.get());
  third.reset();
  EXPECT_EQ(Engine::Current(), oldest) << "the engine made before the freed middle one";
  auto fourth = std::make_unique<Engine>(VELMORA_SCENE_FIXTURES);
  // The oldest goes while a newer one is current, so once the fourth is freed nothing is left to
  // fall back to.
  first.reset();
  EXPECT_EQ(Engine::Current(), fourth.get());
  fourth.reset();
  EXPECT_EQ(Engine::Current(), nullptr) << "no engine is alive, not " << oldest << " or " << middle;
}

TEST(DesignScreen, ScreenAndWorldRoundTrip) {
  const Vec2 camera{2, 1};
  // The camera's position maps to the middle of the screen.
  EXPECT_EQ(WorldToScreen(camera, camera), Vec2(375, 667));
  // One unit is 100 pixels and y points up in the world but down on screen: (0 - 375) / 100 =
  // -3.75 and (667 - 0) / 100 = 6.67.
  EXPECT_EQ(ScreenToWorld({0, 0}, {0, 0}), Vec2(-3.75f, 6.67f));
  // Gives 2 - 2.75 = -0.75 and 1 + 4.67 = 5.67. The way back is compared with a tolerance because
  // of float rounding.
  const Vec2 world = ScreenToWorld({100, 200}, camera);
  EXPECT_NEAR(WorldToScreen(world, camera).x, 100.0f, 1e-3);
  EXPECT_NEAR(WorldToScreen(world, camera).y, 200.0f, 1e-3);
}

}  // namespace
}  // namespace velmora::platform
