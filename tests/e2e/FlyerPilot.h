#pragma once
// A steady hand for the flyer arena's seats in headless runs (the golden run, the bench,
// recorded screenshot scripts): each seat in play aims at the gap of the next wall in its
// lane and taps its action button whenever its flyer sinks below that aim. `aim` shifts
// the aim per seat (units), so that the seats fly, and fail, differently.

#include <array>
#include <functional>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "game/arenas/flyer/Bird.h"
#include "game/arenas/flyer/Pipe.h"
#include "game/arenas/flyer/PipeManager.h"
#include "game/arenas/flyer/PlayerManager4.h"
#include "game/state/CommonValues.h"

namespace flyerpilot {

namespace wd = Pellwick::ArcadeGame::WingDrift;

/// The gap centre of the next wall ahead of `x` in the lane at depth `z`, or `cruise`.
inline float nextGap(const wd::PipeManager& course, float x, float z, float cruise) {
  float best = std::numeric_limits<float>::max(), y = cruise;
  for (const auto* lane : {&course.instances1, &course.instances2, &course.instances3})
    for (const auto& ref : *lane) {
      const wd::Pipe* p = ref.get();
      if (!p || !p->stoneWall) continue;
      const engine::Vec3 at = p->transform().position();
      if (std::abs(at.z - z) > 0.5f || at.x < x - 0.8f || at.x > best) continue;
      best = at.x;
      y = p->stoneWall->transform().position().y;
    }
  return y;
}

/// Calls `tap(seat)` for every seat whose flyer should flap in this frame.
inline void steer(engine::Runtime& rt, const std::array<float, 8>& aim, const std::function<void(int)>& tap) {
  auto* pmObj = rt.find("PlayerManager");
  auto* courseObj = rt.find("PipeManager");
  if (!pmObj || !courseObj) return;
  const auto& flyers = pmObj->get<game::flyer::PlayerManager4>()->getActivePlayerArray();
  const auto& course = *courseObj->get<wd::PipeManager>();
  for (int s = 1; s <= 8; ++s) {
    const engine::SceneObject* f = flyers.size() >= static_cast<size_t>(s) ? flyers[static_cast<size_t>(s - 1)].get() : nullptr;
    if (!f || game::state::CommonValues::player(s)->state == 0) continue;
    const auto* body = f->get<engine::RigidBody>();
    const engine::Vec3 p = f->transform().position();
    const float target = nextGap(course, p.x, p.z, 5.0f) - 0.4f + aim[static_cast<size_t>(s - 1)];
    if (p.y < target && body && body->velocity().y < 1.0f) tap(s);
  }
}

}  // namespace flyerpilot
