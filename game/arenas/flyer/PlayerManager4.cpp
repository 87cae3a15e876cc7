#include "game/arenas/flyer/PlayerManager4.h"

#include "engine/core/Partners.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/CommonValues.h"

namespace game::flyer {

using game::state::CommonValues;

void PlayerManager4::onFirstFrame() {
  refreshSeats();
  readColourSamples(oPlayerColorArray);
  addActivePlayer();
}

void PlayerManager4::addActivePlayer() {
  if (static_cast<int>(oActivePlayerArray.size()) < seatSlots()) onCreate();
  for (int i = 0; i < seatSlots(); ++i) {
    if (!takesPart(i)) continue;
    const size_t s = static_cast<size_t>(i);
    seatPlayer(i);
    engine::SceneObject* flyer = spawnFor(oPlayerArray, s, oPlayerSpawnPointArray, s, "flyer");
    oActivePlayerArray[s] = flyer;
    if (!flyer || CommonValues::GameMode() != 2) continue;
    const engine::MaterialPtr material = teamMaterial(oPlayerMaterialArray, i);
    if (!material) continue;
    if (auto* body = engine::partnerIn<engine::MeshRenderer>(*this, *flyer, "Bird_Center")) body->setSharedMaterial(material);
  }
}

}  // namespace game::flyer
