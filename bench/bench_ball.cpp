// The ball arena headless with eight seats and three balls in play: simulated seconds per
// wall-clock second. Goal: at least 5000× on one core.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "game/arenas/ball/BallManager.h"
#include "game/state/CommonValues.h"

namespace {

using game::state::CommonValues;
using game::state::State;

constexpr double kFrame = 1.0 / 60.0;

/// A run in the arena, in PLAY, with three balls crossing it.
std::unique_ptr<engine::Runtime> startArena() {
  engine::RuntimeOptions o;
  o.scenes = content::scenes();
  o.seed = 3;
  auto rt = std::make_unique<engine::Runtime>(std::move(o));
  content::install(*rt);
  std::string error;
  content::applyParty({"single:1,2,3,4,5,6,7,8", 2, std::nullopt}, *rt, error);
  CommonValues::bSceneInfoArray[6] = true;  // no information panel: the countdown runs at once
  rt->loadSceneNow("5_Minigame1");
  while (CommonValues::getGameState() != State::PLAY) rt->frame(kFrame);
  auto* balls = rt->find("BallManager")->get<game::ball::BallManager>();
  balls->addBall(1);
  balls->addBall(2);
  for (int n = 0; n < 3; ++n)
    if (auto* b = balls->oActiveBallArray[static_cast<size_t>(n)].get()) {
      const float a = 0.7f + 2.1f * static_cast<float>(n);
      b->get<engine::RigidBody>()->setVelocity({12.0f * std::sin(a), 0.0f, 12.0f * std::cos(a)});
    }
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
