/*
 * Prepares the seat records and colours before spawning, and passes spawnSeatPlayers a callback
 * that dresses a new character in its team's material.
 */
#include "game/arenas/bomber/PlayerManager2.h"

namespace game::bomber {

void PlayerManager2::onFirstFrame() {
  refreshSeats();
  readColourSamples(oPlayerColorArray);
  addActivePlayer();
}

void PlayerManager2::addActivePlayer() {
  spawnSeatPlayers(oPlayerArray, oPlayerSpawnPointArray, "character",
                   [this](engine::SceneObject& character, int i) { dressTeamPart(character, i, oPlayerMaterialArray, "body"); });
}

}  // namespace game::bomber
