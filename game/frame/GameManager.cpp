#include "game/frame/GameManager.h"

#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"

namespace game::frame {

using game::state::CommonValues;

void GameManager::beforeCreation() {
  CommonValues::setNumberOfBalls(0);
  CommonValues::setNumberOfItems(0);
}

void GameManager::afterCreation() {
  // Pick-ups and balls allowed at once, by difficulty: 0 → none and one ball, 1 → two
  // kinds of pick-up and one ball, anything higher → three kinds and three balls.
  switch (CommonValues::iDifficultyLevel) {
    case 0:
      CommonValues::setMaxNumberOfItems(0);
      CommonValues::setMaxNumberOfBalls(1);
      break;
    case 1:
      CommonValues::setMaxNumberOfItems(2);
      CommonValues::setMaxNumberOfBalls(1);
      break;
    default:
      CommonValues::setMaxNumberOfItems(3);
      CommonValues::setMaxNumberOfBalls(3);
      break;
  }
}

void GameManager::playGameMusic() { audio()->playGameMusic1(); }
void GameManager::stopGameMusic() { audio()->stopGameMusic1(); }

}  // namespace game::frame
