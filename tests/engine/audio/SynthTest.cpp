// The synthesiser: pitch is right, recipes are deterministic, filters filter,
// and sequenced music loops wrap without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/Synth.h"

namespace {

namespace synth = engine::synth;
using synth::Wave;

// Frequency from the count of upward zero crossings over the whole buffer.
double measuredFrequency(const std::vector<float>& s, int rate) {
  // A wave that starts at zero gives no crossing at its first sample, so the count can be one
  // short. At 110 Hz over one second that reads 109, still inside the 1% the tests allow.
  int ups = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++ups;
  // Crossings divided by the buffer's length in seconds. An empty buffer gives 0/0, a NaN that
  // fails a near comparison.
  return ups * static_cast<double>(rate) / static_cast<double>(s.size());
}

// Measures from index from onward, so a caller can leave out a filter's settling time. It must be
// below the size, or the mean divides by zero or by a wrapped unsigned count.
double rms(const std::vector<float>& s, std::size_t from = 0) {
  double sum = 0.0;
  for (std::size_t i = from; i < s.size(); ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(s.size() - from));
}

// No attack, decay or release and full sustain: the envelope stays at 1 while the note is held, so
// the tests measure the bare oscillator. A test then sets only the fields it is about.
synth::Instrument plain(Wave wave) {
  synth::Instrument in;
  in.wave = wave;
  in.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
  in.volume = 1.0f;
  return in;
}

TEST(SynthTest, ToneMeasuresItsFrequencyByZeroCrossings) {
  struct Case {
    Wave wave;
    double hz;
  };
  const Case cases[] = {{Wave::Sine, 440.0}, {Wave::Square, 440.0}, {Wave::Triangle, 440.0},
                        {Wave::Saw, 440.0},  {Wave::Sine, 110.0},   {Wave::Square, 1000.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.wave));
    SCOPED_TRACE(c.hz);
    auto clip = synth::toneClip("tone", plain(c.wave), c.hz, 1.0);
    EXPECT_NEAR(clip->length(), 1.0f, 1e-4f);
    EXPECT_NEAR(measuredFrequency(clip->samples, clip->sampleRate), c.hz, c.hz * 0.01);
  }
}

TEST(SynthTest, NoteNamesAndFrequencies) {
  EXPECT_DOUBLE_EQ(synth::noteFrequency(69), 440.0);
  // Equal temperament: nine semitones below A4 is 440 * 2^(-9/12) = 261.6256 Hz.
  EXPECT_NEAR(synth::noteFrequency(60), 261.6256, 1e-3);
  struct Case {
    const char* name;
    int midi;
  };
  // An octave starts at C and C-1 is 0, so F#3 is (3 + 1) * 12 + 6 = 54. The second row must give
  // -1: no such letter, no octave, empty text, a bad octave, and C10, which would be 132 and lies
  // past the MIDI top of 127.
  const Case cases[] = {{"A4", 69}, {"C4", 60}, {"F#3", 54}, {"Bb2", 46}, {"C-1", 0},
                        {"H4", -1}, {"C", -1},  {"C10", -1}, {"", -1},    {"E#x", -1}};
  for (const Case& c : cases) EXPECT_EQ(synth::noteNumber(c.name), c.midi) << c.name;
}

TEST(SynthTest, SameRecipeSameSamplesAndNoiseFollowsItsSeed) {
  // Vibrato, sweep and low-pass are all switched on so that the repeat check covers their state as
  // well as the noise generator's.
  synth::Instrument noisy = plain(Wave::Noise);
  noisy.vibratoRate = 6.0f;
  noisy.vibratoDepth = 0.5f;
  noisy.sweepSemitones = -12.0f;
  noisy.lowPass = 3000.0f;
  const auto a = synth::renderNote(noisy, 8000.0, 0.2);
  // Compared sample by sample without tolerance: a render may not carry any state over from the
  // one before.
  EXPECT_EQ(a, synth::renderNote(noisy, 8000.0, 0.2));
  noisy.seed = 2;
  EXPECT_NE(a, synth::renderNote(noisy, 8000.0, 0.2));
  // White noise: bounded, zero mean, not silent.
  const auto white = synth::renderNote(plain(Wave::Noise), 44100.0, 1.0);
  double mean = 0.0;
  for (float s : white) {
    // ASSERT ends the test at the first bad sample instead of reporting up to a second's worth of
    // them.
    ASSERT_GE(s, -1.0f);
    ASSERT_LT(s, 1.0f);
    mean += s;
  }
  EXPECT_NEAR(mean / double(white.size()), 0.0, 0.02);
  // Values spread evenly over -1 to 1 have a variance of 1/3, hence this root mean square of about
  // 0.577.
  EXPECT_NEAR(rms(white), 1.0 / std::sqrt(3.0), 0.02);
}

TEST(SynthTest, EnvelopeStages) {
  const synth::Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
  struct Case {
    double t, held;
    float level;
  };
  // At 0.15 the decay from 1 to 0.5 is half done: 0.75. At 1.1 with the key held for 1.0, half of
  // the 0.2 release has passed: 0.25. In the last case 0.05 of the release has passed, a quarter
  // of it: 0.5 * 0.75 = 0.375.
  const Case cases[] = {
      {-0.1, 1.0, 0.0f}, {0.0, 1.0, 0.0f},  {0.05, 1.0, 0.5f},  {0.1, 1.0, 1.0f}, {0.15, 1.0, 0.75f},
      {0.5, 1.0, 0.5f},  {1.1, 1.0, 0.25f}, {1.2, 1.0, 0.0f},   {2.0, 1.0, 0.0f},
      {0.1, 0.05, 0.375f},  // released during the attack: from the level reached (0.5)
  };
  for (const Case& c : cases) EXPECT_NEAR(env.level(c.t, c.held), c.level, 1e-5f) << c.t << " held " << c.held;
}

TEST(SynthTest, PitchSweepEndsAtItsTarget) {
  synth::Instrument in = plain(Wave::Sine);
  in.sweepSemitones = -12.0f;
  in.sweepTime = 0.5f;
  const auto s = synth::renderNote(in, 880.0, 1.5);
  // Skips a full second although the sweep takes half of one. The half second left holds about 220
  // cycles, so one missed crossing costs 2 Hz, within the 4.4 allowed.
  const std::vector<float> tail(s.begin() + 44100, s.end());  // after the sweep: one octave down
  EXPECT_NEAR(measuredFrequency(tail, 44100), 440.0, 4.4);
}

TEST(SynthTest, OnePoleFiltersPassTheirBandAndCutTheOther) {
  // The first argument is the low-pass cutoff and the second the high-pass cutoff, both in Hz; the
  // tests pass 0 for the filter they leave out.
  auto through = [](float lowCut, float highCut, double hz) {
    synth::Instrument in = plain(Wave::Sine);
    in.lowPass = lowCut;
    in.highPass = highCut;
    // The first 4410 samples are skipped while the filter settles. A full-scale sine has an rms of
    // 1/sqrt(2), so the factor makes an untouched tone read 1.
    return rms(synth::renderNote(in, hz, 0.5), 4410) * std::sqrt(2.0);  // gain vs the raw sine
  };
  EXPECT_GT(through(500.0f, 0.0f, 50.0), 0.95);
  // One pole falls off slowly: 16 times above the cutoff the gain is still about 1/16, or 0.06, so
  // the limit can't be much tighter.
  EXPECT_LT(through(500.0f, 0.0f, 8000.0), 0.1);
  EXPECT_GT(through(0.0f, 2000.0f, 10000.0), 0.85);
  EXPECT_LT(through(0.0f, 2000.0f, 100.0), 0.1);
  // A DC offset dies out behind a high-pass.
  synth::HighPass hp(20.0f);
  float y = 0.0f;
  for (int i = 0; i < 44100; ++i) y = hp.process(0.5f);
  EXPECT_LT(std::abs(y), 1e-3f);
}

TEST(SynthTest, MixingAddsAtAnOffsetAndNormalizeSetsThePeak) {
  std::vector<float> dst{0.1f, 0.1f};
  // Offset 1 and gain 0.5: index 1 becomes 0.1 + 0.5 = 0.6, and the two samples past the end make
  // the buffer grow to four.
  synth::mixInto(dst, {1.0f, 1.0f, 1.0f}, 1, 0.5f);
  EXPECT_EQ(dst, (std::vector<float>{0.1f, 0.6f, 0.5f, 0.5f}));
  synth::normalize(dst, 0.9f);
  EXPECT_FLOAT_EQ(*std::max_element(dst.begin(), dst.end()), 0.9f);
  std::vector<float> silent(4, 0.0f);
  // A silent buffer has a peak of 0, so there is nothing to scale by; it must come back unchanged,
  // not as NaN.
  synth::normalize(silent);
  EXPECT_EQ(silent, std::vector<float>(4, 0.0f));
}

TEST(SynthTest, PatternParsing) {
  // Step by step: C4 held over 0 to 2, rest at 3, E4 at 4, x at 5, rest at 6, Zz at 7, X at 8. The
  // double space adds no step, and the unreadable Zz makes no note but still takes its step, so
  // later notes stay in time. The 36 is the note that x and X play.
  const auto p = synth::Pattern::parse("C4 - - .  E4! x . Zz X", 36);
  EXPECT_EQ(p.steps, 9);
  ASSERT_EQ(p.notes.size(), 4u);
  EXPECT_EQ(p.notes[0].midi, 60);
  EXPECT_EQ(p.notes[0].length, 3);
  EXPECT_EQ(p.notes[1].step, 4);
  // An exclamation mark or a capital X accents a note to 1.0; a plain x has 0.8.
  EXPECT_FLOAT_EQ(p.notes[1].velocity, 1.0f);
  EXPECT_EQ(p.notes[2].midi, 36);
  EXPECT_FLOAT_EQ(p.notes[2].velocity, 0.8f);
  EXPECT_EQ(p.notes[3].step, 8);
  EXPECT_FLOAT_EQ(p.notes[3].velocity, 1.0f);
}

// A loop whose last notes ring past its end, so the wrap has real work to do.
synth::Song ringingSong() {
  synth::Song song;
  song.name = "loop";
  song.bpm = 150.0f;
  song.peak = 0.0f;  // raw mix, comparable across renders
  synth::Track lead;
  lead.instrument.wave = Wave::Triangle;
  // The 0.4 s release is what carries the C5 on the last step past the loop's end.
  lead.instrument.envelope = {0.01f, 0.05f, 0.6f, 0.4f};
  lead.instrument.vibratoRate = 5.0f;
  lead.instrument.vibratoDepth = 0.2f;
  lead.patterns = {synth::Pattern::parse("C4 - E4 . G4 - - - A4 . G4 . E4 - - C5")};
  synth::Track bass;
  bass.instrument.wave = Wave::Square;
  bass.instrument.duty = 0.25f;
  bass.instrument.lowPass = 1200.0f;
  bass.instrument.envelope.release = 0.3f;
  bass.patterns = {synth::Pattern::parse("C2 - - - G1 - - -"), synth::Pattern::parse("A1 - - - F1 - - -")};
  synth::Track drums;
  drums.instrument = plain(Wave::Noise);
  // With zero sustain a hit dies away after its decay, however long the step is.
  drums.instrument.envelope = {0.001f, 0.08f, 0.0f, 0.05f};
  drums.instrument.highPass = 2000.0f;
  drums.patterns = {synth::Pattern::parse("x . x . X . x x")};
  song.tracks = {lead, bass, drums};
  return song;
}

TEST(SynthTest, SequencerLoopWrapsSeamlessly) {
  const synth::Song song = ringingSong();
  EXPECT_EQ(song.lengthSteps(), 16);
  const auto loop = synth::renderLoop(song);
  const std::vector<float>& x = loop->samples;
  const std::size_t n = x.size();
  // The loop's length comes from the steps alone; ringing tails don't lengthen it. The index
  // arithmetic below relies on n being one exact pass.
  ASSERT_EQ(n, static_cast<std::size_t>(std::llround(16 * song.stepSeconds() * 44100)));

  // Played on repeat, the loop is exactly the second pass of the song played twice, which
  // carries the tails of the first pass; the first pass alone lacks them.
  synth::Song twice = song;
  // Setting steps overrides the length taken from the patterns: 32 steps are two passes of 16.
  twice.steps = 32;
  const auto full = synth::renderSong(twice);
  ASSERT_GE(full->samples.size(), 2 * n);
  float worst = 0.0f;
  float tails = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    worst = std::max(worst, std::abs(x[i] - full->samples[n + i]));
    tails = std::max(tails, std::abs(x[i] - full->samples[i]));
  }
  // Proves that the tails are audible; without them the next check would pass even if the wrap did
  // nothing.
  EXPECT_GT(tails, 0.05f);
  EXPECT_LT(worst, 1e-5f);

  // No click at the seam: the step from the last sample to the first is no larger than
  // the steps inside the loop.
  float largestStep = 0.0f;
  for (std::size_t i = 1; i < n; ++i) largestStep = std::max(largestStep, std::abs(x[i] - x[i - 1]));
  EXPECT_LE(std::abs(x[0] - x[n - 1]), largestStep);
  // A silent loop would pass the seam check with 0 <= 0.
  EXPECT_GT(rms(x), 0.05);
}

TEST(SynthTest, LoopPointsSelectTheLoopedSteps) {
  synth::Song song = ringingSong();
  song.loopStart = 4;
  song.loopEnd = 12;
  song.peak = 0.5f;
  const auto loop = synth::renderLoop(song);
  // The end step is exclusive: 4 to 12 is 8 steps.
  EXPECT_EQ(loop->frames(), static_cast<std::size_t>(std::llround(8 * song.stepSeconds() * 44100)));
  float peak = 0.0f;
  for (float s : loop->samples) peak = std::max(peak, std::abs(s));
  EXPECT_FLOAT_EQ(peak, 0.5f);
}

TEST(SynthTest, WriteWavWritesPcmAndReportsBadPaths) {
  const auto clip = synth::toneClip("beep", plain(Wave::Sine), 440.0, 0.1);
  const auto path = std::filesystem::temp_directory_path() / "torva_synth_test.wav";
  ASSERT_TRUE(engine::writeWav(*clip, path.string()));
  // A 44-byte header, then two bytes for each frame of this one-channel clip.
  EXPECT_EQ(std::filesystem::file_size(path), 44u + clip->frames() * 2);
  std::ifstream in(path, std::ios::binary);
  char head[4];
  in.read(head, 4);
  // The length is passed because head has no terminating zero.
  EXPECT_EQ(std::string(head, 4), "RIFF");
  std::filesystem::remove(path);

  // A folder that doesn't exist must give false, not an exception.
  EXPECT_FALSE(engine::writeWav(*clip, "/nonexistent-dir/x.wav"));
}

}  // namespace
