/*
 * Sets the lamps from the strikesLeft() of the PlayerHealth on the same object, touching them only
 * when that count changes.
 */
#include "game/arenas/ball/StrikeLights.h"

#include "engine/core/Partners.h"
#include "game/arenas/ball/PlayerHealth.h"

namespace game::ball {

void StrikeLights::onFrame() {
  if (!health_) health_ = engine::partnerOn<PlayerHealth>(*this, object());
  const PlayerHealth* health = health_.get();
  if (!health) return;
  const int left = health->strikesLeft();
  if (left == shown_) return;
  shown_ = left;
  for (size_t k = 0; k < oLampArray.size(); ++k)
    if (engine::SceneObject* lamp = oLampArray[k].get()) {
      // With 2 left, lamps 0 and 1 are lit and lamp 2 is dark.
      const bool lit = static_cast<int>(k) < left;
      if (lamp->activeSelf() != lit) lamp->setActive(lit);
    }
}

}  // namespace game::ball
