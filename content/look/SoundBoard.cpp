// The "AudioManager" object and the run's clip cache.

#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "content/look/Sounds.h"
#include "game/sound/AudioManager.h"

namespace content::look {

namespace {

bool isMusic(Cue c) {
  switch (c) {
    case Cue::GameMenuMusic:
    case Cue::GameMusic1:
    case Cue::GameMusic2:
    case Cue::GameMusic2Christmas:
    case Cue::GameMusic3:
    case Cue::GameMusic4:
    case Cue::GameMenuMusic2:
    case Cue::VictoryMusic: return true;
    default: return false;
  }
}

// Volume of each source as the scene sets it, 0 … 1. The board sets its own volume for
// every music but the victory music when it starts one.
float sceneVolume(Cue c) {
  switch (c) {
    case Cue::VictoryMusic: return 0.5f;
    case Cue::Firework1:
    case Cue::Firework2:
    case Cue::Firework3: return 0.6f;
    case Cue::SpinningWheel: return 0.5f;
    case Cue::ExplosionBomb2: return 0.9f;
    default: return isMusic(c) ? 0.4f : 0.8f;
  }
}

}  // namespace

const std::array<engine::ClipRef, kCueCount>& soundBoardClips() {
  static const std::array<engine::ClipRef, kCueCount> clips = [] {
    std::array<engine::ClipRef, kCueCount> out;
    for (int k = 0; k < kCueCount; ++k) {
      const Cue c = static_cast<Cue>(k);
      out[static_cast<size_t>(k)] = isMusic(c) ? detail::renderMusic(c) : detail::renderEffect(c);
    }
    return out;
  }();
  return clips;
}

engine::ClipRef cueClip(Cue cue) {
  const int k = static_cast<int>(cue);
  return k >= 0 && k < kCueCount ? soundBoardClips()[static_cast<size_t>(k)] : nullptr;
}

engine::ClipRef explosionClip() { return cueClip(Cue::ExplosionBomb2); }

engine::ClipRef catchClip() {
  static const engine::ClipRef clip = detail::renderCatch();
  return clip;
}

engine::ClipRef footstepsClip() {
  static const engine::ClipRef clip = detail::renderFootsteps();
  return clip;
}

engine::ClipRef flyerClip(FlyerSound sound) {
  static const std::array<engine::ClipRef, 4> clips{
      detail::renderFlyerSound(FlyerSound::Flap), detail::renderFlyerSound(FlyerSound::DeathImpact),
      detail::renderFlyerSound(FlyerSound::Impact), detail::renderFlyerSound(FlyerSound::Score)};
  const auto k = static_cast<size_t>(sound);
  return k < clips.size() ? clips[k] : nullptr;
}

engine::SceneObject& buildAudioManager(engine::Runtime& rt) {
  // The sound board: 21 flat (2D) sources, attached in cue order, then the board itself.
  auto& board = rt.createObject("AudioManager");
  for (int k = 0; k < kCueCount; ++k) {
    const Cue c = static_cast<Cue>(k);
    // Only the victory music loops by the scene's own setting; the board sets the others.
    board.add<engine::SoundSource>(cueClip(c), sceneVolume(c), c == Cue::VictoryMusic, false);
  }
  game::sound::AudioManager::addTo(board);
  return board;
}

}  // namespace content::look
