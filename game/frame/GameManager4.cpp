/*
 * Connects the shared frame's music calls to this minigame's track, relying on the frame's null
 * test of audio().
 */
#include "game/frame/GameManager4.h"

#include "game/sound/AudioManager.h"

namespace game::frame {

void GameManager4::playGameMusic() { audio()->playGameMusic4(); }
void GameManager4::stopGameMusic() { audio()->stopGameMusic4(); }

}  // namespace game::frame
