#pragma once
// A small synthesiser that makes every clip of the game in code: oscillators,
// ADSR envelopes, pitch sweeps, vibrato, one-pole filters, mixing, and a step
// sequencer for music loops.
//
// Everything is deterministic: the noise is the synthesiser's own generator and
// no standard distribution is used, so the same recipe gives the same samples on
// every platform and build type. Buffers are mono float samples in [-1, 1]
// (before mixing; mix() and normalize() keep the result in range).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundClip.h"

namespace engine::synth {

inline constexpr int kSampleRate = 44100;

/// White noise in [-1, 1) from a 32-bit xorshift; a given seed always yields the same run.
class NoiseGen {
 public:
  explicit NoiseGen(std::uint32_t seed = 0x12345678u) { reseed(seed); }
  void reseed(std::uint32_t seed) { state_ = seed ? seed : 0x12345678u; }
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
  }

 private:
  std::uint32_t state_;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// A phase-accumulating oscillator. Frequency may change every sample (sweeps,
/// vibrato) without clicks. Noise holds each random value for half a period, so a
/// higher frequency gives brighter noise; at or above half the sample rate it is white.
class Oscillator {
 public:
  explicit Oscillator(Wave wave = Wave::Sine, float duty = 0.5f, std::uint32_t seed = 1);
  /// The next sample at `frequency` Hz.
  float next(double frequency, int sampleRate = kSampleRate);
  /// Back to phase 0 and the first noise value.
  void reset();

  Wave wave;
  /// Square: share of the period spent high, 0.01 … 0.99.
  float duty;

 private:
  double phase_ = 0.0;  // 0 … 1
  std::uint32_t seed_;
  NoiseGen noise_;
  float held_ = 0.0f;
  bool secondHalf_ = false;
};

/// Attack, decay, sustain, release. Times in seconds, sustain a level 0 … 1.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.02f;
  /// Level `t` seconds after note-on of a note held for `held` seconds; the release
  /// starts at `held` from whatever level was reached, and ends at held + release.
  float level(double t, double held) const;
};

/// One-pole low-pass (6 dB per octave). A cutoff of 0 or less passes everything.
class LowPass {
 public:
  explicit LowPass(float cutoffHz = 0.0f, int sampleRate = kSampleRate) { setCutoff(cutoffHz, sampleRate); }
  void setCutoff(float cutoffHz, int sampleRate = kSampleRate);
  float process(float x);
  void reset() { y_ = 0.0f; }

 private:
  float a_ = 1.0f;
  float y_ = 0.0f;
};

/// One-pole high-pass (6 dB per octave). A cutoff of 0 or less passes everything.
class HighPass {
 public:
  explicit HighPass(float cutoffHz = 0.0f, int sampleRate = kSampleRate) { setCutoff(cutoffHz, sampleRate); }
  void setCutoff(float cutoffHz, int sampleRate = kSampleRate);
  float process(float x);
  void reset() { x1_ = 0.0f, y_ = 0.0f; }

 private:
  float a_ = 1.0f;
  bool bypass_ = true;
  float x1_ = 0.0f;
  float y_ = 0.0f;
};

/// A recipe for one voice: what a note of it sounds like.
struct Instrument {
  Wave wave = Wave::Square;
  float duty = 0.5f;
  Envelope envelope;
  float volume = 0.5f;
  /// Pitch sweep: the pitch glides by this many semitones (negative: down) over
  /// `sweepTime` seconds from note-on, then holds. sweepTime 0: over the held time.
  float sweepSemitones = 0.0f;
  float sweepTime = 0.0f;
  /// Vibrato: rate in Hz and depth in semitones (0: none), starting `vibratoDelay` s in.
  float vibratoRate = 0.0f;
  float vibratoDepth = 0.0f;
  float vibratoDelay = 0.0f;
  /// Filter cutoffs in Hz; 0 leaves the filter out.
  float lowPass = 0.0f;
  float highPass = 0.0f;
  /// Seed of the noise wave.
  std::uint32_t seed = 1;
};

/// Samples renderNote makes for a note held `held` seconds, release tail included.
std::size_t noteLength(const Instrument& instrument, double held, int sampleRate = kSampleRate);
/// Renders one note of `frequency` Hz held for `held` seconds, release tail included.
std::vector<float> renderNote(const Instrument& instrument, double frequency, double held,
                              int sampleRate = kSampleRate);

/// Adds `src` × `gain` into `dst` from sample `offset`, growing `dst` as needed.
void mixInto(std::vector<float>& dst, const std::vector<float>& src, std::size_t offset = 0, float gain = 1.0f);
/// Scales `buffer` so that its peak is `peak` (a silent buffer stays silent).
void normalize(std::vector<float>& buffer, float peak = 0.9f);
/// Limits every sample to [-1, 1].
void clip(std::vector<float>& buffer);
/// Linear fade-in and fade-out over the given seconds (declicks a cut buffer).
void fade(std::vector<float>& buffer, double fadeIn, double fadeOut, int sampleRate = kSampleRate);

/// A mono clip of one note (sound effects).
ClipRef toneClip(std::string name, const Instrument& instrument, double frequency, double held,
                 int sampleRate = kSampleRate);
/// A mono clip of a finished buffer.
ClipRef bufferClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);

/// Frequency of MIDI note `midi` in equal temperament, A4 = 69 = 440 Hz.
double noteFrequency(double midi);
/// MIDI number of a note name: letter A–G, optional '#' or 'b', octave (-1 … 9), so
/// "C4" = 60, "F#3" = 54, "Bb2" = 46. -1 when the name is not a note.
int noteNumber(std::string_view name);

// --- step sequencer ---

/// One note of a pattern: starts at `step`, lasts `length` steps.
struct Note {
  int step = 0;
  int length = 1;
  int midi = 60;
  float velocity = 1.0f;
};

struct Pattern {
  int steps = 16;
  std::vector<Note> notes;

  /// One whitespace-separated token per step: a note name ("C4", "F#3", "Eb5")
  /// starts a note, "-" holds the previous note one step longer, "." is a rest and
  /// "x" (or "X", accented) hits `hitMidi` (drums). A token may end in "!" for
  /// an accent (velocity 1) — other notes get velocity 0.8. Unknown tokens are rests.
  static Pattern parse(std::string_view text, int hitMidi = 60);
};

/// A voice of the song: an instrument and the patterns it plays one after another,
/// repeated from the start of the song to its end.
struct Track {
  Instrument instrument;
  std::vector<Pattern> patterns;
  float gain = 1.0f;
};

struct Song {
  std::string name;
  float bpm = 120.0f;
  int stepsPerBeat = 4;
  /// Length in steps; 0: the longest track's pattern run.
  int steps = 0;
  /// The loop: steps [loopStart, loopEnd); loopEnd -1 means the end of the song.
  int loopStart = 0;
  int loopEnd = -1;
  std::vector<Track> tracks;
  /// Peak level of the rendered clip (the mix is normalised to it); 0 leaves the mix as is.
  float peak = 0.8f;

  double stepSeconds() const { return 60.0 / (static_cast<double>(bpm) * stepsPerBeat); }
  int lengthSteps() const;
};

/// The loop of `song` as a clip that repeats seamlessly: notes ringing past the
/// loop end wrap round to its start, exactly as they would on the next pass.
ClipRef renderLoop(const Song& song, int sampleRate = kSampleRate);
/// The same loop as a deferred clip: its length is known at once, the samples are
/// rendered on first read (see ClipSamples).
ClipRef deferLoop(Song song, int sampleRate = kSampleRate);
/// The song once from step 0 to its end, with the last notes' tails.
ClipRef renderSong(const Song& song, int sampleRate = kSampleRate);

}  // namespace engine::synth
