#pragma once
// Sound clips made from recipes: a recipe mixes notes into a ClipBuffer and names the clip.
// deferred() runs it dry once (only counting samples) so the clip's length is known at once,
// and renders the samples on first read, so no clip costs anything before it is heard.

#include <cstddef>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/Synth.h"

namespace content::look::detail {

/// What a recipe makes: the mixed samples, or in a dry run only how many there are.
class ClipBuffer {
 public:
  explicit ClipBuffer(bool dry) : dry_(dry) {}
  /// Adds one note from sample `from`; a dry run only counts it.
  void add(const engine::synth::Instrument& i, double frequency, double held, std::size_t from = 0,
           float gain = 1.0f);
  /// At least `n` samples (silence past the last note).
  void padTo(std::size_t n);
  /// Drops what lies past sample `n` (a loop whose last note would ring over its start).
  void cutTo(std::size_t n);
  std::size_t size() const { return dry_ ? count_ : samples.size(); }
  /// A dry run: a recipe that writes samples by hand only pads to its length.
  bool dry() const { return dry_; }
  std::vector<float> samples;

 private:
  bool dry_;
  std::size_t count_ = 0;
};

/// A recipe's clip name, the peak its mix is normalised to, and whether its first 4 ms fade
/// in (not for loops, whose start must meet their end).
struct Made {
  const char* name;
  float peak = 0.85f;
  bool fadeIn = true;
};
using Recipe = Made (*)(ClipBuffer&);

/// The clip of `recipe`: its length from a dry run now, its samples rendered on first read.
engine::ClipRef deferred(Recipe recipe);

/// An instrument from its wave, envelope, volume and (square waves) duty cycle.
engine::synth::Instrument voice(engine::synth::Wave wave, engine::synth::Envelope env, float volume,
                                float duty = 0.5f);

/// The sample at `seconds`.
inline std::size_t at(double seconds) { return static_cast<std::size_t>(seconds * engine::synth::kSampleRate); }

}  // namespace content::look::detail
