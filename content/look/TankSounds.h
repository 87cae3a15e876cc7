#pragma once
// The tank arena's own clips (the board's music and cues are in Sounds.h): the engine's
// two loops, charging, firing and the two explosions. Each is rendered once per run, when
// first heard.

#include "engine/audio/SoundClip.h"

namespace content::look {

/// A low idling rumble, a seamless 1 s loop.
engine::ClipRef tankEngineIdleClip();
/// A harder, higher engine with track rattle, a seamless 1 s loop.
engine::ClipRef tankEngineDrivingClip();
/// A rising whine over the 0.75 s of a full charge.
engine::ClipRef tankChargingClip();
/// The cannon: a sharp crack and a thump.
engine::ClipRef tankFiringClip();
/// A shell bursting.
engine::ClipRef shellExplosionClip();
/// A tank blowing up: a longer blast with debris.
engine::ClipRef tankExplosionClip();

}  // namespace content::look
