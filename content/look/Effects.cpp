// The sound effects of the board and the firework layers: short, clear, synthesised.

#include <algorithm>
#include <vector>

#include "content/look/ClipRecipe.h"
#include "content/look/Sounds.h"
#include "engine/audio/Synth.h"

namespace content::look::detail {

namespace {

using engine::synth::Envelope;
using engine::synth::Instrument;
using engine::synth::kSampleRate;
using engine::synth::Wave;
namespace synth = engine::synth;

using Buffer = ClipBuffer;

/// Adds one note of `midi` held `held` s at `start` s.
void note(Buffer& out, const Instrument& i, double midi, double held, double start, float gain = 1.0f) {
  out.add(i, synth::noteFrequency(midi), held, at(start), gain);
}

/// Pads the buffer with silence to `seconds` (a clip's length is part of its timing).
void padTo(Buffer& out, double seconds) { out.padTo(at(seconds)); }

Made finish(const char* name, float peak = 0.85f) { return {name, peak}; }

// An information panel slides in: a quick rising three-note chime.
Made infoAppear(Buffer& b) {
  const Instrument chime = voice(Wave::Triangle, {0.002f, 0.18f, 0.25f, 0.12f}, 0.8f);
  const double notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int k = 0; k < 4; ++k) note(b, chime, notes[k], 0.06, 0.05 * k, k == 3 ? 1.0f : 0.7f);
  return finish("GameInfoApear");
}

// A panel goes away: a soft falling swoosh.
Made infoDisappear(Buffer& b) {
  Instrument sweep = voice(Wave::Sine, {0.005f, 0.2f, 0.0f, 0.04f}, 0.8f);
  sweep.sweepSemitones = -14.0f;
  sweep.sweepTime = 0.2f;
  note(b, sweep, 79, 0.2, 0.0);
  Instrument air = voice(Wave::Noise, {0.01f, 0.15f, 0.0f, 0.03f}, 0.25f);
  air.lowPass = 3000.0f;
  air.highPass = 500.0f;
  note(b, air, 120, 0.15, 0.0);
  return finish("GameInfoDisapear", 0.7f);
}

// Play begins: a bright rising arpeggio that lands on a held chord.
Made gameStart(Buffer& b) {
  const Instrument lead = voice(Wave::Square, {0.003f, 0.1f, 0.6f, 0.25f}, 0.5f, 0.25f);
  const double run[] = {67, 72, 76, 79};  // G4 C5 E5 G5
  for (int k = 0; k < 4; ++k) note(b, lead, run[k], 0.05, 0.06 * k, 0.7f);
  Instrument held = lead;
  held.vibratoRate = 6.0f;
  held.vibratoDepth = 0.15f;
  held.vibratoDelay = 0.1f;
  for (double m : {84.0, 76.0, 79.0}) note(b, held, m, 0.4, 0.24, m == 84.0 ? 1.0f : 0.5f);
  Instrument kick = voice(Wave::Sine, {0.001f, 0.2f, 0.0f, 0.03f}, 1.0f);
  kick.sweepSemitones = -24.0f;
  kick.sweepTime = 0.08f;
  note(b, kick, 50, 0.2, 0.24, 0.8f);
  return finish("GameStart");
}

// The wheel moves one step: a short wooden tick.
Made wheelStep(Buffer& b) {
  Instrument tick = voice(Wave::Square, {0.0005f, 0.025f, 0.0f, 0.01f}, 0.7f, 0.3f);
  tick.lowPass = 4000.0f;
  note(b, tick, 86, 0.025, 0.0);  // D6
  return finish("SpinningWheel", 0.6f);
}

// The wheel stops: a clear two-tone ding.
Made wheelStop(Buffer& b) {
  const Instrument ding = voice(Wave::Triangle, {0.001f, 0.6f, 0.0f, 0.1f}, 0.9f);
  note(b, ding, 81, 0.6, 0.0);          // A5
  note(b, ding, 88, 0.6, 0.0, 0.5f);    // E6
  note(b, ding, 93, 0.5, 0.08, 0.35f);  // A6
  return finish("SpinningWheelStop");
}

// A ball-arena player is hurt: a short buzzing drop.
Made hurt(Buffer& b) {
  Instrument buzz = voice(Wave::Square, {0.002f, 0.16f, 0.0f, 0.03f}, 0.6f, 0.5f);
  buzz.sweepSemitones = -10.0f;
  buzz.sweepTime = 0.16f;
  buzz.lowPass = 2500.0f;
  note(b, buzz, 64, 0.16, 0.0);
  return finish("Damage1", 0.75f);
}

// A ball-arena player dies: a sad falling phrase ending in a long slide down.
Made die(Buffer& b) {
  Instrument tone = voice(Wave::Square, {0.004f, 0.1f, 0.55f, 0.08f}, 0.5f, 0.5f);
  tone.lowPass = 2200.0f;  // soft edges: a lament, not a buzzer
  const double phrase[] = {67, 63, 60};  // G4 Eb4 C4
  for (int k = 0; k < 3; ++k) note(b, tone, phrase[k], 0.16, 0.18 * k);
  Instrument slide = tone;
  slide.sweepSemitones = -12.0f;
  slide.sweepTime = 0.55f;
  slide.envelope = {0.004f, 0.0f, 1.0f, 0.15f};
  note(b, slide, 55, 0.55, 0.54);  // G3 sliding to G2
  padTo(b, 1.3);
  return finish("GameOver1", 0.7f);
}

// A hit: a dull thump with a click on top.
Made hit(Buffer& b) {
  Instrument thump = voice(Wave::Sine, {0.001f, 0.12f, 0.0f, 0.02f}, 1.0f);
  thump.sweepSemitones = -12.0f;
  thump.sweepTime = 0.1f;
  note(b, thump, 57, 0.12, 0.0);
  Instrument click = voice(Wave::Noise, {0.0005f, 0.02f, 0.0f, 0.01f}, 0.4f);
  click.highPass = 2000.0f;
  note(b, click, 124, 0.02, 0.0);
  return finish("Hit1", 0.8f);
}

// A bomb is placed: a hollow plonk and a short fizz of the fuse.
Made setBomb(Buffer& b) {
  Instrument plonk = voice(Wave::Sine, {0.001f, 0.14f, 0.0f, 0.03f}, 1.0f);
  plonk.sweepSemitones = -7.0f;
  plonk.sweepTime = 0.1f;
  note(b, plonk, 62, 0.14, 0.0);
  Instrument fizz = voice(Wave::Noise, {0.02f, 0.2f, 0.0f, 0.05f}, 0.25f);
  fizz.highPass = 5000.0f;
  note(b, fizz, 127, 0.22, 0.05);
  return finish("SetBomb2", 0.75f);
}

// A bomb goes off: a noise burst falling into a low rumble, and a deep boom.
Made explosion(Buffer& b) {
  Instrument blast = voice(Wave::Noise, {0.002f, 0.9f, 0.0f, 0.1f}, 0.9f);
  blast.lowPass = 1400.0f;
  blast.sweepSemitones = -36.0f;  // the noise darkens as it dies
  blast.sweepTime = 0.9f;
  note(b, blast, 120, 0.9, 0.0);
  Instrument boom = voice(Wave::Sine, {0.002f, 0.6f, 0.0f, 0.1f}, 1.0f);
  boom.sweepSemitones = -19.0f;
  boom.sweepTime = 0.5f;
  note(b, boom, 45, 0.6, 0.0);  // A2 falling to about 30 Hz
  return finish("ExplosionBomb2", 0.9f);
}

// Fireworks, first layer: a rising whistle, then the burst. Loops every 2.2 s.
Made firework1(Buffer& b) {
  Instrument whistle = voice(Wave::Sine, {0.05f, 0.0f, 1.0f, 0.05f}, 0.35f);
  whistle.sweepSemitones = 19.0f;
  whistle.sweepTime = 0.8f;
  whistle.vibratoRate = 14.0f;
  whistle.vibratoDepth = 0.3f;
  note(b, whistle, 79, 0.8, 0.0);
  Instrument burst = voice(Wave::Noise, {0.001f, 0.7f, 0.0f, 0.1f}, 1.0f);
  burst.lowPass = 2500.0f;
  burst.sweepSemitones = -24.0f;
  burst.sweepTime = 0.7f;
  note(b, burst, 122, 0.7, 0.85);
  padTo(b, 2.2);
  return finish("Firework1");
}

// Fireworks, second layer: the crackle of sparks. Loops every 1.7 s.
Made firework2(Buffer& b) {
  Instrument spark = voice(Wave::Noise, {0.0005f, 0.015f, 0.0f, 0.01f}, 0.8f);
  spark.highPass = 3000.0f;
  synth::NoiseGen when(0x5eed2u);
  for (int k = 0; k < 46; ++k) {
    const double t = 0.3 + 1.2 * (0.5 + 0.5 * when.next());    // sparks between 0.3 and 1.5 s
    const float level = 0.4f + 0.6f * (0.5f + 0.5f * when.next());
    note(b, spark, 118 + 8 * (0.5 + 0.5 * when.next()), 0.015, t, level);
  }
  padTo(b, 1.7);
  return finish("Firework2", 0.7f);
}

// Fireworks, third layer: two far booms. Loops every 3.1 s.
Made firework3(Buffer& b) {
  Instrument far = voice(Wave::Noise, {0.01f, 0.9f, 0.0f, 0.2f}, 0.8f);
  far.lowPass = 500.0f;
  Instrument body = voice(Wave::Sine, {0.01f, 0.7f, 0.0f, 0.2f}, 1.0f);
  body.sweepSemitones = -10.0f;
  body.sweepTime = 0.6f;
  for (double t : {0.2, 1.6}) {
    note(b, far, 110, 0.9, t, t < 1.0 ? 1.0f : 0.7f);
    note(b, body, 40, 0.7, t, t < 1.0 ? 1.0f : 0.7f);
  }
  padTo(b, 3.1);
  return finish("Firework3", 0.75f);
}

// A pick-up is caught: a quick bright upward run.
Made catchRun(Buffer& b) {
  const Instrument blip = voice(Wave::Square, {0.002f, 0.06f, 0.3f, 0.05f}, 0.5f, 0.125f);
  const double run[] = {76, 79, 83, 88};  // E5 G5 B5 E6
  for (int k = 0; k < 4; ++k) note(b, blip, run[k], 0.045, 0.045 * k);
  return finish("catchSE", 0.75f);
}

}  // namespace

engine::ClipRef renderEffect(Cue cue) {
  switch (cue) {
    case Cue::GameInfoDisapear: return deferred(&infoDisappear);
    case Cue::GameOver1: return deferred(&die);
    case Cue::Damage1: return deferred(&hurt);
    case Cue::Hit1: return deferred(&hit);
    case Cue::SetBomb2: return deferred(&setBomb);
    case Cue::ExplosionBomb2: return deferred(&explosion);
    case Cue::GameStart: return deferred(&gameStart);
    case Cue::GameInfoApear: return deferred(&infoAppear);
    case Cue::SpinningWheel: return deferred(&wheelStep);
    case Cue::SpinningWheelStop: return deferred(&wheelStop);
    case Cue::Firework1: return deferred(&firework1);
    case Cue::Firework2: return deferred(&firework2);
    case Cue::Firework3: return deferred(&firework3);
    default: return nullptr;
  }
}

engine::ClipRef renderCatch() { return deferred(&catchRun); }

// Footsteps of a small figure (a bomber): two soft thumps with a scuff per 0.5 s loop.
Made footsteps(Buffer& b) {
  Instrument thump = voice(Wave::Noise, {0.002f, 0.07f, 0.0f, 0.03f}, 0.9f);
  thump.lowPass = 700.0f;
  Instrument scuff = voice(Wave::Noise, {0.004f, 0.05f, 0.0f, 0.02f}, 0.3f);
  scuff.lowPass = 4000.0f;
  scuff.highPass = 1200.0f;
  for (double start : {0.0, 0.25}) {
    note(b, thump, 40, 0.05, start);
    note(b, scuff, 100, 0.04, start + 0.015);
  }
  padTo(b, 0.5);
  b.cutTo(at(0.5));
  return finish("Footsteps", 0.8f);
}

engine::ClipRef renderFootsteps() { return deferred(&footsteps); }

// The flyer arena's sounds.
Made flap(Buffer& b) {
  // A soft whoosh of feathers: filtered noise swelling and falling in 0.12 s.
  Instrument air = voice(Wave::Noise, {0.03f, 0.09f, 0.0f, 0.02f}, 0.7f);
  air.lowPass = 2200.0f;
  air.highPass = 400.0f;
  note(b, air, 112, 0.12, 0.0);
  return finish("Flap", 0.55f);
}

Made deathImpact(Buffer& b) {
  // Knocked out: a cartoon "bonk" bending down, with a little wobble.
  Instrument bonk = voice(Wave::Triangle, {0.002f, 0.3f, 0.0f, 0.05f}, 0.9f);
  bonk.sweepSemitones = -17.0f;
  bonk.sweepTime = 0.3f;
  bonk.vibratoRate = 18.0f;
  bonk.vibratoDepth = 0.6f;
  note(b, bonk, 76, 0.3, 0.0);
  return finish("DeathImpact", 0.8f);
}

Made impact(Buffer& b) {
  // The body against stone: a short dull thud with grit.
  Instrument thud = voice(Wave::Sine, {0.001f, 0.09f, 0.0f, 0.02f}, 1.0f);
  thud.sweepSemitones = -9.0f;
  thud.sweepTime = 0.08f;
  note(b, thud, 45, 0.09, 0.0);
  Instrument grit = voice(Wave::Noise, {0.0005f, 0.05f, 0.0f, 0.02f}, 0.35f);
  grit.lowPass = 3000.0f;
  note(b, grit, 120, 0.05, 0.0);
  return finish("Impact", 0.75f);
}

Made score(Buffer& b) {
  // Through a gap: a bright two-note ping.
  const Instrument ping = voice(Wave::Square, {0.002f, 0.08f, 0.2f, 0.06f}, 0.45f, 0.25f);
  note(b, ping, 84, 0.05, 0.0, 0.7f);  // C6
  note(b, ping, 91, 0.08, 0.055);      // G6
  return finish("Score", 0.6f);
}

engine::ClipRef renderFlyerSound(FlyerSound sound) {
  switch (sound) {
    case FlyerSound::Flap: return deferred(&flap);
    case FlyerSound::DeathImpact: return deferred(&deathImpact);
    case FlyerSound::Impact: return deferred(&impact);
    case FlyerSound::Score: return deferred(&score);
  }
  return nullptr;
}

}  // namespace content::look::detail
