#pragma once
// What the tank components share about their seat and their tank.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SoundSource;
}

namespace game::tank::Complete {

/// The game is in PLAY and seat 1 … 8 is in play (state not 0): tanks drive and shoot.
bool seatInPlay(int seat);
/// The minigame's result is fixed (time-up, draw or game over): eliminations no longer score.
bool resultFixed();
/// The sound sources on `who`'s object, in attachment order (engine, charging, firing).
std::vector<engine::Ref<engine::SoundSource>> tankSounds(const engine::Component& who);

}  // namespace game::tank::Complete
