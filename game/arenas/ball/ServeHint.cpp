/*
 * Shows one seat's hint while a ball waits to be kicked off. The seat is worked out afresh every
 * frame from the game state, the balls and the seat records, so no state of its own can go stale.
 */
#include "game/arenas/ball/ServeHint.h"

#include "engine/core/Partners.h"
#include "game/arenas/ball/BallManager.h"
#include "game/arenas/ball/BallMovement.h"
#include "game/state/CommonValues.h"

namespace game::ball {

using state::CommonValues;

void ServeHint::onCreate() { oBallManagerComp = engine::partner<BallManager>(*this, "BallManager"); }

int ServeHint::servingSeat() const {
  if (!oBallManagerComp || CommonValues::getGameState() != state::State::PLAY) return 0;
  bool waiting = false;
  for (const auto& ball : oBallManagerComp->oActiveBallMovementCompArray)
    if (ball && !ball->bKickOff) waiting = true;
  if (!waiting) return 0;
  // The serving seat is the lowest in play, as for every serve.
  for (const auto& p : CommonValues::PlayerParameterArray)
    if (p.state == 1) return p.index;
  return 0;
}

void ServeHint::onFrame() {
  // Seat 0 equals no i + 1, so it hides every hint.
  const int seat = servingSeat();
  for (size_t i = 0; i < oHintArray.size(); ++i)
    if (engine::SceneObject* hint = oHintArray[i].get()) {
      const bool show = static_cast<int>(i) + 1 == seat;
      // Only a change is passed on, not a call per frame.
      if (hint->activeSelf() != show) hint->setActive(show);
    }
}

}  // namespace game::ball
