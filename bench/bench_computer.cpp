// The computer players: the cost of one frame of the ball arena's computer playing eight
// seats with three balls (goal ≤ 0.1 ms), and the wall time of one unattended ten-round
// party from the main menu to the victory stage and back (goal ≤ 10 s).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ArenaRun.h"
#include "content/Autoplay.h"
#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "game/arenas/ball/BallManager.h"
#include "game/arenas/ball/ComputerPlayer.h"
#include "game/arenas/bomber/ComputerPlayer.h"
#include "game/arenas/tank/ComputerPlayer.h"
#include "game/arenas/flyer/ComputerPlayer.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"

namespace {

using game::state::CommonValues;
using game::state::State;

using benchkit::freshRun;
using benchkit::kFrame;

/// Every seat on the no-controller row: the computer plays all eight.
void allSeatsComputer() {
  for (int s = 1; s <= 8; ++s) CommonValues::sControllerInputArray[static_cast<size_t>(s - 1)] = game::state::controllerRow(9);
}


void BM_BallComputerEightSeatsOneFrame(benchmark::State& state) {
  auto rt = freshRun();
  benchkit::loadArena(*rt, 1, 2, allSeatsComputer);
  benchkit::untilPlay(*rt);
  rt->advance(5.0);  // the serve is taken, balls are moving
  auto* computer = rt->find("ComputerPlayers")->get<game::ball::ComputerPlayer>();
  for (auto _ : state) computer->onFrame();  // the thinking alone, every seat, one frame
  state.SetLabel("per frame, eight seats");
}
BENCHMARK(BM_BallComputerEightSeatsOneFrame)->Unit(benchmark::kMicrosecond);

// The bomber's computer plans on timers, so its cost is taken over running frames: the
// engine's frame runs untimed (with the computer's object off), then the computer alone.
void BM_BomberComputerEightSeatsOneFrame(benchmark::State& state) {
  auto rt = freshRun();
  benchkit::loadArena(*rt, 2, 2, allSeatsComputer);
  benchkit::untilPlay(*rt);
  rt->advance(5.0);  // the first bombs are down
  engine::SceneObject& object = *rt->find("ComputerPlayers");
  auto* computer = object.get<game::bomber::ComputerPlayer>();
  object.setActive(false);
  for (auto _ : state) {
    state.PauseTiming();
    rt->frame(kFrame);
    state.ResumeTiming();
    computer->onFrame();
  }
  state.SetLabel("per frame, eight seats, over 30 s of play");
}
BENCHMARK(BM_BomberComputerEightSeatsOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(1800);

void BM_TankComputerEightSeatsOneFrame(benchmark::State& state) {
  auto rt = freshRun();
  benchkit::loadArena(*rt, 3, 2, [] {
    CommonValues::setGameLevel(3);  // the volcano: lava and edges all round
    allSeatsComputer();
  });
  benchkit::untilPlay(*rt);
  rt->advance(1.0);  // the ground is read, every tank has a rival and is driving or shooting
  auto* computer = rt->find("ComputerPlayers")->get<game::tank::ComputerPlayer>();
  for (auto _ : state) computer->onFrame();  // the thinking alone, every seat, one frame
  state.SetLabel("per frame, eight seats");
}
BENCHMARK(BM_TankComputerEightSeatsOneFrame)->Unit(benchmark::kMicrosecond);

// The flyer arena's computer: eight seats at skill 2 (each plays its flight out) among the walls.
void BM_FlyerComputerEightSeatsOneFrame(benchmark::State& state) {
  auto rt = freshRun();
  benchkit::loadArena(*rt, 4, 2, allSeatsComputer);
  benchkit::untilPlay(*rt);
  for (int f = 0; f < 60 * 12; ++f) rt->frame(kFrame);  // walls have come: every seat plays some out
  auto* computer = rt->find("ComputerPlayers")->get<game::flyer::ComputerPlayer>();
  for (auto _ : state) computer->onFrame();  // the thinking alone, every seat, one frame
  state.SetLabel("per frame, eight seats");
}
BENCHMARK(BM_FlyerComputerEightSeatsOneFrame)->Unit(benchmark::kMicrosecond);

void BM_UnattendedTenRoundParty(benchmark::State& state) {
  for (auto _ : state) {
    auto rt = freshRun();
    content::Autoplay::install(*rt, 1, 5);
    rt->loadSceneNow("0_MainMenu");
    while (!rt->quitRequested()) rt->frame(kFrame);
    state.counters["game_seconds"] = rt->time().time;
    game::state::setAutoplay(false);
  }
}
BENCHMARK(BM_UnattendedTenRoundParty)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
