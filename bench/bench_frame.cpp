// Cost of one frame for 1,000 objects with a trivial onFrame and onPhysicsStep, and for a
// scene like an arena's: 1,000 objects of which 50 have per-frame hooks and the rest are
// parts (renderers, colliders) that have none. Goal: under 50 µs per frame.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "engine/core/Runtime.h"

namespace {

class Trivial : public engine::Component {
 public:
  int frames = 0;
  int steps = 0;
  void onFrame() override { ++frames; }
  void onPhysicsStep() override { ++steps; }
};

/// A part with no per-frame hooks (as renderers and colliders are).
class Part : public engine::Component {
 public:
  int value = 0;
};

/// A running scene of 1,000 objects, each filled by `fill(object, index)`, one frame in.
std::unique_ptr<engine::Runtime> thousandObjects(std::function<void(engine::SceneObject&, int)> fill) {
  engine::RuntimeOptions o;
  o.scenes.add("bench", [fill](engine::Runtime& rt) {
    for (int i = 0; i < 1000; ++i) fill(rt.createObject("Object" + std::to_string(i)), i);
  });
  auto rt = std::make_unique<engine::Runtime>(std::move(o));
  rt->loadSceneNow("bench");
  rt->frame(1.0 / 60.0);
  return rt;
}

void BM_FrameThousandObjects(benchmark::State& state) {
  auto rt = thousandObjects([](engine::SceneObject& o, int) { o.add<Trivial>(); });
  for (auto _ : state) rt->frame(1.0 / 60.0);
  state.SetLabel("1000 objects, 60 fps frames (5 of 6 with one 0.02 s physics step)");
}
BENCHMARK(BM_FrameThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_FrameThousandObjectsFewWithHooks(benchmark::State& state) {
  auto rt = thousandObjects([](engine::SceneObject& o, int i) {
    o.add<Part>();
    if (i % 20 == 0) o.add<Trivial>();
  });
  for (auto _ : state) rt->frame(1.0 / 60.0);
  state.SetLabel("1000 objects with a part each, 50 of them with hooks");
}
BENCHMARK(BM_FrameThousandObjectsFewWithHooks)->Unit(benchmark::kMicrosecond);

// A per-frame lookup by type (lights, cameras, canvases are found so): 10 of 1,000 objects
// carry the type, nothing changes between lookups.
class Rare : public engine::Component {};

void BM_FindAllComponentsOfARareType(benchmark::State& state) {
  auto rt = thousandObjects([](engine::SceneObject& o, int i) {
    o.add<Part>();
    if (i % 100 == 0) o.add<Rare>();
  });
  for (auto _ : state) benchmark::DoNotOptimize(rt->findAllComponents<Rare>());
  state.SetLabel("findAllComponents<T>(), 10 hits among 1000 objects");
}
BENCHMARK(BM_FindAllComponentsOfARareType)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
