#pragma once
// The one sound board of the program: every music and every shared sound cue.
//
// It lives on the scene object "AudioManager", is created with the first scene that
// has one and is kept across every later scene load. A copy met in a reloaded scene
// removes itself on creation; the survivor keeps playing without a break. Other
// components find the object "AudioManager", take this component and call the
// operations below; nobody else touches its sound sources.
//
// The object's first 21 sound sources, in attachment order, are the cues (see the
// field list). Music start operations do nothing while CommonValues::bMusicDeactive
// is set; stops, effects, the victory music and the fireworks ignore that setting.

#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game::sound {

class AudioManager : public engine::Component {
 public:
  /// Number of cue sources the object must carry, bound by position.
  static constexpr int kCueCount = 21;

  /// Adds the sound board to `obj` (the object named "AudioManager"). When a sound board
  /// already exists, the object is renamed at once so that no lookup of "AudioManager" in
  /// the scene being built can reach this copy, which then removes itself on creation.
  static AudioManager& addTo(engine::SceneObject& obj);
  /// The surviving sound board of this run, or null before the first one was created.
  static AudioManager* instance();
  /// How every component reaches the sound board: the one on the object "AudioManager"
  /// (the survivor, kept across loads, is found there from every scene); null with one
  /// set-up error naming `who` when the scene data has none.
  static AudioManager* of(const engine::Component& who);

  void onCreate() override;

  // Menu music.
  void startGameMenuMusic();
  void stopGameMenuMusic();
  void startGameMenuMusic2();
  /// True while the game-wheel / score-overview music plays, whatever the music setting.
  bool startGameMenuMusic2IsRunning() const;
  void stopGameMenuMusic2();

  // Panels, the wheel, the countdown.
  void playMaskDisapear();
  void playGameInfoApear();
  void playSpinningWheel();
  void playSpinningWheelStop();
  void playGameStart();

  // Ball arena.
  void playSoundDie1();
  /// Seconds of the death clip (0 when it has none), playing or not.
  float returnSoundDieLength1() const;
  void playSoundHurt1();
  void playHit1();
  void playGameMusic1();
  void stopGameMusic1();

  // Bomber arena: `titel` 3 is the Christmas stage.
  void playGameMusic2(int titel);
  void stopGameMusic2();
  void playSetBomb();
  /// `clip` once at `position`, as a one-shot that needs no source of the board.
  void playExplosion(const engine::ClipRef& clip, engine::Vec3 position);

  // Tank and flyer arenas.
  void playGameMusic3();
  void stopGameMusic3();
  void playGameMusic4();
  void stopGameMusic4();

  // Victory stage.
  void startVictoryMusic();
  void stopVictoryMusic();
  void playFirework();
  /// Loop off: each firework layer ends its current pass, then falls silent.
  void stopFirework();

  /// Every sound source of the object, in attachment order (the survivor only).
  const std::vector<engine::Ref<engine::SoundSource>>& sources() const { return AudioSourceArray; }

 private:
  static void play(const engine::Ref<engine::SoundSource>& s);
  static void stop(const engine::Ref<engine::SoundSource>& s);
  static void setLoop(const engine::Ref<engine::SoundSource>& s, bool loop);
  /// The shared music start: nothing while music is off; play, volume, loop on.
  static void startMusic(const engine::Ref<engine::SoundSource>& s, float volume);

  std::vector<engine::Ref<engine::SoundSource>> AudioSourceArray;
  engine::Ref<engine::SoundSource> GameMenuMusic;       // 0
  engine::Ref<engine::SoundSource> GameInfoDisapear;    // 1
  engine::Ref<engine::SoundSource> GameMusic1;          // 2
  engine::Ref<engine::SoundSource> GameOver1;           // 3
  engine::Ref<engine::SoundSource> Damage1;             // 4
  engine::Ref<engine::SoundSource> Hit1;                // 5
  engine::Ref<engine::SoundSource> GameMusic2;          // 6
  engine::Ref<engine::SoundSource> GameMusic2Christmas; // 7
  engine::Ref<engine::SoundSource> SetBomb2;            // 8
  engine::Ref<engine::SoundSource> ExplosionBomb2;      // 9, held; no operation plays it
  engine::Ref<engine::SoundSource> GameStart;           // 10
  engine::Ref<engine::SoundSource> GameInfoApear;       // 11
  engine::Ref<engine::SoundSource> SpinningWheel;       // 12
  engine::Ref<engine::SoundSource> GameMusic3;          // 13
  engine::Ref<engine::SoundSource> GameMusic4;          // 14
  engine::Ref<engine::SoundSource> SpinningWheelStop;   // 15
  engine::Ref<engine::SoundSource> GameMenuMusic2;      // 16
  engine::Ref<engine::SoundSource> VictoryMusic;        // 17
  engine::Ref<engine::SoundSource> Firework1;           // 18
  engine::Ref<engine::SoundSource> Firework2;           // 19
  engine::Ref<engine::SoundSource> Firework3;           // 20

  static engine::Ref<AudioManager> survivor_;
};

}  // namespace game::sound
