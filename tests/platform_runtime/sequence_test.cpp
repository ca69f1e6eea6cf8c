/*
 * Tests the coroutines that SequenceRunner runs on behalf of a component: when each kind of wait
 * resumes, and what stops a sequence. Start runs the body at once up to its first wait; after that
 * it goes on during engine ticks. Most small coroutines here take a callback or a counter, by
 * which a test learns the frame of the resume or the number of steps. Frame numbers are counted
 * from the fresh engine of each test, which has run no frames yet.
 */
#include <functional>
#include <memory>

#include "platform/time/sequence_runner.h"
#include "runtime_fixture.h"
#include "support/named_case.h"

namespace velmora::platform {
namespace {

using testing::RuntimeTest;

// Sequences are started for a component and end or pause with its node, so the tests need one that
// does nothing itself.
class Owner : public Component {};

class SequenceTest : public RuntimeTest {
 protected:
  SequenceTest() { owner_ = engine_.CreateNode("Owner")->AddComponent<Owner>(); }
  SequenceRunner& runner() { return engine_.Service<SequenceRunner>(); }
  std::int64_t frame() const { return engine_.clock().frameCount(); }

  Owner* owner_;
};

struct WaitCase : velmora::testing::NamedCase {
  // Builds the sequence around the callback that it must call when its wait is over.
  std::function<Sequence(std::function<void()>)> make;
  float timeScale;
  std::int64_t resumeFrame;  // -1: not within the test's 200 frames
  float step = testing::kStep;
};

// Parameters are taken by value because a coroutine outlives the call that creates it: copies are
// kept in its frame, while a reference to a temporary would dangle after the first wait.
Sequence AfterSeconds(float s, std::function<void()> done) {
  co_await WaitSeconds(s);
  done();
}
Sequence AfterUnscaled(float s, std::function<void()> done) {
  co_await WaitSecondsUnscaled(s);
  done();
}
Sequence AfterFrames(int n, std::function<void()> done) {
  co_await WaitFrames(n);
  done();
}
Sequence AfterCondition(std::function<void()> done) {
  co_await WaitUntil([] { return true; });
  done();
}
Sequence Inner(int frames) { co_await WaitFrames(frames); }
// Returning from the inner sequence costs no extra frame: 10 + 5 resumes on frame 15.
Sequence NestedThenFrames(std::function<void()> done) {
  co_await Inner(10);
  co_await WaitFrames(5);
  done();
}

class SequenceWaits : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SequenceWaits, ResumeOnTheExpectedFrame) {
  const WaitCase& c = GetParam();
  engine_.clock().SetTimeScale(c.timeScale);
  std::int64_t resumedAt = -1;
  runner().Start(*owner_, c.make([&] { resumedAt = frame(); }));
  // Stops at the resume or after 200 frames, so a wait that does not end leaves resumedAt at -1.
  for (int i = 0; i < 200 && resumedAt < 0; ++i) Frames(1, c.step);
  EXPECT_EQ(resumedAt, c.resumeFrame);
}

// At 60 frames a second 0.5 s is 30 frames, and at half time scale 60. Waits that are already
// over, such as zero seconds or a true condition, still resume on the next frame and not inside
// Start.
INSTANTIATE_TEST_SUITE_P(
    Table, SequenceWaits,
    ::testing::Values(
        WaitCase{"HalfSecond", [](auto done) { return AfterSeconds(0.5f, done); }, 1.0f, 30},
        WaitCase{"HalfSecondAtHalfSpeed", [](auto done) { return AfterSeconds(0.5f, done); }, 0.5f, 60},
        WaitCase{"GameTimeStandsStill", [](auto done) { return AfterSeconds(0.5f, done); }, 0.0f, -1},
        WaitCase{"UnscaledIgnoresTimeScale", [](auto done) { return AfterUnscaled(0.5f, done); }, 0.0f, 30},
        WaitCase{"ZeroSecondsIsNextFrame", [](auto done) { return AfterSeconds(0.0f, done); }, 1.0f, 1},
        WaitCase{"OneFrame", [](auto done) { return AfterFrames(1, done); }, 1.0f, 1},
        WaitCase{"ThreeFrames", [](auto done) { return AfterFrames(3, done); }, 1.0f, 3},
        WaitCase{"ConditionTrueAtOnceIsNextFrame", [](auto done) { return AfterCondition(done); }, 1.0f, 1},
        WaitCase{"NestedSequenceThenFrames", [](auto done) { return NestedThenFrames(done); }, 1.0f, 15},
        // 0.02 is a hair less as a float: 25 steps fall just short of 0.5 s.
        WaitCase{"HalfSecondInStepsThatRoundDown", [](auto done) { return AfterSeconds(0.5f, done); }, 1.0f, 25, 0.02f}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts before it waits, so Start alone already gives 1. It has no end and writes through the
// reference, so the counter must live as long as frames are run.
Sequence Toggler(int& toggles, float interval) {
  for (;;) {
    ++toggles;
    co_await WaitSeconds(interval);
  }
}

TEST_F(SequenceTest, RunsAtOnceUntilItsFirstWait) {
  int toggles = 0;
  runner().Start(*owner_, Toggler(toggles, 0.6f), "Blink");
  EXPECT_EQ(toggles, 1);
  Frames(36);  // 0.6 s
  EXPECT_EQ(toggles, 2);
}

TEST_F(SequenceTest, StopByNameEndsOnlyThatSequence) {
  int blinks = 0;
  int others = 0;
  runner().Start(*owner_, Toggler(blinks, 0.1f), "Blink");
  runner().Start(*owner_, Toggler(others, 0.1f), "Other");
  StopSequence(*owner_, "Blink");
  EXPECT_FALSE(runner().IsRunning(*owner_, "Blink"));
  Frames(60);
  EXPECT_EQ(blinks, 1);
  // One second at 0.1 s apart leaves room for about ten more toggles; the loose bound just shows
  // that "Other" kept running.
  EXPECT_GT(others, 5);
  // Starting again toggles at once, as a fresh sequence.
  runner().Start(*owner_, Toggler(blinks, 0.1f), "Blink");
  EXPECT_EQ(blinks, 2);
}

// The shared pointer lives in the coroutine's frame, so it is released when that frame is freed.
Sequence Guarded(std::shared_ptr<int> guard, int& steps) {
  for (;;) {
    steps += 1 + *guard;
    co_await WaitFrames(1);
  }
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsAndFreesTheSequence) {
  auto guard = std::make_shared<int>(0);
  std::weak_ptr<int> watch = guard;
  int steps = 0;
  // The guard is moved in, leaving the sequence as its sole owner; otherwise watch could not tell
  // whether the frame was freed.
  runner().Start(*owner_, Guarded(std::move(guard), steps));
  Frames(3);
  // One step inside Start and one in each of three frames.
  EXPECT_EQ(steps, 4);
  Destroy(owner_->node());
  Frames(2);
  EXPECT_EQ(steps, 4) << "no step after the destruction request";
  EXPECT_TRUE(watch.expired()) << "the sequence's locals are released";
  EXPECT_EQ(runner().runningCount(), 0);
}

TEST_F(SequenceTest, InactiveOwnerHoldsTheWait) {
  std::int64_t resumedAt = -1;
  runner().Start(*owner_, AfterSeconds(0.5f, [&] { resumedAt = frame(); }));
  Frames(10);
  owner_->node().SetActive(false);
  Frames(100);
  EXPECT_EQ(resumedAt, -1);
  owner_->node().SetActive(true);
  // The wait needs 30 counted frames: 10 + 19 leaves it one short, and the next frame resumes it
  // at 10 + 100 + 20 = 130.
  Frames(19);
  EXPECT_EQ(resumedAt, -1);
  Frames(1);
  EXPECT_EQ(resumedAt, 130) << "10 + 20 counted frames; the 100 inactive ones do not count";
}

TEST_F(SequenceTest, InvokeAfterCallsOnceAfterTheDelay) {
  int calls = 0;
  std::int64_t calledAt = -1;
  InvokeAfter(*owner_, 1.0f, [&] {
    ++calls;
    calledAt = frame();
  });
  // Twice the delay, so a second call at frame 120 would show up in the count.
  Frames(120);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledAt, 60);
}

Sequence StopsItself(SequenceRunner& runner, Owner& owner, int& steps) {
  ++steps;
  co_await WaitFrames(1);
  ++steps;
  // Stop is called while this very body is running, so the coroutine must stay valid until its
  // next co_await. It does not come back from that wait, which leaves steps at 2.
  runner.Stop(owner, "Self");
  co_await WaitFrames(1);
  ++steps;
}

TEST_F(SequenceTest, ASequenceMayStopItselfAndStartOthers) {
  int steps = 0;
  int started = 0;
  runner().Start(*owner_, StopsItself(runner(), *owner_, steps), "Self");
  // Starts a sequence from inside another one's resume, while the runner is at work. After five
  // frames just this Toggler is left, waiting out its first second.
  runner().Start(*owner_, AfterFrames(1, [&] { runner().Start(*owner_, Toggler(started, 1.0f)); }));
  Frames(5);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(runner().runningCount(), 1);
}

}  // namespace
}  // namespace velmora::platform
