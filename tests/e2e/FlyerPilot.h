#pragma once
// A steady hand for the flyer arena's seats in headless runs (the golden run, the bench,
// recorded screenshot scripts): each seat in play aims at the gap of the next wall in its
// lane and taps its action button whenever its flyer sinks below that aim. `aim` shifts
// the aim per seat (units), so that the seats fly, and fail, differently.

#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "game/arenas/flyer/Bird.h"
#include "game/arenas/flyer/Pipe.h"
#include "game/arenas/flyer/PipeManager.h"
#include "game/arenas/flyer/PlayerManager4.h"
#include "game/state/CommonValues.h"

namespace flyerpilot {

namespace wd = Pellwick::ArcadeGame::WingDrift;

/// Steers the seats of one run of the arena; build it once the scene is loaded.
class Pilot {
 public:
  explicit Pilot(engine::Runtime& rt) {
    if (auto* o = rt.find("PlayerManager")) players_ = o->get<game::flyer::PlayerManager4>();
    if (auto* o = rt.find("PipeManager")) course_ = o->get<wd::PipeManager>();
  }

  /// Calls `tap(seat)` for every seat whose flyer should flap in this frame.
  void steer(const std::array<float, 8>& aim, const std::function<void(int)>& tap) {
    if (!players_ || !course_) return;
    // The walls ahead: x, depth and gap centre of every obstacle, once per frame.
    // The obstacles hang unturned under the course: their placement from the course's once.
    walls_.clear();
    const engine::Mat4 toWorld = course_->transform().localToWorld();
    for (const auto* lane : {&course_->instances1, &course_->instances2, &course_->instances3})
      for (const auto& ref : *lane)
        if (const wd::Pipe* p = ref.get(); p && p->stoneWall) {
          const engine::Vec3 local = p->transform().localPosition();
          const engine::Vec4 at = toWorld * engine::Vec4(local + p->stoneWall->transform().localPosition(), 1.0f);
          walls_.push_back({at.x, at.z, at.y});
        }
    const auto& flyers = players_->getActivePlayerArray();
    for (int s = 1; s <= 8 && static_cast<size_t>(s) <= flyers.size(); ++s) {
      const engine::SceneObject* f = flyers[static_cast<size_t>(s - 1)].get();
      if (!f || game::state::CommonValues::player(s)->state == 0) continue;
      const auto* body = f->get<engine::RigidBody>();
      const engine::Vec3 p = f->transform().position();
      const float target = nextGap(p.x, p.z) - 0.4f + aim[static_cast<size_t>(s - 1)];
      if (p.y < target && body && body->velocity().y < 1.0f) tap(s);
    }
  }

 private:
  struct Wall {
    float x, z, gap;
  };
  /// The gap centre of the next wall ahead of `x` in the lane at depth `z` (a cruising
  /// height when none is on its way).
  float nextGap(float x, float z) const {
    float nearest = std::numeric_limits<float>::max(), y = 5.0f;
    for (const Wall& w : walls_)
      if (std::abs(w.z - z) < 0.5f && w.x >= x - 0.8f && w.x < nearest) {
        nearest = w.x;
        y = w.gap;
      }
    return y;
  }

  engine::Ref<game::flyer::PlayerManager4> players_;
  engine::Ref<wd::PipeManager> course_;
  std::vector<Wall> walls_;
};

}  // namespace flyerpilot
