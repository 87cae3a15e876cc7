// The tank arena headless with eight tanks firing, standing or driving, on each level:
// simulated seconds per wall-clock second (one iteration = 1 simulated second, 60 frames,
// 50 physics steps). Goal: at least 1000× on one core.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/ArenaRun.h"
#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "game/state/CommonValues.h"

namespace {

using game::state::CommonValues;
using game::state::State;

using benchkit::kFrame;

/// A run in the arena on `level`, in PLAY.
std::unique_ptr<engine::Runtime> startArena(int level) {
  auto rt = benchkit::freshRun();
  benchkit::loadArena(*rt, 3, 0, [level] { CommonValues::setGameLevel(level); });
  benchkit::untilPlay(*rt);
  return rt;
}

void BM_TankArenaEightTanksFiring(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const bool driving = state.range(1) != 0;
  auto rt = startArena(level);
  double simulated = 0.0;
  int restarts = 0;
  for (auto _ : state) {
    // Every tank fires once a second; with `driving` they also circle gently (so that few
    // leave the ground). A finished round starts over.
    auto& pads = *rt->input().scripted();
    const double t = rt->time().time;
    for (int s = 1; s <= 8; ++s) {
      if (driving) {
        pads.setAxis(s, engine::InputControl::Vertical, 0.3f);
        pads.setAxis(s, engine::InputControl::Horizontal, static_cast<float>(0.5 * std::sin(t * 0.7 + s)));
      }
      pads.tap(s, engine::InputControl::Button1);
    }
    rt->frames(60, kFrame);
    simulated += 1.0;
    if (CommonValues::getGameState() != State::PLAY || rt->sceneName() != "5_Minigame3") {
      ++restarts;
      state.PauseTiming();
      rt.reset();
      rt = startArena(level);
      state.ResumeTiming();
    }
  }
  state.counters["rounds_restarted"] = restarts;
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.SetLabel(driving ? "driving and firing" : "standing and firing");
}
BENCHMARK(BM_TankArenaEightTanksFiring)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->ArgNames({"level", "driving"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
