/*
 * Adds up frame time until the idle limit is reached, then runs the callback.
 */
#include "game/menus/AttractTimer.h"

#include "engine/core/Runtime.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"

namespace game::menus {

void AttractTimer::onFrame() {
  if (input().anyActivity() || state::CommonValues::bPopUpActive || state::autoplay()) {
    fIdleSeconds = 0.0f;
    return;
  }
  fIdleSeconds += static_cast<float>(time().frameDelta);
  if (fIdleSeconds < fAttractSeconds) return;
  // Cleared before the call, so a menu that stays open counts the full time again.
  fIdleSeconds = 0.0f;
  if (onIdle) onIdle(runtime());
}

}  // namespace game::menus
