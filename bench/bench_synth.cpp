// How long the synthesiser takes to make clips: a few seconds of a sound effect
// and of a four-voice music loop should each render in well under 10 ms (release).

#include <benchmark/benchmark.h>

#include "engine/audio/Synth.h"

namespace {

namespace synth = engine::synth;

// Builds the four-voice song that BM_MusicLoop renders. The patterns differ in length (32 steps
// for lead and pad, 16 for bass, 8 for drums), and each length divides the song's 64 steps evenly,
// so a changed pattern should keep that fit.
synth::Song musicLoop() {
  synth::Song song;
  song.name = "bench-loop";
  song.bpm = 128.0f;
  synth::Track lead;
  lead.instrument.wave = synth::Wave::Square;
  lead.instrument.duty = 0.25f;
  lead.instrument.vibratoRate = 5.5f;
  lead.instrument.vibratoDepth = 0.15f;
  lead.instrument.envelope = {0.01f, 0.08f, 0.6f, 0.15f};
  lead.patterns = {synth::Pattern::parse("E5 - D5 . C5 - D5 . E5 E5 E5 - . . . .  D5 D5 D5 - E5 G5 G5 - . . . . . . . .")};
  synth::Track bass;
  bass.instrument.wave = synth::Wave::Triangle;
  bass.instrument.envelope = {0.005f, 0.1f, 0.8f, 0.1f};
  bass.patterns = {synth::Pattern::parse("C2 - - - G1 - - - A1 - - - F1 - - -")};
  synth::Track pad;
  pad.instrument.wave = synth::Wave::Saw;
  pad.instrument.lowPass = 900.0f;
  pad.instrument.envelope = {0.2f, 0.3f, 0.5f, 0.5f};
  pad.patterns = {synth::Pattern::parse("C4 - - - - - - - - - - - - - - - A3 - - - - - - - - - - - - - - -")};
  synth::Track drums;
  drums.instrument.wave = synth::Wave::Noise;
  drums.instrument.highPass = 3000.0f;
  drums.instrument.envelope = {0.001f, 0.06f, 0.0f, 0.04f};
  drums.patterns = {synth::Pattern::parse("X . x . x . x x")};
  song.tracks = {lead, bass, pad, drums};
  // At 128 bpm a beat lasts 60 / 128 = 0.469 s; with four steps to a beat, 64 steps are 16 beats,
  // or 7.5 s. The label in BM_MusicLoop repeats these figures by hand.
  song.steps = 64;  // 7.5 s at 128 bpm
  return song;
}

void BM_MusicLoop(benchmark::State& state) {
  // Built once outside the timed loop, so parsing the patterns does not count towards the render
  // time.
  const synth::Song song = musicLoop();
  for (auto _ : state) benchmark::DoNotOptimize(synth::renderLoop(song));
  state.SetLabel("64 steps, 4 voices, 7.5 s");
}
BENCHMARK(BM_MusicLoop)->Unit(benchmark::kMillisecond);

void BM_SweptEffect(benchmark::State& state) {
  synth::Instrument in;
  in.wave = synth::Wave::Square;
  // 24 semitones down is two octaves, a quarter of the frequency: from 880 Hz to 220 Hz.
  in.sweepSemitones = -24.0f;
  in.vibratoRate = 8.0f;
  in.vibratoDepth = 0.3f;
  in.lowPass = 4000.0f;
  in.highPass = 80.0f;
  for (auto _ : state) benchmark::DoNotOptimize(synth::toneClip("fx", in, 880.0, 3.0));
  state.SetLabel("3 s, sweep + vibrato + both filters");
}
BENCHMARK(BM_SweptEffect)->Unit(benchmark::kMillisecond);

void BM_NoiseBurst(benchmark::State& state) {
  synth::Instrument in;
  in.wave = synth::Wave::Noise;
  in.lowPass = 1500.0f;
  in.envelope = {0.002f, 0.5f, 0.2f, 1.0f};
  // The 3 s in the label are the 2.0 s given here plus the envelope's last value, 1.0 s.
  for (auto _ : state) benchmark::DoNotOptimize(synth::toneClip("boom", in, 6000.0, 2.0));
  state.SetLabel("3 s explosion");
}
BENCHMARK(BM_NoiseBurst)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
