#pragma once
// A sound clip: 32-bit float samples in [-1, 1], interleaved by channel.
//
// Clips are immutable once made and shared between sources and one-shots
// through ClipRef; the OpenAL backend uploads each clip's buffer once.
//
// A clip made from a recipe (makeDeferredClip) knows its length up front and renders
// its samples on first read, once: the headless play model needs only the length, so a
// run without a sound device never synthesises anything.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A clip's samples: given at once, or rendered by a recipe on first read. Reading is
/// safe from any thread; a recipe runs at most once while its samples are held.
class ClipSamples {
 public:
  using Render = std::function<std::vector<float>()>;

  ClipSamples() = default;
  ClipSamples(std::vector<float> samples) : given_(std::move(samples)) {}  // NOLINT: a vector is samples
  ClipSamples& operator=(std::vector<float> samples);
  /// Samples that `render` makes on first read; `count` is how many it makes, known
  /// without rendering (a recipe that makes another count is cut or padded with silence).
  static ClipSamples deferred(std::size_t count, Render render);

  /// The samples; renders them first if they are deferred and not rendered yet.
  const std::vector<float>& get() const;
  operator const std::vector<float>&() const { return get(); }  // NOLINT: reads like the vector
  /// Number of samples; never renders.
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  float operator[](std::size_t i) const { return get()[i]; }
  const float* data() const { return get().data(); }
  std::vector<float>::const_iterator begin() const { return get().begin(); }
  std::vector<float>::const_iterator end() const { return get().end(); }
  float front() const { return get().front(); }
  float back() const { return get().back(); }

  /// True when reading renders nothing (given samples, or deferred ones rendered already).
  bool ready() const;
  /// Starts rendering deferred samples on a worker thread unless they are ready or under
  /// way; a read meanwhile waits for that render.
  void prepareInBackground() const;
  /// Frees rendered deferred samples once a device holds its own copy (a later read
  /// renders them again); given samples stay.
  void dropRendered() const;

  friend bool operator==(const ClipSamples& a, const ClipSamples& b) { return a.get() == b.get(); }

 private:
  struct Deferred;
  std::vector<float> given_;
  std::shared_ptr<Deferred> deferred_;
};

struct SoundClip {
  std::string name;
  /// Interleaved samples: frame i, channel c is samples[i * channels + c].
  ClipSamples samples;
  int sampleRate = 44100;
  /// 1 (mono) or 2 (stereo).
  int channels = 1;

  /// Sample frames (samples per channel); known without rendering.
  std::size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
  }
  /// Length in seconds; 0 for an empty clip or a bad sample rate.
  float length() const {
    return sampleRate > 0 ? static_cast<float>(static_cast<double>(frames()) / sampleRate) : 0.0f;
  }
  /// Length in seconds at full precision (the play model runs on this).
  double lengthSeconds() const {
    return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
  }
};

using ClipRef = std::shared_ptr<const SoundClip>;

/// A shared clip from its parts.
ClipRef makeClip(std::string name, std::vector<float> samples, int sampleRate = 44100, int channels = 1);
/// A shared clip of `frames` sample frames that `render` makes on first read (see ClipSamples).
ClipRef makeDeferredClip(std::string name, std::size_t frames, ClipSamples::Render render, int sampleRate = 44100,
                         int channels = 1);

/// Writes `clip` as a 16-bit PCM WAV file (for listening to and inspecting clips).
/// False, with a logged message naming the file, when it cannot be written.
bool writeWav(const SoundClip& clip, const std::string& path);

}  // namespace engine
