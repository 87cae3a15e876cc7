#pragma once
// A sound source on a scene object: a clip, volume, pitch, loop, and a play
// position that advances with game time.
//
// A scene object's sources are listed in attachment order by
// SceneObject::getAll<SoundSource>(). The play model lives in the sound
// service (AudioSystem.h): each frame, at the frame's animation point, every
// playing source moves on by dt × pitch seconds of its clip. A source that is
// not looping stops when it reaches the clip's end; a looping one wraps to the
// start. Turning loop off while playing lets the current play-through finish.
// Deactivating the source (or its object) stops it; activating it plays the
// clip again when playOnAwake is set.

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SoundSource : public Component {
 public:
  SoundSource() = default;
  explicit SoundSource(ClipRef clip, float volume = 1.0f, bool loop = false, bool playOnAwake = false);

  const ClipRef& clip() const { return clip_; }
  /// Sets the clip. Changing the clip of a playing source stops it (play it again to hear
  /// the new one); setting the clip it already has changes nothing.
  void setClip(ClipRef clip);

  /// 0 … 1 (clamped).
  float volume() const { return volume_; }
  void setVolume(float volume);
  /// Playback rate: 1 normal, 2 an octave up and twice as fast. Clamped to 0 … 3.
  float pitch() const { return pitch_; }
  void setPitch(float pitch);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  /// Play when the source becomes active (on creation and every later activation).
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }
  /// 3D: heard from the object's position relative to the listener; 2D (default): flat.
  bool spatial() const { return spatial_; }
  void setSpatial(bool on) { spatial_ = on; }

  /// Starts the clip from its beginning (also when it is already playing). No clip: a
  /// warning once with the object's name, and nothing plays. An inactive source: nothing.
  void play();
  /// Ends the clip at once and rewinds.
  void stop();
  /// Holds the play position; play() after pause() starts over, unPause() resumes.
  void pause();
  void unPause();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }

  /// Play position in seconds of the clip, 0 … clip length.
  double time() const { return position_; }
  /// Moves the play position (clamped to the clip).
  void setTime(double seconds);
  /// Play-throughs started by play() and loop wraps (tests, dumps).
  int playCount() const { return playCount_; }

  /// Advances the play model by `dt` seconds of game time (called by the sound service).
  void advance(double dt);

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;

 private:
  friend class AudioSystem;
  ClipRef clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool spatial_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool pendingPlay_ = false;  // play() before the source was created: plays on activation
  bool sounding_ = false;     // in the sound service's list of sources to advance
  double position_ = 0.0;
  int playCount_ = 0;
  /// Bumped on every play()/stop()/setTime()/clip change so the device knows to restart.
  unsigned generation_ = 0;
};

/// Plays `clip` once at `position` (3D) in the current runtime, without a source
/// on any object. It ends after one play-through; scene loads do not cut it off.
void playClipAt(ClipRef clip, Vec3 position, float volume = 1.0f);

}  // namespace engine
