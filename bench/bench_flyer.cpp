// The flyer arena headless with eight flyers: simulated seconds per wall-clock second.
// Goal: at least 1000× on one core, and the number of objects stops growing once the
// course reuses its retired rows.
//
// Two cases: the whole 200 s to time-up with all eight flyers in the air (they fly on a
// layer the walls and the ground do not touch, steered to the gaps), and the real round
// with crashes, started over whenever it ends.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/ArenaRun.h"
#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "game/arenas/flyer/PipeManager.h"
#include "game/state/CommonValues.h"

namespace {

using game::state::CommonValues;
using game::state::State;

using benchkit::kFrame;

/// A run in the arena, in PLAY, with all eight seats.
std::unique_ptr<engine::Runtime> startArena(bool ghosts) {
  auto rt = benchkit::freshRun();
  benchkit::loadArena(*rt, 4, 1);
  rt->frame(kFrame);
  if (ghosts) benchkit::ghostFlyers(*rt);
  benchkit::untilPlay(*rt);
  return rt;
}

void BM_FlyerArenaEightFlyersToTimeUp(benchmark::State& state) {
  auto rt = startArena(true);
  auto pilot = std::make_unique<flyerpilot::Pilot>(*rt);
  double simulated = 0.0;
  size_t objectsAtFirstRetire = 0, mostObjects = 0;
  for (auto _ : state) {
    for (int f = 0; f < 60; ++f) {
      benchkit::steerFlyers(*rt, *pilot);
      rt->frame(kFrame);
    }
    simulated += 1.0;
    const auto& course = *rt->find("PipeManager")->get<Pellwick::ArcadeGame::WingDrift::PipeManager>();
    const size_t objects = rt->objects().size();
    if (objectsAtFirstRetire == 0 && !course.inactiveInstances1.empty()) objectsAtFirstRetire = objects;
    mostObjects = std::max(mostObjects, objects);

    if (CommonValues::getGameState() != State::PLAY) {
      state.PauseTiming();
      rt.reset();
      rt = startArena(true);
      pilot = std::make_unique<flyerpilot::Pilot>(*rt);
      state.ResumeTiming();
    }
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["objects_at_first_retire"] = static_cast<double>(objectsAtFirstRetire);
  state.counters["objects_most"] = static_cast<double>(mostObjects);
  state.SetLabel("1 simulated second (60 frames, 50 physics steps) per iteration, 8 flyers in the air");
}
BENCHMARK(BM_FlyerArenaEightFlyersToTimeUp)->Unit(benchmark::kMillisecond)->Iterations(400);

void BM_FlyerArenaSteeredRound(benchmark::State& state) {
  auto rt = startArena(false);
  auto pilot = std::make_unique<flyerpilot::Pilot>(*rt);
  double simulated = 0.0;
  for (auto _ : state) {
    for (int f = 0; f < 60; ++f) {
      benchkit::steerFlyers(*rt, *pilot);
      rt->frame(kFrame);
    }
    simulated += 1.0;
    if (rt->sceneName() != "5_Minigame4") {
      state.PauseTiming();
      rt.reset();
      rt = startArena(false);
      pilot = std::make_unique<flyerpilot::Pilot>(*rt);
      state.ResumeTiming();
    }
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.SetLabel("1 simulated second per iteration; crashes end the round, which starts over");
}
BENCHMARK(BM_FlyerArenaSteeredRound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
