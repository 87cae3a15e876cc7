#pragma once
// What the arena benches share: a fresh headless run of the game's scenes, the eight-seat
// party loaded into a minigame with its information panel skipped, and the run up to PLAY.

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/arenas/ball/BallManager.h"
#include "game/state/CommonValues.h"
#include "tests/e2e/FlyerPilot.h"

namespace benchkit {

inline constexpr double kFrame = 1.0 / 60.0;

/// A fresh headless run of the game's scenes (seed 3).
inline std::unique_ptr<engine::Runtime> freshRun() {
  engine::RuntimeOptions o;
  o.scenes = content::scenes();
  o.seed = 3;
  auto rt = std::make_unique<engine::Runtime>(std::move(o));
  content::install(*rt);
  return rt;
}

/// Seats 1 … 8 at `difficulty`, minigame k's panel counted as seen (its countdown runs at
/// once), `beforeLoad` (stage, level, controller rows), then the scene is built; nothing
/// has run yet.
inline void loadArena(engine::Runtime& rt, int k, int difficulty, const std::function<void()>& beforeLoad = {}) {
  using game::state::CommonValues;
  std::string error;
  content::applyParty({"single:1,2,3,4,5,6,7,8", difficulty, std::nullopt}, rt, error);
  CommonValues::bSceneInfoArray[static_cast<size_t>(game::state::scene::minigame(k))] = true;
  if (beforeLoad) beforeLoad();
  rt.loadSceneNow(CommonValues::sceneName(game::state::scene::minigame(k)));
}

/// Frames until the minigame is in PLAY (at most ten game seconds).
inline void untilPlay(engine::Runtime& rt) {
  using game::state::CommonValues;
  for (int i = 0; i < 600 && CommonValues::getGameState() != game::state::State::PLAY; ++i) rt.frame(kFrame);
}

/// Puts the flyer arena's eight flyers on a layer that nothing solid touches (call after
/// the scene's first frame, which brings them in): steered to the gaps, all of them stay
/// in the air to time-up.
inline void ghostFlyers(engine::Runtime& rt) {
  constexpr int kGhostLayer = 9;
  engine::PhysicsWorld& world = engine::physicsWorld(rt);
  for (int l = 0; l < 32; ++l) world.setLayersCollide(kGhostLayer, l, false);
  for (int s = 1; s <= 8; ++s)
    if (auto* f = rt.find("Bird" + std::to_string(s) + "(Clone)")) f->setLayer(kGhostLayer);
}

/// How far each seat shifts the gaps it aims for, so that the flyers fly apart.
inline constexpr std::array<float, 8> kFlyerAims{0.0f, 0.3f, -0.3f, 0.6f, -0.6f, 0.9f, -0.9f, 1.2f};

/// One frame's taps of the flyer arena's seats, by `pilot`.
inline void steerFlyers(engine::Runtime& rt, flyerpilot::Pilot& pilot) {
  pilot.steer(kFlyerAims, [&](int s) { rt.input().scripted()->tap(s, engine::InputControl::Button1); });
}

/// Three balls crossing the ball arena in different directions.
inline void crossBalls(engine::Runtime& rt) {
  engine::SceneObject* manager = rt.find("BallManager");
  auto* balls = manager ? manager->get<game::ball::BallManager>() : nullptr;
  if (!balls) return;
  balls->addBall(1);
  balls->addBall(2);
  for (int n = 0; n < 3; ++n)
    if (auto* b = balls->oActiveBallArray[static_cast<size_t>(n)].get()) {
      const float a = 0.7f + 2.1f * static_cast<float>(n);
      b->get<engine::RigidBody>()->setVelocity({12.0f * std::sin(a), 0.0f, 12.0f * std::cos(a)});
    }
}

}  // namespace benchkit
