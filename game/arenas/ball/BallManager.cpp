#include "game/arenas/ball/BallManager.h"

#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "game/arenas/ball/BallMovement.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::ball {

using game::state::CommonMethods;
using game::state::CommonValues;

namespace {
constexpr float kServeSpread = 1.0f;  // size of the serving square around the area's centre
}  // namespace

void BallManager::sizeArrays() {
  const size_t n = static_cast<size_t>(CommonValues::MaxNumberOfBalls() > 0 ? CommonValues::MaxNumberOfBalls() : 0);
  if (oActiveBallArray.size() < n) oActiveBallArray.resize(n);
  if (oActiveBallMovementCompArray.size() < n) oActiveBallMovementCompArray.resize(n);
}

void BallManager::onFirstFrame() {
  sizeArrays();
  oAreaObj = findServingArea();
  addBall(0);
}

engine::SceneObject* BallManager::findServingArea() const {
  for (const auto& p : CommonValues::PlayerParameterArray) {
    if (p.state != 1) continue;
    return find("AreaPlayer" + std::to_string(p.index - 1));
  }
  return nullptr;
}

void BallManager::addBall(int ball_id) {
  if (CommonValues::NumberOfBalls() >= CommonValues::MaxNumberOfBalls()) return;
  sizeArrays();
  // With no seat in play there is nowhere to serve from: no ball, and the count stays.
  engine::SceneObject* area = findServingArea();
  if (!area) {
    engine::setupError(*this, "no seat in play to serve from");
    return;
  }
  if (!engine::partnerAt(*this, oBallArray, 0, "oBallArray")) return;
  oAreaObj = area;
  // A number that is out of range or still taken would lose a live ball; take the lowest
  // free number instead (only reachable after a serve failed for want of a seat in play).
  size_t slot = static_cast<size_t>(ball_id);
  if (ball_id < 0 || slot >= oActiveBallArray.size() || oActiveBallArray[slot]) {
    slot = oActiveBallArray.size();
    for (size_t k = 0; k < oActiveBallArray.size(); ++k)
      if (!oActiveBallArray[k]) {
        slot = k;
        break;
      }
    if (slot >= oActiveBallArray.size()) return;
  }
  CommonValues::setNumberOfBalls(CommonValues::NumberOfBalls() + 1);
  const engine::Vec3 at = CommonMethods::createRandomPositionInArea(area->transform().position(), kServeSpread);
  engine::SceneObject* ball = spawn(*oBallArray[0], at, engine::identityRotation());
  if (!ball) return;
  ball->setName(sBallName + "_" + std::to_string(slot));
  oActiveBallArray[slot] = ball;
  oActiveBallMovementCompArray[slot] = ball->get<BallMovement>();
}

void BallManager::deleteBall(int ball_id) {
  const size_t slot = static_cast<size_t>(ball_id);
  if (ball_id < 0 || slot >= oActiveBallArray.size() || !oActiveBallArray[slot]) return;
  CommonValues::setNumberOfBalls(CommonValues::NumberOfBalls() - 1);
  remove(*oActiveBallArray[slot]);
  oActiveBallArray[slot].reset();
  oActiveBallMovementCompArray[slot].reset();
}

void BallManager::watchBalls(engine::Vec3 c) {
  // Every slot is looked at, so that a ball behind a free number is watched too.
  for (size_t n = 0; n < oActiveBallArray.size(); ++n) {
    engine::SceneObject* ball = oActiveBallArray[n].get();
    if (!ball) continue;
    const engine::Vec3 p = ball->transform().position();
    const bool lost = p.x < c.x - kLostDistance || p.x > c.x + kLostDistance || p.z < c.z - kLostDistance ||
                      p.z > c.z + kLostDistance;
    bool stalled = false;
    if (BallMovement* m = oActiveBallMovementCompArray[n].get())
      stalled = m->bKickOff && CommonMethods::roundStick(glm::length(m->velocity())) < kStallSpeed;
    if (!lost && !stalled) continue;
    deleteBall(static_cast<int>(n));
    addBall(static_cast<int>(n));
  }
}

}  // namespace game::ball
