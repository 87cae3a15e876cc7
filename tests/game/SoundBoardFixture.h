#pragma once
// A sound board for the game's test scenes: the root "AudioManager" with its 21 cue
// sources (clip "cue<k>", 2 s of silence each), and its cues by position.

#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "game/sound/AudioManager.h"

namespace gametest {

inline game::sound::AudioManager& addSoundBoard(engine::Runtime& rt) {
  auto& o = rt.createObject("AudioManager");
  for (int k = 0; k < game::sound::AudioManager::kCueCount; ++k)
    o.add<engine::SoundSource>(engine::makeClip("cue" + std::to_string(k), std::vector<float>(88200, 0.0f)));
  return game::sound::AudioManager::addTo(o);
}

/// Cue source k of the surviving board (see the board's field order).
inline engine::SoundSource& cue(int k) {
  return *game::sound::AudioManager::instance()->sources().at(static_cast<size_t>(k)).get();
}

}  // namespace gametest
