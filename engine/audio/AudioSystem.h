#pragma once
// The sound service: the play model of every source and one-shot, and an
// optional OpenAL Soft device that renders it.
//
// Created on first use by audio(runtime) and added to the runtime's services.
// Headless (the default) nothing is heard: sources and one-shots still advance
// with game time at the frame's animation point, so isPlaying, time() and the
// list of playing clips behave exactly as with a device. useDevice(opener) opens
// an output (the program passes engine::openOpenAlDevice); the output only renders
// what the model says, so the model stays the single source of truth. If no
// device opens, the service logs that once and stays headless.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {

class Runtime;

/// One clip that is playing now.
struct PlayingSound {
  std::string clip;    ///< clip name
  std::string object;  ///< the source's object name; empty for a one-shot
  bool oneShot = false;
  bool loop = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  double time = 0.0;   ///< play position, seconds
};

class AudioSystem : public Service {
 public:
  AudioSystem();
  ~AudioSystem() override;

  /// Opens an output with `open` unless one is open already. True when an output is
  /// open afterwards; on failure the model keeps running headless and that is logged
  /// once. `deviceName` picks a device by its own name; empty: the default one.
  bool useDevice(const SoundOutputOpener& open, const std::string& deviceName = "");
  /// Closes the output, if any; the model runs on headless.
  void closeDevice();
  bool deviceOpen() const;
  /// The open output, or null (tests).
  const SoundOutput* device() const;

  /// Overall volume, 0 … 1 (applied by the device; the model is unaffected).
  void setMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }

  /// Listener placement for 3D sources and one-shots; the origin facing +z by default.
  void setListener(Vec3 position, Quat rotation);
  /// Places the listener every frame while a device is open (the app points it at the
  /// active camera); it returns false to keep the last placement. Empty: no provider.
  using ListenerProvider = std::function<bool(Runtime&, Vec3& position, Quat& rotation)>;
  void setListenerProvider(ListenerProvider provider) { listenerProvider_ = std::move(provider); }

  /// Starts a one-shot of `clip` at `position`.
  void playOneShot(ClipRef clip, Vec3 position, float volume = 1.0f);
  /// Stops every one-shot.
  void stopOneShots();

  /// Every playing source (in registration order), then every one-shot (in start order).
  std::vector<PlayingSound> playing() const;
  /// Names of the playing clips, in the order of playing().
  std::vector<std::string> playingClips() const;
  /// True while a source or one-shot plays a clip named `clipName`.
  bool isClipPlaying(const std::string& clipName) const;

  /// Called by SoundSource: the service tracks it from now on (idempotent).
  void track(SoundSource& source);
  /// Called by SoundSource::play(): tracked, and advanced each frame while it plays.
  void started(SoundSource& source);

  // Service hooks.
  void animate(Runtime& rt, double dt) override;

 private:
  struct OneShot {
    ClipRef clip;
    Vec3 position{0.0f};
    float volume = 1.0f;
    double time = 0.0;
    unsigned id = 0;
  };
  void syncDevice(Runtime& rt);
  /// Forgets the tracked sources whose objects are gone.
  void dropGoneSources();

  std::vector<Ref<SoundSource>> sources_;
  /// The tracked sources that were playing at the last frame or started since: only
  /// these are advanced, as most sources of a scene wait silent for their cue.
  std::vector<Ref<SoundSource>> sounding_;
  std::vector<OneShot> oneShots_;
  std::vector<SoundOutput::Voice> voices_;  // handed to the device each frame; kept for its capacity
  unsigned nextOneShotId_ = 1;
  float masterVolume_ = 1.0f;
  Vec3 listenerPosition_{0.0f};
  Quat listenerRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  ListenerProvider listenerProvider_;
  std::unique_ptr<SoundOutput> device_;
};

/// The runtime's sound service, created and added on first use.
AudioSystem& audio(Runtime& rt);
/// The sound service of the current runtime, or null if none was created yet.
AudioSystem* audioIfAny(Runtime& rt);

}  // namespace engine
