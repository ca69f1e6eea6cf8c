#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "controller/room_manager.h"
#include "frontend/hotspot_hint.h"
#include "game_scene.h"
#include "platform/input/gesture_service.h"
#include "platform/scene/node.h"
#include "support/allocation_count.h"

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;
using velmora::testing::AllocationCount;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Gives the room back after a touch: its popups closed and the touch pause over. False when there
// was no popup.
bool ResetAfterTouch(GameScene& scene) {
  GameManager& manager = scene.manager();
  const bool popups = !manager.popupItems.empty();
  manager.gettingItemFlag = false;
  while (!manager.popupItems.empty()) manager.RefreshForPopupContents(true);
  manager.restrictTouchFlag = false;
  manager.spaceFlag = false;
  return popups;
}

// One touch-down from the gesture handler to the end of the rule run: the tap effect, the
// interface and room hit tests and the dispatch, without drawing. The autosave after the touch is
// measured on its own (BM_Touch_Autosave), so `autoSave` is off here unless asked for.
// `reset` puts the room back as it was and tells whether the touch did what it should.
void TouchBenchmark(benchmark::State& state, const char* eventNode, bool autoSave,
                    bool (*reset)(GameScene&, const char*)) {
  GameScene scene;
  GameManager& manager = scene.manager();
  manager.AutoSave = autoSave;
  platform::GestureInfo touch;
  touch.screen = touch.pressScreen = scene.ScreenPointOf(eventNode);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    manager.OnGestureDown(touch);
    manager.OnGestureUp(touch);
    state.SetIterationTime(SecondsSince(start));
    if (!reset(scene, eventNode)) {
      state.SkipWithError("the touch did not do its work");
      break;
    }
  }
}

bool ResetNothing(GameScene& scene, const char*) { return scene.manager().popupItems.empty(); }
bool ResetPopups(GameScene& scene, const char*) { return ResetAfterTouch(scene); }
bool ResetTakenBucket(GameScene& scene, const char* eventNode) {
  ResetAfterTouch(scene);
  GameManager& manager = scene.manager();
  if (!manager.RemoveKeyItem("item016")) return false;
  manager.SetFlag("bg_game01_01 Bucket Object item016", false);
  const RoomManager* rooms = RoomManager::Instance();
  platform::Node* room = rooms->CurrentParentRoom.get();
  room->Find("bg_game01_01/EventArea/" + std::string(eventNode) + "/Object")->SetActive(true);
  scene.Frames(1);
  return true;
}

// A touch whose only rule is locked: hit tests and the rule loop.
void BM_Touch_LockedRule(benchmark::State& state) { TouchBenchmark(state, "Dust", false, ResetNothing); }
BENCHMARK(BM_Touch_LockedRule)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// A remark: the object's table row and a message popup opened.
void BM_Touch_Remark(benchmark::State& state) { TouchBenchmark(state, "Sheet", false, ResetPopups); }
BENCHMARK(BM_Touch_Remark)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// Taking an item: the bar, the item popup's template built, the popup opened, the object
// recorded.
void BM_Touch_TakeItem(benchmark::State& state) { TouchBenchmark(state, "Bucket", false, ResetTakenBucket); }
BENCHMARK(BM_Touch_TakeItem)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The locked touch again, with the save after it that every dispatched touch makes.
void BM_Touch_Autosave(benchmark::State& state) { TouchBenchmark(state, "Dust", true, ResetNothing); }
BENCHMARK(BM_Touch_Autosave)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// A main-view move between the two views of the fixture, their pictures already loaded: the
// departure builds the destination from its template and refreshes its view; the arrival, a few
// frames later, swaps the rooms and saves. Each iteration times one of them; the other frames of
// the move run untimed.
void MoveBenchmark(benchmark::State& state, bool timeArrival) {
  GameScene scene;
  GameManager& manager = scene.manager();
  const auto moveOnce = [&](bool timed) -> double {
    const RoomItem& here = RoomManager::Instance()->CurrentRoomItem;
    const std::string destination = here.rightRoomId;
    Clock::time_point start = Clock::now();
    manager.MoveMainRoom(destination);
    double departure = SecondsSince(start);
    double slowestFrame = 0.0;
    while (manager.fadeAnimation) {
      start = Clock::now();
      scene.Frames(1);
      slowestFrame = std::max(slowestFrame, SecondsSince(start));
    }
    scene.Frames(22);
    ResetAfterTouch(scene);
    if (RoomManager::Instance()->CurrentRoomItem.roomId != destination) state.SkipWithError("the move did not arrive");
    return timed ? (timeArrival ? slowestFrame : departure) : 0.0;
  };
  for (int i = 0; i < 4; ++i) moveOnce(false);
  for (auto _ : state) state.SetIterationTime(moveOnce(true));
}

void BM_MainMove_Departure(benchmark::State& state) { MoveBenchmark(state, false); }
BENCHMARK(BM_MainMove_Departure)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The slowest frame after the departure: the one in which the move arrives.
void BM_MainMove_ArrivalFrame(benchmark::State& state) { MoveBenchmark(state, true); }
BENCHMARK(BM_MainMove_ArrivalFrame)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

// A frame of game logic on the game view with nothing happening: the controller's timers, the
// arrow blinkers, the curtain, the layout pass. No drawing.
void BM_Frame_GameIdle(benchmark::State& state) {
  GameScene scene;
  scene.Frames(120);
  const std::size_t before = AllocationCount();
  scene.Frames(100);
  state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / 100.0;
  for (auto _ : state) scene.engine().Tick(kFrame);
}
BENCHMARK(BM_Frame_GameIdle)->Repetitions(5)->ReportAggregatesOnly(true);

// The hotspot hint's search, made every frame while Tab is held: every collider of the scene,
// the layer a touch tests, the rules of each object on it.
void BM_HotspotHint_Find(benchmark::State& state) {
  GameScene scene;
  scene.Frames(120);
  std::vector<Hotspot> found;
  FindHotspots(scene.manager(), scene.engine(), found);
  if (found.empty()) {
    state.SkipWithError("the view has no hotspot");
    return;
  }
  state.counters["hotspots"] = static_cast<double>(found.size());
  for (auto _ : state) {
    FindHotspots(scene.manager(), scene.engine(), found);
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_HotspotHint_Find)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace velmora::bench

BENCHMARK_MAIN();
