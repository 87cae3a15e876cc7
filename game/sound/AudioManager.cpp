/*
 * Keeps one sound board for the whole run and plays its cues. The first board to be created claims
 * CommonValues::bCreateAudioManagerOnce, survives scene loads and binds its sound sources to named
 * cues by position; a later one sees the flag and removes itself. The public operations then go
 * through four small helpers that skip unbound cues, so a short source list costs sounds but does
 * not crash. Looped arena and menu music starts in startMusic, which alone checks the music
 * setting.
 */
#include "game/sound/AudioManager.h"

#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "game/state/CommonValues.h"

namespace game::sound {

using game::state::CommonValues;

// Assigned only by the first board's onCreate; a copy returns before that assignment, so it cannot
// displace the survivor.
engine::Ref<AudioManager> AudioManager::survivor_;

namespace {

// Music volumes, 0 … 1.
constexpr float kGameMenuMusicVolume = 0.5f;
constexpr float kGameMenuMusic2Volume = 0.15f;
constexpr float kGameMusic1Volume = 0.4f;
constexpr float kGameMusic2Volume = 0.25f;
constexpr float kGameMusic2ChristmasVolume = 0.4f;
constexpr float kGameMusic3Volume = 0.4f;
constexpr float kGameMusic4Volume = 0.2f;

// The stage variant of the bomber arena that plays the Christmas music.
constexpr int kChristmasTitel = 3;

}  // namespace

// The rename comes before the component is added, so the name is already out of the way whenever
// creation runs. The test uses the same flag as onCreate, and the two must keep agreeing on what
// counts as a copy.
AudioManager& AudioManager::addTo(engine::SceneObject& obj) {
  if (CommonValues::bCreateAudioManagerOnce) obj.setName(obj.name() + " (copy, leaving)");
  return obj.add<AudioManager>();
}

AudioManager* AudioManager::instance() { return survivor_.get(); }

AudioManager* AudioManager::of(const engine::Component& who) { return engine::partner<AudioManager>(who, "AudioManager"); }

void AudioManager::onCreate() {
  if (CommonValues::bCreateAudioManagerOnce) {
    // Another sound board runs; this copy leaves before anyone can find it.
    if (object().name() == "AudioManager") object().setName("AudioManager (copy, leaving)");
    // The whole object goes, not just this component. Returning here leaves the copy's cues
    // unbound, so a call that still reaches it plays nothing.
    remove(object());
    return;
  }
  // Claimed before anything else, so that a board created later takes the branch above.
  CommonValues::bCreateAudioManagerOnce = true;
  runtime().keepAcrossLoads(object());
  survivor_ = engine::Ref<AudioManager>(this);

  for (engine::SoundSource* s : object().getAll<engine::SoundSource>()) AudioSourceArray.emplace_back(s);
  if (static_cast<int>(AudioSourceArray.size()) < kCueCount)
    engine::setupError(*this, std::to_string(AudioSourceArray.size()) + " sound sources, " + std::to_string(kCueCount) +
                                  " expected; the missing cues stay silent");

  // The order of this table is the binding: entry k receives the k-th attached source and must
  // match the number beside the field in the header. Entry 16, for example, is GameMenuMusic2,
  // although it belongs to the menu. Moving an entry silently swaps sounds.
  engine::Ref<engine::SoundSource>* const cues[kCueCount] = {
      &GameMenuMusic, &GameInfoDisapear, &GameMusic1,    &GameOver1,    &Damage1,           &Hit1,
      &GameMusic2,    &GameMusic2Christmas, &SetBomb2,   &ExplosionBomb2, &GameStart,       &GameInfoApear,
      &SpinningWheel, &GameMusic3,       &GameMusic4,    &SpinningWheelStop, &GameMenuMusic2, &VictoryMusic,
      &Firework1,     &Firework2,        &Firework3};
  // Bounded by both counts. With 18 sources, cues 0 to 17 are bound and the three fireworks stay
  // null; with 23, the last two are reachable through sources() only.
  for (int k = 0; k < kCueCount && k < static_cast<int>(AudioSourceArray.size()); ++k)
    *cues[k] = AudioSourceArray[static_cast<size_t>(k)];
}

// --- helpers: a missing cue is silent ---

void AudioManager::play(const engine::Ref<engine::SoundSource>& s) {
  if (s) s->play();
}

void AudioManager::stop(const engine::Ref<engine::SoundSource>& s) {
  if (s) s->stop();
}

void AudioManager::setLoop(const engine::Ref<engine::SoundSource>& s, bool loop) {
  if (s) s->setLoop(loop);
}

void AudioManager::startMusic(const engine::Ref<engine::SoundSource>& s, float volume) {
  // The setting is read only at the start, so switching music off does not silence a track already
  // playing; that takes the matching stop operation.
  if (CommonValues::bMusicDeactive || !s) return;
  s->play();
  s->setVolume(volume);
  s->setLoop(true);
}

// --- menu music ---

void AudioManager::startGameMenuMusic() { startMusic(GameMenuMusic, kGameMenuMusicVolume); }

// Clears the loop that startMusic switched on as well as stopping the sound.
void AudioManager::stopGameMenuMusic() {
  stop(GameMenuMusic);
  setLoop(GameMenuMusic, false);
}

void AudioManager::startGameMenuMusic2() { startMusic(GameMenuMusic2, kGameMenuMusic2Volume); }

bool AudioManager::startGameMenuMusic2IsRunning() const { return GameMenuMusic2 && GameMenuMusic2->isPlaying(); }

void AudioManager::stopGameMenuMusic2() {
  stop(GameMenuMusic2);
  setLoop(GameMenuMusic2, false);
}

// --- panels, wheel, countdown ---

void AudioManager::playMaskDisapear() { play(GameInfoDisapear); }
void AudioManager::playGameInfoApear() { play(GameInfoApear); }
void AudioManager::playSpinningWheel() { play(SpinningWheel); }
void AudioManager::playSpinningWheelStop() { play(SpinningWheelStop); }
void AudioManager::playGameStart() { play(GameStart); }

// --- ball arena ---

void AudioManager::playSoundDie1() { play(GameOver1); }

// Both the source and its clip may be absent; a caller that waits for this length then waits 0
// seconds.
float AudioManager::returnSoundDieLength1() const {
  return GameOver1 && GameOver1->clip() ? GameOver1->clip()->length() : 0.0f;
}

void AudioManager::playSoundHurt1() { play(Damage1); }
void AudioManager::playHit1() { play(Hit1); }
void AudioManager::playGameMusic1() { startMusic(GameMusic1, kGameMusic1Volume); }

void AudioManager::stopGameMusic1() {
  stop(GameMusic1);
  setLoop(GameMusic1, false);
}

// --- bomber arena ---

void AudioManager::playGameMusic2(int titel) {
  if (titel == kChristmasTitel)
    startMusic(GameMusic2Christmas, kGameMusic2ChristmasVolume);
  else
    startMusic(GameMusic2, kGameMusic2Volume);
}

// Which variant was started is not remembered, so both are stopped. Their loop flags stay on,
// which does no harm as startMusic sets them again anyway.
void AudioManager::stopGameMusic2() {
  stop(GameMusic2Christmas);
  stop(GameMusic2);
}

void AudioManager::playSetBomb() { play(SetBomb2); }

void AudioManager::playExplosion(const engine::ClipRef& clip, engine::Vec3 position) {
  if (clip) engine::playClipAt(clip, position);
}

// --- tank and flyer arenas ---

void AudioManager::playGameMusic3() { startMusic(GameMusic3, kGameMusic3Volume); }
void AudioManager::stopGameMusic3() { stop(GameMusic3); }
void AudioManager::playGameMusic4() { startMusic(GameMusic4, kGameMusic4Volume); }
void AudioManager::stopGameMusic4() { stop(GameMusic4); }

// --- victory stage ---

void AudioManager::startVictoryMusic() { play(VictoryMusic); }
void AudioManager::stopVictoryMusic() { stop(VictoryMusic); }

// Plays the three layers together at whatever volume their sources carry. They keep looping until
// stopFirework clears the flags.
void AudioManager::playFirework() {
  play(Firework1);
  play(Firework2);
  play(Firework3);
  setLoop(Firework1, true);
  setLoop(Firework2, true);
  setLoop(Firework3, true);
}

void AudioManager::stopFirework() {
  setLoop(Firework1, false);
  setLoop(Firework2, false);
  setLoop(Firework3, false);
}

}  // namespace game::sound
