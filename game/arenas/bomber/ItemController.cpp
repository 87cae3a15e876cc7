#include "game/arenas/bomber/ItemController.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/sound/AudioManager.h"

namespace game::bomber {

void ItemController::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& o = other.object();
  if (o.tag() != "Player" || bCaught) return;
  bCaught = true;  // taken by the first; a second bomber in the same step finds it gone
  oAudioManagerComp = game::sound::AudioManager::of(*this);
  if (!oAudioManagerComp) return;
  oAudioManagerObj = &oAudioManagerComp->object();
  oAudioManagerComp->playExplosion(catchSE, o.transform().position());
}

}  // namespace game::bomber
