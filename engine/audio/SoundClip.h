#pragma once
// A sound clip: 32-bit float samples in [-1, 1], interleaved by channel.
//
// Clips are immutable once made and shared between sources and one-shots
// through ClipRef; the OpenAL backend uploads each clip's buffer once.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SoundClip {
  std::string name;
  /// Interleaved samples: frame i, channel c is samples[i * channels + c].
  std::vector<float> samples;
  int sampleRate = 44100;
  /// 1 (mono) or 2 (stereo).
  int channels = 1;

  /// Sample frames (samples per channel).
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

/// Writes `clip` as a 16-bit PCM WAV file (for listening to and inspecting clips).
/// False, with a logged message naming the file, when it cannot be written.
bool writeWav(const SoundClip& clip, const std::string& path);

}  // namespace engine
