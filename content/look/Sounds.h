#pragma once
// Every clip of the sound board, synthesised in code, and the "AudioManager" object
// that carries them.
//
// Clips are made once per run and shared from then on, so a scene load that builds
// another "AudioManager" object makes nothing. A clip's length is known from its recipe
// at once; its samples are synthesised only when a sound device first plays it (a run
// without a device never synthesises anything).

#include <array>

#include "engine/audio/SoundClip.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace content::look {

/// The sound board's cues in the order its sources are attached (the board binds by position).
enum class Cue {
  GameMenuMusic,        // 0  main menu and set-up menus (loop)
  GameInfoDisapear,     // 1  a panel or pop-up page closes
  GameMusic1,           // 2  ball arena (loop)
  GameOver1,            // 3  a ball-arena player dies
  Damage1,              // 4  a ball-arena player is hurt
  Hit1,                 // 5  a hit
  GameMusic2,           // 6  bomber arena (loop)
  GameMusic2Christmas,  // 7  bomber arena, Christmas stage (loop)
  SetBomb2,             // 8  a bomb is placed
  ExplosionBomb2,       // 9  a bomb goes off
  GameStart,            // 10 the countdown ran out: play
  GameInfoApear,        // 11 an information panel is shown
  SpinningWheel,        // 12 the game wheel moves one step
  GameMusic3,           // 13 tank arena (loop)
  GameMusic4,           // 14 flyer arena (loop)
  SpinningWheelStop,    // 15 the game wheel stops
  GameMenuMusic2,       // 16 game wheel and score overview (loop)
  VictoryMusic,         // 17 victory stage (loop)
  Firework1,            // 18 fireworks: whistle and burst
  Firework2,            // 19 fireworks: crackle
  Firework3,            // 20 fireworks: far booms
};
inline constexpr int kCueCount = 21;

/// The clip of `cue`, made on first use (samples deferred, see above).
engine::ClipRef cueClip(Cue cue);
/// Every cue's clip in board order.
const std::array<engine::ClipRef, kCueCount>& soundBoardClips();

/// A bomb blast and a pick-up being caught (one-shots of the bomber arena).
engine::ClipRef explosionClip();
engine::ClipRef catchClip();
/// A walking figure's footsteps, a seamless loop of 0.5 s.
engine::ClipRef footstepsClip();

/// The four sounds every flyer of the flyer arena carries.
enum class FlyerSound {
  Flap,         // a wing beat
  DeathImpact,  // the crash that knocks a flyer out
  Impact,       // the knock of the flyer against stone or ground
  Score,        // a gap passed
};
engine::ClipRef flyerClip(FlyerSound sound);

/// Builds the root object "AudioManager": its 21 sound sources in cue order, then the
/// sound board. Every scene that needs the board calls this; a copy in a reloaded scene
/// leaves on creation and the first board carries on.
engine::SceneObject& buildAudioManager(engine::Runtime& rt);

namespace detail {
// Recipes (Music.cpp, Effects.cpp); each makes a fresh deferred clip.
engine::ClipRef renderMusic(Cue cue);
engine::ClipRef renderEffect(Cue cue);
engine::ClipRef renderCatch();
engine::ClipRef renderFootsteps();
engine::ClipRef renderFlyerSound(FlyerSound sound);
}  // namespace detail

}  // namespace content::look
