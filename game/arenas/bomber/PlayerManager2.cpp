#include "game/arenas/bomber/PlayerManager2.h"

#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/CommonValues.h"

namespace game::bomber {

using game::state::CommonValues;

namespace {

/// The part named `name` anywhere below `root` (the model's rig may nest it), depth first.
engine::SceneObject* partBelow(engine::SceneObject& root, const std::string& name) {
  for (engine::Transform* c : root.transform().children()) {
    if (c->object().name() == name) return &c->object();
    if (engine::SceneObject* found = partBelow(c->object(), name)) return found;
  }
  return nullptr;
}

}  // namespace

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
    engine::SceneObject* body = partBelow(*character, "body");
    if (!body) {
      engine::setupError(*this, "no part \"body\" below \"" + character->name() + "\"");
      continue;
    }
    if (auto* look = engine::partnerOn<engine::MeshRenderer>(*this, *body)) look->setSharedMaterial(material);
  }
}

}  // namespace game::bomber
