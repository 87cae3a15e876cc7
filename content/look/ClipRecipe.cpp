/*
 * Turns a recipe into a clip by running it against a buffer with two modes. Both branches of each
 * buffer method must agree on length, because the clip is declared with the dry count.
 */
#include "content/look/ClipRecipe.h"

#include <algorithm>
#include <utility>

namespace content::look::detail {

namespace synth = engine::synth;

void ClipBuffer::add(const synth::Instrument& i, double frequency, double held, std::size_t from, float gain) {
  // Notes may overlap, so the furthest end counts, not the sum: 50 samples from 100 and 10 from
  // 120 give 150.
  if (dry_) count_ = std::max(count_, from + synth::noteLength(i, held));
  else synth::mixInto(samples, synth::renderNote(i, frequency, held), from, gain);
}

void ClipBuffer::padTo(std::size_t n) {
  if (dry_) count_ = std::max(count_, n);
  else if (samples.size() < n) samples.resize(n, 0.0f);
}

void ClipBuffer::cutTo(std::size_t n) {
  // Trims only what has been added so far; a later note can lengthen the buffer again.
  if (dry_) count_ = std::min(count_, n);
  else if (samples.size() > n) samples.resize(n);
}

engine::ClipRef deferred(Recipe recipe) {
  ClipBuffer dry(true);
  const Made made = recipe(dry);
  return engine::makeDeferredClip(made.name, dry.size(), [recipe] {
    ClipBuffer b(false);
    const Made m = recipe(b);
    synth::normalize(b.samples, m.peak);
    if (m.fadeIn) synth::fade(b.samples, 0.0, 0.004);
    return std::move(b.samples);
  }, synth::kSampleRate, 1);
}

synth::Instrument voice(synth::Wave wave, synth::Envelope env, float volume, float duty) {
  synth::Instrument i;
  i.wave = wave;
  i.duty = duty;
  i.envelope = env;
  i.volume = volume;
  return i;
}

}  // namespace content::look::detail
