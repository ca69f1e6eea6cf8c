/*
 * Checks how pointer events turn into down, drag, up and flick reports, and which handler receives
 * them. The tests built on RuntimeTest push events into the engine's input queue, run frames so
 * that they are processed, and compare the lines that Journal handlers wrote. The two plain tests
 * at the end call the service's Process directly with explicit times, because they depend on exact
 * movements and ages.
 */
#include "platform/input/gesture_service.h"
#include "platform/input/pointer_event.h"
#include "runtime_fixture.h"
#include "support/named_case.h"

namespace velmora::platform {
namespace {

using testing::RuntimeTest;

// Writes the reports it receives into a list it does not own. Handlers that share one list thus
// record the order of reports across all of them, and the list must outlive them.
class Journal : public GestureHandler {
 public:
  Journal(std::vector<std::string>& lines, std::string name, int order = 0, bool accepts = true)
      : accepts_(accepts), lines_(lines), name_(std::move(name)), order_(order) {}
  int Order() const override { return order_; }
  bool IsGestureProcess(const GestureInfo&) override { return accepts_; }
  void OnGestureDown(const GestureInfo& i) override { Add("down", i); }
  void OnGestureUp(const GestureInfo& i) override { Add("up", i); }
  void OnGestureDrag(const GestureInfo& i) override { Add("drag", i); }
  void OnGestureFlick(const GestureInfo& i) override { Add("flick", i); }
  // Public so that a test can change the answer between two events; IsGestureProcess reads it
  // afresh each time.
  bool accepts_;

 private:
  void Add(const char* what, const GestureInfo& i) {
    // The x is cut to a whole number and y is left out, so a flick at (260, 500) on handler h
    // reads h:flick@260.
    lines_.push_back(name_ + ":" + what + "@" + std::to_string(static_cast<int>(i.screen.x)));
  }
  std::vector<std::string>& lines_;
  std::string name_;
  int order_;
};

struct Step {
  PointerEvent::Kind kind;
  float x;
  // With 0 no frame runs before the next step, so both events wait in the queue and are handled in
  // the same frame.
  int framesAfter;
};

struct GestureCase : velmora::testing::NamedCase {
  std::vector<Step> steps;
  std::vector<std::string> expected;
};

class GestureClassification : public RuntimeTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureClassification, ReportsTheGestures) {
  std::vector<std::string> lines;
  Journal handler(lines, "h");
  engine_.Service<GestureService>().AddHandler(handler);
  for (const Step& step : GetParam().steps) {
    engine_.Service<InputQueue>().Push({step.kind, {step.x, 500.0f}, 0});
    Frames(step.framesAfter);
  }
  EXPECT_EQ(lines, GetParam().expected);
}

using K = PointerEvent::Kind;
// The distances sit around a drag threshold of 10 px: from 100 to 106 is no drag, from 100 to 110
// is one. A flick also depends on time and follows the up rather than replacing it: 100 to 260 in
// three frames ends in a flick, while resting at 260 for 30 frames before the release does not.
INSTANTIATE_TEST_SUITE_P(
    Table, GestureClassification,
    ::testing::Values(
        GestureCase{"Tap", {{K::Down, 100, 1}, {K::Up, 100, 1}}, {"h:down@100", "h:up@100"}},
        GestureCase{"WobbleBelowThresholdIsNoDrag",
                    {{K::Down, 100, 1}, {K::Move, 106, 1}, {K::Up, 106, 1}},
                    {"h:down@100", "h:up@106"}},
        GestureCase{"SlowDragIsNoFlick",
                    {{K::Down, 100, 1}, {K::Move, 120, 10}, {K::Move, 140, 10}, {K::Up, 140, 10}},
                    {"h:down@100", "h:drag@120", "h:drag@140", "h:up@140"}},
        GestureCase{"QuickSwipeIsAFlick",
                    {{K::Down, 100, 1}, {K::Move, 140, 1}, {K::Move, 200, 1}, {K::Up, 260, 1}},
                    {"h:down@100", "h:drag@140", "h:drag@200", "h:up@260", "h:flick@260"}},
        GestureCase{"SwipeThatStopsBeforeReleaseIsNoFlick",
                    {{K::Down, 100, 1}, {K::Move, 200, 1}, {K::Move, 260, 30}, {K::Up, 260, 1}},
                    {"h:down@100", "h:drag@200", "h:drag@260", "h:up@260"}},
        GestureCase{"MoveWithoutPressIsIgnored", {{K::Move, 300, 1}, {K::Up, 300, 1}}, {}},
        GestureCase{"MoveOfExactlyTheThresholdIsADrag",
                    {{K::Down, 100, 1}, {K::Move, 110, 1}, {K::Up, 110, 1}},
                    {"h:down@100", "h:drag@110", "h:up@110"}},
        GestureCase{"WholeSwipeWithinOneFrameIsAFlick",
                    {{K::Down, 100, 0}, {K::Move, 140, 0}, {K::Move, 200, 0}, {K::Up, 260, 1}},
                    {"h:down@100", "h:drag@140", "h:drag@200", "h:up@260", "h:flick@260"}},
        GestureCase{"ASecondDownStartsTheTouchAfresh",
                    {{K::Down, 100, 1}, {K::Move, 200, 1}, {K::Down, 300, 1}, {K::Up, 300, 1}},
                    {"h:down@100", "h:drag@200", "h:down@300", "h:up@300"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RuntimeTest, GesturesGoToTheFirstHandlerThatTakesThem) {
  std::vector<std::string> lines;
  Journal late(lines, "late", 5);
  // Its order of -1 puts it in front, but it refuses, so the first down passes on to the handler
  // of order 0.
  Journal picky(lines, "picky", -1, false);
  Journal first(lines, "first", 0);
  auto& gestures = engine_.Service<GestureService>();
  gestures.AddHandler(late);
  gestures.AddHandler(picky);
  gestures.AddHandler(first);
  auto& queue = engine_.Service<InputQueue>();
  queue.Push({K::Down, {10, 10}, 0});
  Frames(1);
  // A touch is not bound to the handler that took its down: with that one gone, the up goes to the
  // next willing handler, which never saw the down.
  gestures.RemoveHandler(first);
  queue.Push({K::Up, {10, 10}, 0});
  Frames(1);
  // Now that it accepts, its lower order wins without registering again.
  picky.accepts_ = true;
  queue.Push({K::Down, {20, 10}, 0});
  Frames(1);
  EXPECT_EQ(lines, (std::vector<std::string>{"first:down@10", "late:up@10", "picky:down@20"}));
}

TEST_F(RuntimeTest, OfHandlersOfEqualOrderTheFirstRegisteredWins) {
  std::vector<std::string> lines;
  Journal first(lines, "first", 2);
  Journal second(lines, "second", 2);
  // Asked earlier because of its lower order, but it refuses; registered between the other two, it
  // must not disturb the tie between them.
  Journal before(lines, "before", 1, false);
  auto& gestures = engine_.Service<GestureService>();
  gestures.AddHandler(first);
  gestures.AddHandler(before);
  gestures.AddHandler(second);
  engine_.Service<InputQueue>().Push({K::Down, {10, 10}, 0});
  Frames(1);
  EXPECT_EQ(lines, std::vector<std::string>{"first:down@10"});
}

// Every report's delta is the movement since the previous report of the touch, the release's too.
TEST(GestureDeltas, TheReleaseReportsTheMovementSinceTheLastMove) {
  struct Deltas : GestureHandler {
    std::vector<float> seen;
    void OnGestureDrag(const GestureInfo& i) override { seen.push_back(i.delta.x); }
    void OnGestureUp(const GestureInfo& i) override { seen.push_back(i.delta.x); }
  } handler;
  GestureService gestures;
  gestures.AddHandler(handler);
  gestures.Process({K::Down, {100, 500}, 0}, 0.0);
  gestures.Process({K::Move, {140, 500}, 0}, 0.5);
  gestures.Process({K::Up, {150, 500}, 0}, 1.0);
  // The drag gives 140 - 100 = 40 and the release 150 - 140 = 10, not the 50 px since the down.
  EXPECT_EQ(handler.seen, (std::vector<float>{40, 10}));
}

// The flick speed is measured from the oldest movement no older than the window: one exactly
// as old as the window still counts. Times and distances are exact in binary.
TEST(GestureWindow, AMovementExactlyAsOldAsTheWindowCounts) {
  GestureService gestures(GestureService::Settings{10.0f, 900.0f, 0.125f});
  std::vector<std::string> lines;
  Journal handler(lines, "h");
  gestures.AddHandler(handler);
  // At the release this down is 0.125 s old, exactly the window. Measured from here the speed is
  // 200 / 0.125 = 1600 px/s; measured from the move it would be 10 / 0.0625 = 160 px/s.
  gestures.Process({K::Down, {0, 500}, 0}, 0.0);
  gestures.Process({K::Move, {190, 500}, 0}, 0.0625);
  gestures.Process({K::Up, {200, 500}, 0}, 0.125);
  EXPECT_EQ(lines, (std::vector<std::string>{"h:down@0", "h:drag@190", "h:up@200", "h:flick@200"}))
      << "200 px in 0.125 s is a flick; the 10 px since the move alone are not";
}

}  // namespace
}  // namespace velmora::platform
