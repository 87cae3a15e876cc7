#pragma once
// How the score overview and the victory stage reach the sound board.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/sound/AudioManager.h"

namespace game::score {

/// The sound board on the object "AudioManager", or null (logged once, naming `who`).
engine::Ref<sound::AudioManager> findAudioManager(const engine::Component& who);

}  // namespace game::score
