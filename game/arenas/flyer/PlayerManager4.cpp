/*
 * Sets up the seats once, in a fixed order: the seat records and colour samples are ready before
 * any flyer is spawned.
 */
#include "game/arenas/flyer/PlayerManager4.h"

namespace game::flyer {

void PlayerManager4::onFirstFrame() {
  refreshSeats();
  readColourSamples(oPlayerColorArray);
  addActivePlayer();
}

void PlayerManager4::addActivePlayer() {
  spawnSeatPlayers(oPlayerArray, oPlayerSpawnPointArray, "flyer",
                   [this](engine::SceneObject& flyer, int i) { dressTeamPart(flyer, i, oPlayerMaterialArray, "Bird_Center"); });
}

}  // namespace game::flyer
