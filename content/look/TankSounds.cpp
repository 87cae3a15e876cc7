// The tank arena's clips, synthesised on first use.

#include "content/look/TankSounds.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/look/ClipRecipe.h"
#include "engine/audio/Synth.h"

namespace content::look {

namespace {

using detail::at;
using detail::ClipBuffer;
using detail::Made;
using detail::voice;
using engine::synth::Instrument;
using engine::synth::kSampleRate;
using engine::synth::Wave;
namespace synth = engine::synth;

double note(double midi) { return synth::noteFrequency(midi); }

/// One second of engine: a saw at `hz` (a whole number, so the loop closes on a full
/// period) pulsing `chugs` times a second, with filtered noise for the exhaust. The noise
/// is cross-faded over the seam so the loop has no click.
Made engineLoop(ClipBuffer& out, const char* name, double hz, double chugs, float noiseLevel, float cutoff) {
  const Made made{name, 0.8f, false};
  const size_t n = at(1.0);
  out.padTo(n);
  if (out.dry()) return made;
  std::vector<float>& b = out.samples;
  synth::LowPass body(cutoff);
  synth::LowPass hiss(cutoff * 2.0f);
  synth::NoiseGen noise(0x7a2cu);
  std::vector<float> exhaust(n + at(0.05));
  for (float& x : exhaust) x = hiss.process(noise.next());
  // Two passes of the saw's filter so that its state at the seam is the steady one.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t k = 0; k < n; ++k) {
      const double t = static_cast<double>(k) / kSampleRate;
      const double phase = std::fmod(t * hz, 1.0);
      const float saw = static_cast<float>(2.0 * phase - 1.0);
      const float pulse = static_cast<float>(0.7 + 0.3 * std::sin(2.0 * std::numbers::pi * chugs * t));
      const float v = body.process(saw) * pulse;
      if (pass == 1) b[k] = v;
    }
  const size_t seam = at(0.05);
  for (size_t k = 0; k < n; ++k) {
    float e = exhaust[k];
    if (k < seam) {  // blend in the tail that follows the loop's end
      const float w = static_cast<float>(k) / static_cast<float>(seam);
      e = e * w + exhaust[n + k] * (1.0f - w);
    }
    b[k] += e * noiseLevel;
  }
  return made;
}

Made engineIdle(ClipBuffer& b) { return engineLoop(b, "EngineIdle", 42.0, 6.0, 0.25f, 260.0f); }
Made engineDriving(ClipBuffer& b) { return engineLoop(b, "EngineDriving", 63.0, 12.0, 0.55f, 520.0f); }

Made charging(ClipBuffer& b) {
  Instrument whine = voice(Wave::Square, {0.02f, 0.0f, 1.0f, 0.08f}, 0.35f, 0.3f);
  whine.sweepSemitones = 19.0f;
  whine.sweepTime = 0.75f;
  whine.lowPass = 1800.0f;
  b.add(whine, note(52), 0.8);
  Instrument hum = voice(Wave::Sine, {0.02f, 0.0f, 1.0f, 0.08f}, 0.5f);
  hum.sweepSemitones = 12.0f;
  hum.sweepTime = 0.75f;
  b.add(hum, note(40), 0.8);
  return {"ShotCharging", 0.6f, false};
}

Made firing(ClipBuffer& b) {
  Instrument crack = voice(Wave::Noise, {0.0005f, 0.12f, 0.0f, 0.05f}, 1.0f);
  crack.lowPass = 5000.0f;
  b.add(crack, note(120), 0.12);
  Instrument thump = voice(Wave::Sine, {0.001f, 0.3f, 0.0f, 0.05f}, 1.0f);
  thump.sweepSemitones = -18.0f;
  thump.sweepTime = 0.25f;
  b.add(thump, note(45), 0.3);
  return {"ShotFiring", 0.85f, false};
}

Made shellExplosion(ClipBuffer& b) {
  Instrument blast = voice(Wave::Noise, {0.001f, 0.55f, 0.0f, 0.1f}, 1.0f);
  blast.lowPass = 1800.0f;
  blast.sweepSemitones = -30.0f;
  blast.sweepTime = 0.55f;
  b.add(blast, note(118), 0.55);
  Instrument boom = voice(Wave::Sine, {0.001f, 0.4f, 0.0f, 0.08f}, 1.0f);
  boom.sweepSemitones = -14.0f;
  boom.sweepTime = 0.35f;
  b.add(boom, note(50), 0.4);
  return {"ShellExplosion", 0.85f, false};
}

Made tankExplosion(ClipBuffer& b) {
  Instrument blast = voice(Wave::Noise, {0.002f, 1.3f, 0.0f, 0.2f}, 1.0f);
  blast.lowPass = 1200.0f;
  blast.sweepSemitones = -36.0f;
  blast.sweepTime = 1.3f;
  b.add(blast, note(116), 1.3);
  Instrument boom = voice(Wave::Sine, {0.002f, 0.9f, 0.0f, 0.2f}, 1.0f);
  boom.sweepSemitones = -20.0f;
  boom.sweepTime = 0.8f;
  b.add(boom, note(42), 0.9);
  // Debris rattling down (the same fall in a dry run, so the length is the rendered one).
  Instrument rattle = voice(Wave::Noise, {0.0005f, 0.03f, 0.0f, 0.02f}, 0.5f);
  rattle.highPass = 2500.0f;
  synth::NoiseGen when(0xd3b7u);
  for (int k = 0; k < 14; ++k) {
    const double t = 0.35 + 0.9 * (0.5 + 0.5 * when.next());
    b.add(rattle, note(110), 0.03, at(t), 0.3f + 0.3f * static_cast<float>(0.5 + 0.5 * when.next()));
  }
  return {"TankExplosion", 0.9f, false};
}

}  // namespace

// Each clip is made once per run and shared; its samples are rendered when first heard.
engine::ClipRef tankEngineIdleClip() {
  static const engine::ClipRef clip = detail::deferred(&engineIdle);
  return clip;
}

engine::ClipRef tankEngineDrivingClip() {
  static const engine::ClipRef clip = detail::deferred(&engineDriving);
  return clip;
}

engine::ClipRef tankChargingClip() {
  static const engine::ClipRef clip = detail::deferred(&charging);
  return clip;
}

engine::ClipRef tankFiringClip() {
  static const engine::ClipRef clip = detail::deferred(&firing);
  return clip;
}

engine::ClipRef shellExplosionClip() {
  static const engine::ClipRef clip = detail::deferred(&shellExplosion);
  return clip;
}

engine::ClipRef tankExplosionClip() {
  static const engine::ClipRef clip = detail::deferred(&tankExplosion);
  return clip;
}

}  // namespace content::look
