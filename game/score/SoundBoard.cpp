/*
 * Looks the board up by name on each call and returns null through one shared path, whether the
 * object or its component is absent.
 */
#include "game/score/SoundBoard.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game::score {

engine::Ref<sound::AudioManager> findAudioManager(const engine::Component& who) {
  if (engine::SceneObject* o = who.find("AudioManager"))
    if (auto* board = o->get<sound::AudioManager>()) return board;
  engine::log::warnOnce("score.AudioManager." + who.object().name(),
                        who.object().name() + ": no sound board \"AudioManager\" in the scene");
  return nullptr;
}

}  // namespace game::score
