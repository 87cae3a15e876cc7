// Cost of one frame for 1,000 objects with a trivial onFrame and onPhysicsStep, and for a
// scene like an arena's: 1,000 objects of which 50 have per-frame hooks and the rest are
// parts (renderers, colliders) that have none. Goal: under 50 µs per frame.

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"

namespace {

class Trivial : public engine::Component {
 public:
  int frames = 0;
  int steps = 0;
  void onFrame() override { ++frames; }
  void onPhysicsStep() override { ++steps; }
};

void BM_FrameThousandObjects(benchmark::State& state) {
  engine::RuntimeOptions o;
  o.scenes.add("bench", [](engine::Runtime& rt) {
    for (int i = 0; i < 1000; ++i) rt.createObject("Object" + std::to_string(i)).add<Trivial>();
  });
  engine::Runtime rt(std::move(o));
  rt.loadSceneNow("bench");
  rt.frame(1.0 / 60.0);
  for (auto _ : state) rt.frame(1.0 / 60.0);
  state.SetLabel("1000 objects, 60 fps frames (5 of 6 with one 0.02 s physics step)");
}
BENCHMARK(BM_FrameThousandObjects)->Unit(benchmark::kMicrosecond);

class Part : public engine::Component {
 public:
  int value = 0;
};

void BM_FrameThousandObjectsFewWithHooks(benchmark::State& state) {
  engine::RuntimeOptions o;
  o.scenes.add("bench", [](engine::Runtime& rt) {
    for (int i = 0; i < 1000; ++i) {
      auto& obj = rt.createObject("Object" + std::to_string(i));
      obj.add<Part>();
      if (i % 20 == 0) obj.add<Trivial>();
    }
  });
  engine::Runtime rt(std::move(o));
  rt.loadSceneNow("bench");
  rt.frame(1.0 / 60.0);
  for (auto _ : state) rt.frame(1.0 / 60.0);
  state.SetLabel("1000 objects with a part each, 50 of them with hooks");
}
BENCHMARK(BM_FrameThousandObjectsFewWithHooks)->Unit(benchmark::kMicrosecond);

// A per-frame lookup by type (lights, cameras, canvases are found so): 10 of 1,000 objects
// carry the type, nothing changes between lookups.
class Rare : public engine::Component {};

void BM_FindAllComponentsOfARareType(benchmark::State& state) {
  engine::RuntimeOptions o;
  o.scenes.add("bench", [](engine::Runtime& rt) {
    for (int i = 0; i < 1000; ++i) {
      auto& obj = rt.createObject("Object" + std::to_string(i));
      obj.add<Part>();
      if (i % 100 == 0) obj.add<Rare>();
    }
  });
  engine::Runtime rt(std::move(o));
  rt.loadSceneNow("bench");
  rt.frame(1.0 / 60.0);
  for (auto _ : state) benchmark::DoNotOptimize(rt.findAllComponents<Rare>());
  state.SetLabel("findAllComponents<T>(), 10 hits among 1000 objects");
}
BENCHMARK(BM_FindAllComponentsOfARareType)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
