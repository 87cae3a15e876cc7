/*
 * Supplies this minigame's music; audio() goes unchecked because the shared frame tests it before
 * calling either method.
 */
#include "game/frame/GameManager3.h"

#include "game/sound/AudioManager.h"

namespace game::frame {

void GameManager3::playGameMusic() { audio()->playGameMusic3(); }
void GameManager3::stopGameMusic() { audio()->stopGameMusic3(); }

}  // namespace game::frame
