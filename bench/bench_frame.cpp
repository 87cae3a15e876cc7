// Cost of one frame for 1,000 objects with a trivial onFrame and onPhysicsStep.
// Goal: under 50 µs per frame.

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

}  // namespace

BENCHMARK_MAIN();
