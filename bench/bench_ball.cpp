// The ball arena headless with eight seats and three balls in play: simulated seconds per
// wall-clock second. Goal: at least 5000× on one core.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/Game.h"
#include "bench/ArenaRun.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "game/arenas/ball/BallManager.h"
#include "game/state/CommonValues.h"

namespace {

using game::state::CommonValues;
using game::state::State;

using benchkit::kFrame;

/// A run in the arena, in PLAY, with three balls crossing it.
std::unique_ptr<engine::Runtime> startArena() {
  auto rt = benchkit::freshRun();
  benchkit::loadArena(*rt, 1, 2);
  benchkit::untilPlay(*rt);
  benchkit::crossBalls(*rt);
  rt->frame(kFrame);
  return rt;
}

void BM_BallArenaEightSeatsThreeBalls(benchmark::State& state) {
  auto rt = startArena();
  double simulated = 0.0;
  for (auto _ : state) {
    // Sticks sweep so that paddles move and hit; a finished round starts over.
    const double t = rt->time().time;
    for (int s = 1; s <= 8; ++s)
      rt->input().scripted()->setAxis(s, engine::InputControl::Horizontal, static_cast<float>(std::sin(t * (0.5 + 0.1 * s))));
    rt->frames(60, kFrame);
    simulated += 1.0;
    if (CommonValues::getGameState() != State::PLAY || rt->sceneName() != "5_Minigame1") {
      state.PauseTiming();
      rt.reset();
      rt = startArena();
      state.ResumeTiming();
    }
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.SetLabel("1 simulated second (60 frames, 50 physics steps) per iteration");
}
BENCHMARK(BM_BallArenaEightSeatsThreeBalls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
