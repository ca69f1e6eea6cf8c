/*
 * Builds one synthetic scene, held steady on purpose, and measures two costs on it: a whole engine
 * tick and a single point query against the colliders. Scene300 installs the runtime first, since
 * its room and interface builders ask the engine for services, then runs a few ticks so that a
 * benchmark starts on a scene already in motion. Its tweens and sequences are made to outlast a
 * run, which keeps the load the same from the first iteration to the last. Allocations are counted
 * in a loop of their own before the timed one.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/input/button.h"
#include "platform/input/grid_layout.h"
#include "platform/input/scroll_view.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/node.h"
#include "platform/time/sequence_runner.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_clip.h"
#include "platform/ui/rect_transform.h"
#include "support/allocation_count.h"

namespace velmora::platform {
namespace {

using velmora::testing::AllocationCount;

// The layers of the room's main and close-up views, at the indices the game gives them.
constexpr int kMainViewLayer = 8;
// The views on this layer hold half of the colliders, which a query for kMainViewLayer has to
// leave out.
constexpr int kCloseUpLayer = 9;

// Per-frame work of a room object: a slow turn.
class Spinner : public Component {
 protected:
  void Update() override { node().localRotation += 10.0f * engine().clock().deltaTime(); }
};

// Takes the values of the running value tweens.
class Fader : public Component {
 public:
  float alpha = 1.0f;

 protected:
  void Awake() override {
    // The name must match the "onupdate" string given to ValueTo in BuildRoom.
    RegisterHandler("SetValue", [this](const Value& v) { alpha = v.AsFloat(); });
  }
};

Sequence Blink(Node& node, float interval) {
  for (;;) {
    node.localScale.x = -node.localScale.x;
    co_await WaitSeconds(interval);
  }
}

// The dearer counterpart of Blink: it is resumed on every tick.
Sequence EveryFrame(Node& node) {
  for (;;) {
    node.localPosition.z += 0.001f;
    co_await WaitFrames(1);
  }
}

// About 300 nodes: a room of 12 views with 16 touchable objects each, an inventory bar of 20
// cells in a scroll view, a header and footer of buttons; 30 tweens and 12 sequences running,
// 20 objects turning every frame.
class Scene300 {
 public:
  Scene300() : engine_(VELMORA_BENCH_CONTENT) {
    SetLogSink([](LogLevel, std::string_view) {});
    InstallRuntime(engine_, RuntimeServices::ForTests());
    BuildRoom();
    BuildInterface();
    for (int i = 0; i < 5; ++i) engine_.Tick(1.0f / 60.0f);
  }

  Engine& engine() { return engine_; }
  // Counts what went through Make: 217 nodes for the room and 81 for the interface, 298 in all.
  int nodeCount() const { return nodes_; }

 private:
  Node* Make(std::string name, Node* parent) {
    ++nodes_;
    return engine_.CreateNode(std::move(name), parent);
  }

  void BuildRoom() {
    Node* room = Make("bg_game01", nullptr);
    TweenService& tweens = engine_.Service<TweenService>();
    SequenceRunner& sequences = engine_.Service<SequenceRunner>();
    int objectIndex = 0;
    for (int v = 0; v < 12; ++v) {
      Node* view = Make("bg_game01_" + std::to_string(v), room);
      view->SetLayer(v < 6 ? kMainViewLayer : kCloseUpLayer);
      Node* area = Make("EventArea", view);
      for (int o = 0; o < 16; ++o, ++objectIndex) {
        Node* object = Make("object" + std::to_string(objectIndex), area);
        object->SetLayer(view->layer());
        // A 4 by 4 grid around the view's origin, one unit apart: o = 6 lands on (0.5, -0.5), the
        // point that the hit test asks for. Boxes of 0.9 leave gaps, so a point meets at most one
        // object of each view while the objects stay in place.
        object->localPosition = {static_cast<float>(o % 4) - 1.5f, static_cast<float>(o / 4) - 1.5f, 0.0f};
        object->AddComponent<BoxCollider2D>()->size = {0.9f, 0.9f};
        if (objectIndex % 10 == 0) object->AddComponent<Spinner>();
        // Indices 0, 8, ... 184 give 24 value tweens; the six moves below bring the total to 30. A
        // time of 1e6 seconds is over eleven days of ticks, so none finishes during a run.
        if (objectIndex % 8 == 0) {
          object->AddComponent<Fader>();
          tweens.ValueTo(*object, {{"from", 1.0f}, {"to", 0.0f}, {"time", 1e6f}, {"onupdate", "SetValue"}});
        }
        if (objectIndex % 32 == 1) tweens.MoveTo(*object, {{"x", 3.0f}, {"time", 1e6f}});
        // Twelve objects, 2, 18, 34 and so on, alternate between EveryFrame and Blink. The Fader
        // here only serves as the owner of the sequence.
        if (objectIndex % 16 == 2) {
          auto* owner = object->AddComponent<Fader>();
          sequences.Start(*owner, objectIndex % 32 == 2 ? EveryFrame(*object) : Blink(*object, 0.1f));
        }
      }
    }
  }

  void BuildInterface() {
    Node* canvasNode = Make("Canvas", nullptr);
    canvasNode->AddComponent<Canvas>();
    for (const char* bar : {"Header", "Footer"}) {
      Node* strip = Make(bar, canvasNode);
      auto* rect = strip->AddComponent<RectTransform>();
      // The first letter picks the edge: the Header is anchored at 1, the Footer at 0.
      rect->anchorMin = {0.0f, bar[0] == 'H' ? 1.0f : 0.0f};
      rect->anchorMax = {1.0f, rect->anchorMin.y};
      rect->sizeDelta = {0.0f, 150.0f};
      for (int b = 0; b < 8; ++b) {
        Node* button = Make(std::string(bar) + "Button" + std::to_string(b), strip);
        button->AddComponent<RectTransform>()->SetAnchoredPosition({-300.0f + 80.0f * b, 0.0f});
        button->AddComponent<Button>()->onClick = "ButtonClickForMenu";
      }
    }
    Node* view = Make("ItemBar", canvasNode);
    view->AddComponent<RectTransform>()->sizeDelta = {500.0f, 100.0f};
    view->AddComponent<RectClip>();
    auto* scroll = view->AddComponent<ScrollView>();
    Node* content = Make("Content", view);
    auto* contentRect = content->AddComponent<RectTransform>();
    contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0.0f, 0.5f};
    for (int c = 0; c < 20; ++c) {
      Node* cell = Make("Cell" + std::to_string(c), content);
      cell->AddComponent<RectTransform>();
      cell->AddComponent<Button>();
      for (const char* part : {"Image", "Text"}) Make(part, cell)->AddComponent<RectTransform>();
    }
    // Side by side, 20 cells of 90 with 10 between them take 1990, far more than the 500 of the
    // ItemBar, so there is something to clip and scroll.
    auto* grid = content->AddComponent<GridLayout>();
    grid->cellSize = {90.0f, 100.0f};
    grid->spacing = {10.0f, 0.0f};
    scroll->content = content->ref();
  }

  Engine engine_;
  int nodes_ = 0;
};

void BM_Frame_Scene300(benchmark::State& state) {
  Scene300 scene;
  const std::size_t before = AllocationCount();
  // A fixed 100 ticks make the average independent of how many iterations the library chooses.
  for (int i = 0; i < 100; ++i) scene.engine().Tick(1.0f / 60.0f);
  state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / 100.0;
  for (auto _ : state) scene.engine().Tick(1.0f / 60.0f);
  state.counters["nodes"] = scene.nodeCount();
  state.counters["tweens"] = scene.engine().Service<TweenService>().runningCount();
  state.counters["sequences"] = scene.engine().Service<SequenceRunner>().runningCount();
}
BENCHMARK(BM_Frame_Scene300);

void BM_HitTest_FiveSlots(benchmark::State& state) {
  Scene300 scene;
  PhysicsWorld2D& physics = scene.engine().Service<PhysicsWorld2D>();
  // One buffer serves every query, so the caller adds no allocation of its own.
  std::array<Collider2D*, PhysicsWorld2D::kHitBufferSize> hits{};
  // Counted apart from the timing loop, whose own bookkeeping may allocate.
  const std::size_t before = AllocationCount();
  for (int i = 0; i < 1000; ++i) physics.OverlapPoint({0.5f, -0.5f}, kMainViewLayer, hits);
  state.counters["allocs_per_1000_queries"] = static_cast<double>(AllocationCount() - before);
  std::int64_t found = 0;
  for (auto _ : state) {
    // The point is the centre of object 6 in each of the six main views, so the query meets a
    // stack of overlapping boxes.
    found += physics.OverlapPoint({0.5f, -0.5f}, kMainViewLayer, hits);
    benchmark::DoNotOptimize(hits);
  }
  // kAvgIterations divides the sum by the iterations: 5000 hits over 1000 queries show as 5.
  state.counters["hits_per_query"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
  state.counters["colliders"] = physics.colliderCount();
}
BENCHMARK(BM_HitTest_FiveSlots);

}  // namespace
}  // namespace velmora::platform

BENCHMARK_MAIN();
