#pragma once
// What renders the sound model on a device. AudioSystem owns at most one output and
// hands it, once per frame, every voice the model says is sounding; an output keeps no
// play state of its own, so the model stays the single source of truth.
//
// The real output is OpenAL Soft (engine/audio/OpenAlOutput.h, library
// torva_engine_audio_openal, linked by the program only); without one the model runs
// headless.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/core/Math.h"

namespace engine {

class SoundOutput {
 public:
  /// One clip sounding now, as the model sees it.
  struct Voice {
    std::uint64_t key = 0;  ///< stable while the voice lives
    unsigned generation = 0;  ///< grows when the voice is played again, stopped, moved or given a new clip
    ClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    bool spatial = false;
    Vec3 position{0.0f};  ///< world units; used when spatial
    double time = 0.0;    ///< model play position, seconds
  };

  virtual ~SoundOutput() = default;
  /// The device's own name.
  virtual const std::string& name() const = 0;
  /// Listener placement for spatial voices (world, left-handed).
  virtual void setListener(Vec3 position, Quat rotation) = 0;
  /// Overall gain, 0 … 1.
  virtual void setGain(float gain) = 0;
  /// Brings the device in line with `voices`; whatever sounds for a voice not listed stops.
  virtual void sync(const std::vector<Voice>& voices) = 0;
};

/// Opens an output on the device named `deviceName` (empty: the default one); null with
/// `error` set when none opens.
using SoundOutputOpener = std::function<std::unique_ptr<SoundOutput>(const std::string& deviceName, std::string& error)>;

}  // namespace engine
