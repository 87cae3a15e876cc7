#pragma once
// What plays, for state dumps: the playing sources and one-shots of the sound service.

#include <nlohmann/json.hpp>

namespace engine {

class Runtime;

/// [{"clip", "object", "oneShot", "loop", "volume", "pitch", "time"}, …] in the order of
/// AudioSystem::playing(); an empty array when no sound service was created.
nlohmann::json soundState(Runtime& rt);

/// Registers a dump section that writes soundState() as "state.sound" (call once at start-up).
void addSoundStateSection();

}  // namespace engine
