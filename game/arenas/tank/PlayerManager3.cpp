/*
 * Seat records are reset, colours are read from the scene, and the tanks are spawned by the
 * inherited routine, which is handed paintTeam as a callback with each tank and its seat index.
 */
#include "game/arenas/tank/PlayerManager3.h"

#include <string>

#include "engine/core/Partners.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/CommonValues.h"

namespace game::tank {

using game::state::CommonValues;

void PlayerManager3::onFirstFrame() {
  // Has to come before the spawn: it puts the seats at state 0 and the spawn sets 1, so the
  // reverse order would leave the new tanks out of play.
  refreshSeats();
  readColourSamples(oPlayerColorArray);
  addActivePlayer();
}

void PlayerManager3::addActivePlayer() {
  spawnSeatPlayers(oPlayerArray, oPlayerSpawnPointArray, "tank", [this](engine::SceneObject& tank, int i) { paintTeam(tank, i); });
}

void PlayerManager3::paintTeam(engine::SceneObject& tank, int i) {
  const engine::MaterialPtr bottom = teamMaterial(oPlayerMaterialArray, i);
  if (!bottom) return;  // no team, or no material for it: reported by teamMaterial
  const int team = CommonValues::PlayerParameterArray[static_cast<size_t>(i)].team;
  // With room for 8 players, team 2 takes entry 1 for the lower body and 2 − 1 + 8 = 9 for the
  // turret.
  const size_t topIndex = static_cast<size_t>(team - 1 + CommonValues::MaxNumberOfPlayers());
  const engine::MaterialPtr top = engine::partnerAt(*this, oPlayerMaterialArray, topIndex, "the team materials");
  if (auto* r = engine::partnerIn<engine::MeshRenderer>(*this, tank, "TankRenderers/TankBottom"))
    r->setSharedMaterial(bottom);
  // The lower body is painted by now, so without this material only the turret keeps its
  // template's look.
  if (!top) return;
  if (auto* r = engine::partnerIn<engine::MeshRenderer>(*this, tank, "TankRenderers/TankTop")) r->setSharedMaterial(top);
}

}  // namespace game::tank
