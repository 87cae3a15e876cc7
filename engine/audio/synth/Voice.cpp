// Oscillators, envelopes, filters, single notes and mixing.

#include "engine/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

// --- oscillator ---

Oscillator::Oscillator(Wave w, float d, std::uint32_t seed) : wave(w), duty(d), seed_(seed), noise_(seed) {
  // Draws the first noise value now, since next() outputs the held value before it advances the
  // phase. reset() repeats the same steps to restart the identical run.
  held_ = noise_.next();
}

void Oscillator::reset() {
  phase_ = 0.0;
  noise_.reseed(seed_);
  held_ = noise_.next();
  secondHalf_ = false;
}

float Oscillator::next(double frequency, int sampleRate) {
  const double p = phase_;
  float out = 0.0f;
  switch (wave) {
    case Wave::Sine: out = static_cast<float>(std::sin(kTwoPi * p)); break;
    // The clamp keeps both a high and a low part in the period, so a duty of 0 or 1 does not turn
    // into a constant level.
    case Wave::Square: out = p < std::clamp(static_cast<double>(duty), 0.01, 0.99) ? 1.0f : -1.0f; break;
    // Rises from -1 at phase 0 to 1 at phase 0.5, then falls back; phases 0.25 and 0.75 both give
    // 0.
    case Wave::Triangle: out = static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p); break;
    case Wave::Saw: out = static_cast<float>(2.0 * p - 1.0); break;
    case Wave::Noise: out = held_; break;
  }
  // The phase is accumulated rather than computed from time, so a change of frequency alters only
  // the step size and the wave stays continuous. A negative frequency holds the phase still.
  phase_ += std::max(frequency, 0.0) / sampleRate;
  if (wave == Wave::Noise) {
    // A new value every half period; white noise once that is every sample.
    if (frequency * 2.0 >= sampleRate) {
      held_ = noise_.next();
    } else if (phase_ >= 0.5 && !secondHalf_) {
      // The flag limits the second half of a period to one draw. With the draw at the wrap, noise
      // at 1000 Hz and 44100 Hz sampling changes about every 22 samples.
      secondHalf_ = true;
      held_ = noise_.next();
    }
  }
  if (phase_ >= 1.0) {
    // Subtracting the floor, not 1, brings the phase back into range even when one step covers
    // several periods.
    phase_ -= std::floor(phase_);
    if (wave == Wave::Noise && frequency * 2.0 < sampleRate) {
      held_ = noise_.next();
      secondHalf_ = phase_ >= 0.5;
    }
  }
  return out;
}

// --- envelope ---

float Envelope::level(double t, double held) const {
  if (t < 0.0) return 0.0f;
  // Level while the note is held. An attack or decay of 0 fails its comparison, so the division by
  // it is never reached.
  auto stage = [this](double u) -> double {
    if (u < attack) return u / attack;
    u -= attack;
    if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
    return sustain;
  };
  if (t < held) return static_cast<float>(stage(t));
  const double r = t - held;
  if (release <= 0.0f || r >= release) return 0.0f;
  // The release scales down the level reached at `held`: with an attack of 0.1 s and a note held
  // for 0.05 s, it falls from 0.5, not from 1.
  return static_cast<float>(stage(held) * (1.0 - r / release));
}

// --- filters ---

void LowPass::setCutoff(float cutoffHz, int sampleRate) {
  if (cutoffHz <= 0.0f || sampleRate <= 0) {
    // With a factor of 1 the output follows the input directly, which is how process() passes
    // everything without a separate flag.
    a_ = 1.0f;
    return;
  }
  // The share of the gap to the input closed per sample; 1000 Hz at 44100 Hz gives about 0.133.
  a_ = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate));
}

float LowPass::process(float x) {
  y_ += a_ * (x - y_);
  return y_;
}

void HighPass::setCutoff(float cutoffHz, int sampleRate) {
  bypass_ = cutoffHz <= 0.0f || sampleRate <= 0;
  if (!bypass_) {
    const double rc = 1.0 / (kTwoPi * cutoffHz);
    const double dt = 1.0 / sampleRate;
    a_ = static_cast<float>(rc / (rc + dt));
  }
}

float HighPass::process(float x) {
  if (bypass_) return x;
  // Only the change in input is added, so a constant input decays towards 0. x1_ must still hold
  // the previous input here and is updated afterwards.
  y_ = a_ * (y_ + x - x1_);
  x1_ = x;
  return y_;
}

// --- notes ---

namespace {

// Envelope::level for one note with the divisions worked out once (the inner loop of
// renderNote); gives the same levels.
struct EnvelopeRun {
  // releaseFrom asks for the level at `held` as if the note lasted a second longer, so the answer
  // comes from the attack, decay or sustain stage and not from the release.
  EnvelopeRun(const Envelope& e, double held)
      : attack(e.attack),
        decayEnd(static_cast<double>(e.attack) + e.decay),
        sustain(e.sustain),
        held(held),
        releaseEnd(held + std::max(e.release, 0.0f)),
        invAttack(e.attack > 0.0f ? 1.0 / e.attack : 0.0),
        decaySlope(e.decay > 0.0f ? (1.0 - e.sustain) / e.decay : 0.0),
        releaseFrom(e.level(held, held + 1.0)),
        invRelease(e.release > 0.0f ? 1.0 / e.release : 0.0) {}
  float at(double t) const {
    if (t < held) {
      if (t < attack) return static_cast<float>(t * invAttack);
      if (t < decayEnd) return static_cast<float>(1.0 - decaySlope * (t - attack));
      return sustain;
    }
    // Checked before the release formula, so a release of 0 ends the note here and its placeholder
    // invRelease of 0 is not used.
    if (t >= releaseEnd) return 0.0f;
    return static_cast<float>(releaseFrom * (1.0 - (t - held) * invRelease));
  }
  double attack, decayEnd;
  float sustain;
  double held, releaseEnd, invAttack, decaySlope, releaseFrom, invRelease;
};

}  // namespace

std::size_t noteLength(const Instrument& in, double held, int sampleRate) {
  const double total = std::max(held, 0.0) + std::max(in.envelope.release, 0.0f);
  // Rounds up so that a last partial sample is kept: 0.0001 s with no release is 4.41 samples at
  // 44100 Hz and gives 5.
  return static_cast<std::size_t>(std::ceil(total * sampleRate));
}

std::vector<float> renderNote(const Instrument& in, double frequency, double held, int sampleRate) {
  held = std::max(held, 0.0);
  const std::size_t n = noteLength(in, held, sampleRate);
  std::vector<float> out(n);
  Oscillator osc(in.wave, in.duty, in.seed);
  LowPass lp(in.lowPass, sampleRate);
  HighPass hp(in.highPass, sampleRate);
  const bool filterLow = in.lowPass > 0.0f;
  const bool sweeping = in.sweepSemitones != 0.0f;
  // When the sweep follows the held time it lasts at least one sample, which keeps the division in
  // sweepStep away from zero.
  const double sweepTime = in.sweepTime > 0.0f ? in.sweepTime : std::max(held, 1.0 / sampleRate);
  const bool vibrato = in.vibratoDepth != 0.0f && in.vibratoRate > 0.0f;
  const double dt = 1.0 / sampleRate;
  // The sweep multiplies the frequency by a constant factor per sample (a glide linear in
  // semitones) instead of an exp2 per sample.
  const double sweepStep = sweeping ? std::exp2(in.sweepSemitones / 12.0 / (sweepTime * sampleRate)) : 1.0;
  const auto sweepSamples = static_cast<std::size_t>(std::llround(sweepTime * sampleRate));
  const EnvelopeRun env(in.envelope, held);
  double sweepMul = 1.0;
  // Vibrato moves at a few hertz, so its factor is worked out at a control rate of one
  // value per kControl samples (0.36 ms at 44.1 kHz) rather than per sample.
  constexpr std::size_t kControl = 16;
  double vibratoMul = 1.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) * dt;
    double f = frequency * sweepMul;
    // The frequency was read before this step, so the first sample has the note's own pitch. A
    // sweep of 12 semitones over 0.1 s at 44100 Hz takes 4410 steps and ends at twice the
    // frequency, where the factor then stays.
    if (sweeping && i < sweepSamples) sweepMul *= sweepStep;
    if (vibrato) {
      if (i % kControl == 0)
        vibratoMul = t < in.vibratoDelay
                         ? 1.0
                         : std::exp2(in.vibratoDepth * std::sin(kTwoPi * in.vibratoRate * (t - in.vibratoDelay)) / 12.0);
      f *= vibratoMul;
    }
    float s = osc.next(f, sampleRate);
    if (filterLow) s = lp.process(s);
    s = hp.process(s);
    // The envelope is applied after the filters, so whatever they still hold fades out with the
    // note.
    out[i] = s * env.at(t) * in.volume;
  }
  return out;
}

void mixInto(std::vector<float>& dst, const std::vector<float>& src, std::size_t offset, float gain) {
  // Must come before the pointer is taken, because resizing may move the samples.
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  float* d = dst.data() + offset;
  for (std::size_t i = 0; i < src.size(); ++i) d[i] += src[i] * gain;
}

void normalize(std::vector<float>& buffer, float peak) {
  float m = 0.0f;
  for (float s : buffer) m = std::max(m, std::abs(s));
  // Avoids dividing by zero. Otherwise quiet buffers are raised as well as loud ones lowered: a
  // peak of 0.5 with a target of 0.9 scales by 1.8.
  if (m <= 0.0f) return;
  const float k = peak / m;
  for (float& s : buffer) s *= k;
}

void clip(std::vector<float>& buffer) {
  for (float& s : buffer) s = std::clamp(s, -1.0f, 1.0f);
}

void fade(std::vector<float>& buffer, double fadeIn, double fadeOut, int sampleRate) {
  const std::size_t n = buffer.size();
  const auto in = std::min(n, static_cast<std::size_t>(std::max(fadeIn, 0.0) * sampleRate));
  const auto out = std::min(n, static_cast<std::size_t>(std::max(fadeOut, 0.0) * sampleRate));
  // The first sample becomes 0; a fade of four samples uses 0, 0.25, 0.5 and 0.75. The fade-out
  // mirrors this from the last sample, and where the two overlap both factors apply.
  for (std::size_t i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i) buffer[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

ClipRef toneClip(std::string name, const Instrument& instrument, double frequency, double held, int sampleRate) {
  return makeClip(std::move(name), renderNote(instrument, frequency, held, sampleRate), sampleRate, 1);
}

ClipRef bufferClip(std::string name, std::vector<float> samples, int sampleRate) {
  return makeClip(std::move(name), std::move(samples), sampleRate, 1);
}

double noteFrequency(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

int noteNumber(std::string_view name) {
  if (name.size() < 2) return -1;
  // Semitones above C, since octave numbers change at C; that is why A and B have the highest
  // values.
  static constexpr int kBase[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return -1;
  int semis = kBase[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semis;
    ++i;
  } else if (name[i] == 'b') {
    --semis;
    ++i;
  }
  bool negative = false;
  if (i < name.size() && name[i] == '-') {
    negative = true;
    ++i;
  }
  // Exactly one digit must be left, so "C" followed by two digits is rejected. The length test
  // comes first and keeps name[i] within bounds for a name such as "C#".
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
  const int octave = (name[i] - '0') * (negative ? -1 : 1);
  // For "Bb2" this is (2 + 1) * 12 + 10 = 46, with 10 being B's 11 lowered by the flat.
  const int midi = (octave + 1) * 12 + semis;
  // The top octave is only partly usable: "G9" is 127, while "G#9" would be 128 and gives -1.
  return midi >= 0 && midi <= 127 ? midi : -1;
}

}  // namespace engine::synth
