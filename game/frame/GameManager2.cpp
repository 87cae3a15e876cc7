/*
 * Adds the seat count, the stage layout and level-dependent music to the shared minigame frame.
 */
#include "game/frame/GameManager2.h"

#include "game/sound/AudioManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::frame {

using game::state::CommonMethods;
using game::state::CommonValues;

void GameManager2::afterCreation() {
  // Counting comes first so that an override of buildStageLayout can use the result.
  CommonMethods::countNumberOfPlayer();
  buildStageLayout();
}

// The stage variant 3 plays the Christmas music.
void GameManager2::playGameMusic() { audio()->playGameMusic2(CommonValues::GameLevel()); }
void GameManager2::stopGameMusic() { audio()->stopGameMusic2(); }

}  // namespace game::frame
