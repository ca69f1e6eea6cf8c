#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

// Stand-ins with the shape of the game's touch rules and pictures.
class BenchRule : public Component {
 public:
  std::string objectId;
  std::vector<std::string> lockIds;
  int order = 0;
  Ref<Node> target;
  Ref<Node> area;
};

class BenchPicture : public Component {
 public:
  std::string sprite;
  Color tint;
};

void RegisterBenchComponents(ComponentRegistry& registry) {
  registry.NameLayer(8, "MainRoom");
  registry.Register<BenchRule>("BenchRule")
      .Field("objectId", &BenchRule::objectId)
      .Field("lockIds", &BenchRule::lockIds)
      .Field("order", &BenchRule::order)
      .Field("target", &BenchRule::target)
      .Field("area", &BenchRule::area);
  registry.Register<BenchPicture>("BenchPicture").Field("sprite", &BenchPicture::sprite).Field("tint", &BenchPicture::tint);
}

// One instantiation of a 50-node room template (parsed once beforehand) under a base node,
// lifecycle included; the copy is destroyed outside the timing.
void BM_InstantiateRoomTemplate(benchmark::State& state) {
  Engine engine(VELMORA_BENCH_CONTENT);
  RegisterBenchComponents(engine.registry());
  Node* base = engine.CreateNode("BaseRoom");
  if (!engine.Instantiate("BenchRoom", base)) {
    state.SkipWithError("the bench template did not build");
    return;
  }
  base->DestroyAllChildren();
  engine.Tick(0.0f);
  for (auto _ : state) {
    Node* room = engine.Instantiate("BenchRoom", base);
    benchmark::DoNotOptimize(room);
    state.PauseTiming();
    Destroy(*room);
    engine.Tick(0.0f);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateRoomTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora::platform

BENCHMARK_MAIN();
