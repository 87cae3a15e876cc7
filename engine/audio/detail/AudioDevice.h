#pragma once
// The OpenAL Soft output (private to torva_engine_audio_openal; the public opener is
// engine/audio/OpenAlOutput.h).
//
// It owns no play state of its own: every frame the service hands it the voices
// the model says are sounding, and it keeps one OpenAL source per voice in step
// with them. A voice whose generation changed (played again, stopped, moved,
// new clip) is restarted at the model's play position. Each clip is uploaded to
// one buffer the first time it is heard and freed once no one holds the clip.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundOutput.h"
#include "engine/core/Math.h"

namespace engine {

class AudioDevice final : public SoundOutput {
 public:
  /// Opens `deviceName` (empty: the default device). Null with `error` set on failure.
  static std::unique_ptr<AudioDevice> open(const std::string& deviceName, std::string* error);
  ~AudioDevice() override;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  void setListener(Vec3 position, Quat rotation) override;
  void setGain(float gain) override;
  void sync(const std::vector<Voice>& voices) override;
  const std::string& name() const override { return name_; }
  /// OpenAL sources alive now (tests).
  int sourceCount() const { return static_cast<int>(sources_.size()); }
  int bufferCount() const { return static_cast<int>(buffers_.size()); }

 private:
  AudioDevice() = default;
  struct Source {
    unsigned id = 0;
    unsigned generation = 0;
    const SoundClip* clip = nullptr;
    bool paused = false;
    bool seen = false;
  };
  struct Buffer {
    unsigned id = 0;
    ClipRef clip;  // keeps the clip alive while its buffer exists
  };
  unsigned bufferFor(const ClipRef& clip);
  void releaseUnusedBuffers();

  void* device_ = nullptr;   // ALCdevice*
  void* context_ = nullptr;  // ALCcontext*
  std::string name_;
  std::unordered_map<std::uint64_t, Source> sources_;
  std::unordered_map<const SoundClip*, Buffer> buffers_;
  int syncs_ = 0;
};

}  // namespace engine
