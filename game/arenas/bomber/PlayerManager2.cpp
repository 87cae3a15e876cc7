#include "game/arenas/bomber/PlayerManager2.h"

#include "engine/core/Partners.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/CommonValues.h"

namespace game::bomber {

using game::state::CommonValues;

void PlayerManager2::onFirstFrame() {
  refreshSeats();
  readColourSamples(oPlayerColorArray);
  addActivePlayer();
}

void PlayerManager2::addActivePlayer() {
  if (static_cast<int>(oActivePlayerArray.size()) < seatSlots()) ArenaPlayerManager::onCreate();
  for (int i = 0; i < seatSlots(); ++i) {
    if (!takesPart(i)) continue;
    const size_t s = static_cast<size_t>(i);
    seatPlayer(i);
    engine::SceneObject* character = spawnFor(oPlayerArray, s, oPlayerSpawnPointArray, s, "character");
    oActivePlayerArray[s] = character;
    if (!character || CommonValues::GameMode() != 2) continue;
    const engine::MaterialPtr material = teamMaterial(oPlayerMaterialArray, i);
    if (!material) continue;
    if (auto* body = engine::partnerIn<engine::MeshRenderer>(*this, *character, "body"))
      body->setSharedMaterial(material);
  }
}

}  // namespace game::bomber
