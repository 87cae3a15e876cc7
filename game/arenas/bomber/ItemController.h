#pragma once
// A pick-up, on the pick-up templates: the first character that touches it hears the
// pick-up sound at its place. The character's PlayerController takes the pick-up.

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::sound {
class AudioManager;
}

namespace game::bomber {

class ItemController : public engine::Component {
 public:
  engine::ClipRef catchSE;
  engine::Ref<engine::SceneObject> oAudioManagerObj;
  engine::Ref<game::sound::AudioManager> oAudioManagerComp;

  void onTriggerEnter(engine::Collider& other) override;

 private:
  bool bCaught = false;
};

}  // namespace game::bomber
