#include "game/arenas/ball/ComputerPlayer.h"

#include <limits>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "game/arenas/ball/BallManager.h"
#include "game/arenas/ball/BallMovement.h"
#include "game/arenas/ball/PlayerManager.h"

namespace game::ball {

namespace {
struct SkillSettings {
  float lead;         ///< share of the flight time the ball is led by
  double planEvery;   ///< seconds between plans
  float misjudge;     ///< largest error of a plan along the side, units
  float aim;          ///< how far off the paddle's centre the ball is met, units (half width 2.5)
};
constexpr SkillSettings kSkills[3] = {{0.0f, 0.5, 1.8f, 0.0f}, {0.5f, 0.15, 0.6f, 1.0f}, {1.0f, 0.0, 0.0f, 1.7f}};

/// A ball slower than this is at rest (waiting to be served), units/s.
constexpr float kRestSpeed = 0.5f;
/// Serves within this distance of the paddle's spawn point are the seat's own, units.
constexpr float kOwnServe = 6.0f;
/// Closer than this to the target the paddle holds still, units (a step is 0.3).
constexpr float kHold = 0.2f;

engine::Vec3 flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }
}  // namespace

void ComputerPlayer::onCreate() {
  oPlayerManagerComp = engine::partner<PlayerManager>(*this, "PlayerManager");
  oBallManagerComp = engine::partner<BallManager>(*this, "BallManager");
}

void ComputerPlayer::onFrame() {
  PlayerManager* manager = oPlayerManagerComp.get();
  if (!manager) return;
  for (int seat = 1; seat <= 8; ++seat) {
    if (!plays(seat)) continue;
    const size_t i = static_cast<size_t>(seat - 1);
    engine::SceneObject* paddle =
        i < manager->oActivePlayerArray.size() ? manager->oActivePlayerArray[i].get() : nullptr;
    engine::SceneObject* spawn =
        i < manager->oPlayerSpawnPointArray.size() ? manager->oPlayerSpawnPointArray[i].get() : nullptr;
    if (!paddle || !spawn) {
      command(seat, {0.0f, 0.0f});
      continue;
    }
    const engine::Vec3 at = paddle->transform().position();
    const int skill = skillOf(seat);
    if (time().time >= fNextPlanArray[i]) {
      const SkillSettings& k = kSkills[skill];
      engine::Vec3 target = plan(seat, spawn->transform().position(), skill);
      target += seatAxis(seat, false) * (k.misjudge * jitter(static_cast<unsigned>(seat), iPlanCountArray[i]++));
      oTargetArray[i] = target;
      fNextPlanArray[i] = time().time + k.planEvery;
    }
    command(seat, stickToward(seat, oTargetArray[i] - at, kHold));
  }
}

engine::Vec3 ComputerPlayer::plan(int seat, engine::Vec3 spawn, int skill) const {
  const engine::Vec3 side = seatAxis(seat, false);
  const engine::Vec3 inward = seatAxis(seat, true);
  // Home: the paddle's depth on the spawn line, in the middle of the side.
  engine::Vec3 target = spawn;
  float soonest = std::numeric_limits<float>::max();
  BallManager* balls = oBallManagerComp.get();
  if (!balls) return target;
  for (const auto& ref : balls->oActiveBallMovementCompArray) {
    const BallMovement* ball = ref.get();
    if (!ball) continue;
    const engine::Vec3 b = flat(ball->transform().position());
    const engine::Vec3 v = flat(ball->velocity());
    if (glm::length(v) < kRestSpeed) {
      // A serve waiting in this seat's area: walk into it (this seat's job comes first).
      if (glm::length(b - flat(spawn)) < kOwnServe) return b;
      continue;
    }
    const float approach = -glm::dot(v, inward);  // units/s towards this seat's wall
    if (approach <= 0.0f) continue;
    const float ahead = glm::dot(b - flat(spawn), inward);  // distance in front of the paddle line
    const float t = ahead > 0.0f ? ahead / approach : 0.0f;
    if (t >= soonest) continue;
    soonest = t;
    const engine::Vec3 crossing = b + v * (t * kSkills[skill].lead);
    // Met off-centre, the ball leaves at a steeper angle the way it was already going.
    const float along = glm::dot(v, side);
    const float aim = kSkills[skill].aim * (along >= 0.0f ? 1.0f : -1.0f);
    target = spawn + side * (glm::dot(crossing - flat(spawn), side) - aim);
  }
  return target;
}

}  // namespace game::ball
