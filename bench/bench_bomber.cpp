// The bomber arena headless with eight seats on the large stage, every free cell a block,
// bombers walking and bombs going off: simulated seconds per wall-clock second (goal: at
// least 1000× on one core), and the physics step of that scene on its own.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/ArenaRun.h"
#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/arenas/bomber/GameManager2.h"
#include "game/arenas/bomber/PlayerController.h"
#include "game/arenas/bomber/PlayerManager2.h"
#include "game/state/CommonValues.h"

namespace {

using game::state::CommonValues;
using game::state::State;

using benchkit::kFrame;

/// A run in the arena, in PLAY, on a stage with a block on every cell the rules allow.
std::unique_ptr<engine::Runtime> startArena() {
  auto rt = benchkit::freshRun();
  std::string error;
  benchkit::loadArena(*rt, 2, 2, [&] { content::applyStage(2, error); });
  rt->find("GameManager")->get<game::bomber::GameManager2>()->blockRate = 2.0f;  // before the first frame
  benchkit::untilPlay(*rt);
  return rt;
}

/// Bombs on a few open cells of the large stage, away from the bombers' corners.
void layBombs(engine::Runtime& rt, int round) {
  auto* pm = rt.find("PlayerManager")->get<game::bomber::PlayerManager2>();
  engine::TemplateRef bomb;
  for (const auto& p : pm->oActivePlayerArray)
    if (p) bomb = p->get<game::bomber::PlayerController>()->bombPrefab;
  if (!bomb) return;
  static const int cells[6][2] = {{3, 3}, {7, 3}, {11, 5}, {5, 7}, {9, 9}, {3, 9}};
  for (int k = 0; k < 3; ++k) {
    const auto& c = cells[(round + 2 * k) % 6];
    rt.spawn(*bomb, {static_cast<float>(c[0]), 0.0f, static_cast<float>(c[1])}, engine::identityRotation());
  }
}

/// state.range(0): bombs laid per simulated second (3) or none (0).
void BM_BomberArenaEightSeats(benchmark::State& state) {
  const bool bombs = state.range(0) > 0;
  auto rt = startArena();
  double simulated = 0.0;
  int round = 0;
  for (auto _ : state) {
    const double t = rt->time().time;
    for (int s = 1; s <= 8; ++s) {
      const bool alongX = std::sin(t * (0.7 + 0.1 * s)) > 0.0;
      const float sign = std::cos(t * (0.4 + 0.05 * s)) > 0.0 ? 1.0f : -1.0f;
      rt->input().scripted()->setAxis(s, engine::InputControl::Horizontal, alongX ? sign : 0.0f);
      rt->input().scripted()->setAxis(s, engine::InputControl::Vertical, alongX ? 0.0f : sign);
    }
    if (bombs) layBombs(*rt, round++);
    rt->frames(60, kFrame);
    simulated += 1.0;
    if (CommonValues::getGameState() != State::PLAY || rt->sceneName() != "5_Minigame2") {
      state.PauseTiming();
      rt.reset();
      rt = startArena();
      state.ResumeTiming();
    }
  }
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.SetLabel(bombs ? "1 simulated second (60 frames, 50 physics steps, 3 bombs) per iteration"
                       : "1 simulated second of walking, no bombs, per iteration");
}
BENCHMARK(BM_BomberArenaEightSeats)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_BomberPhysicsStep(benchmark::State& state) {
  auto rt = startArena();
  for (int s = 1; s <= 8; ++s)
    rt->input().scripted()->setAxis(s, engine::InputControl::Horizontal, s % 2 ? 1.0f : -1.0f);
  rt->frames(30, kFrame);  // the bombers walk into their corridors
  auto* world = rt->service<engine::PhysicsWorld>();
  for (auto _ : state) world->physicsStep(*rt, 0.02);
  state.SetLabel("one 0.02 s step: 8 walking bombers, the ring, 30 pillars and a full stage of blocks");
}
BENCHMARK(BM_BomberPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
