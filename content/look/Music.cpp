// The music of the program: eight little loops of 8 bars, each a melody, a bass line
// and drums (some with a chord arpeggio), rendered by the step sequencer as seamless
// loops. Bars are 16 steps (sixteenth notes); chords are given per half bar.

#include <string>
#include <string_view>
#include <vector>

#include "content/look/Sounds.h"
#include "engine/audio/Synth.h"

namespace content::look::detail {

namespace {

using engine::synth::Envelope;
using engine::synth::Instrument;
using engine::synth::Note;
using engine::synth::Pattern;
using engine::synth::Song;
using engine::synth::Track;
using engine::synth::Wave;

constexpr int kBarSteps = 16;
// One chord lasts this many steps, and follow() reads its figures in the same unit; it has to stay
// half of kBarSteps.
constexpr int kHalfBar = 8;
constexpr int kBars = 8;

// --- instruments ---

Instrument make(Wave wave, float duty, Envelope env, float volume, float lowPass = 0.0f, float highPass = 0.0f) {
  Instrument i;
  i.wave = wave;
  i.duty = duty;
  i.envelope = env;
  i.volume = volume;
  // The filter cutoffs come last and in this order, so an instrument with only a high-pass, such
  // as the hat, must pass 0 for the low-pass first.
  i.lowPass = lowPass;
  i.highPass = highPass;
  return i;
}

// Drums get their pitch from drum(), whose default of 55 is the G3 meant here. The sweep ends at
// 55 - 30 = 25, about 35 Hz, so another hit note moves the thump as well.
Instrument kick() {
  Instrument i = make(Wave::Sine, 0.5f, {0.001f, 0.16f, 0.0f, 0.03f}, 1.0f);
  i.sweepSemitones = -30.0f;  // from G3 down to a low thump
  i.sweepTime = 0.07f;
  return i;
}
// Noise kept between 1200 and 9000 Hz: the high-pass leaves the low end to the kick, the low-pass
// takes off the hiss where the hat sits.
Instrument snare() { return make(Wave::Noise, 0.5f, {0.001f, 0.12f, 0.0f, 0.04f}, 0.55f, 9000.0f, 1200.0f); }
Instrument hat() { return make(Wave::Noise, 0.5f, {0.001f, 0.035f, 0.0f, 0.01f}, 0.28f, 0.0f, 7000.0f); }
Instrument sleighBells() { return make(Wave::Noise, 0.5f, {0.002f, 0.09f, 0.0f, 0.03f}, 0.3f, 0.0f, 6000.0f); }
Instrument lowTom() {
  Instrument i = make(Wave::Sine, 0.5f, {0.001f, 0.22f, 0.0f, 0.04f}, 0.8f);
  // Struck at 45 (A2) in the tank arena, the tom falls to 38, the D of that piece's key.
  i.sweepSemitones = -7.0f;
  i.sweepTime = 0.15f;
  return i;
}

Instrument triangleBass() { return make(Wave::Triangle, 0.5f, {0.004f, 0.06f, 0.8f, 0.04f}, 0.8f); }
Instrument squareBass() { return make(Wave::Square, 0.5f, {0.003f, 0.08f, 0.6f, 0.03f}, 0.45f, 900.0f); }
// The duty sets the colour of the lead: 0.5 is a full, hollow square, while 0.25 and 0.125 are
// ever thinner and more nasal pulses. Each piece picks its own.
Instrument pluckLead(float duty) {
  Instrument i = make(Wave::Square, duty, {0.004f, 0.12f, 0.5f, 0.08f}, 0.4f, 5000.0f);
  i.vibratoRate = 5.5f;
  i.vibratoDepth = 0.12f;
  i.vibratoDelay = 0.18f;
  return i;
}
Instrument brass() {
  Instrument i = make(Wave::Saw, 0.5f, {0.02f, 0.15f, 0.7f, 0.1f}, 0.35f, 2600.0f);
  i.vibratoRate = 5.0f;
  i.vibratoDepth = 0.1f;
  i.vibratoDelay = 0.25f;
  return i;
}
Instrument bell() { return make(Wave::Triangle, 0.5f, {0.002f, 0.45f, 0.15f, 0.25f}, 0.55f); }
Instrument softArp() { return make(Wave::Triangle, 0.5f, {0.003f, 0.1f, 0.3f, 0.05f}, 0.22f); }

// --- patterns ---

/// Melody bars of 16 tokens each, joined into one pattern.
Pattern bars(std::initializer_list<std::string_view> list) {
  std::string text;
  for (std::string_view b : list) {
    text.append(b);
    // Without the space the last token of a bar would run into the first of the next, such as "-"
    // and "C5" into "-C5".
    text.push_back(' ');
  }
  // Nothing here counts the tokens. A bar with one too few or too many shifts every later bar
  // against the chords and drums.
  return Pattern::parse(text);
}

struct Chord {
  std::string root;  // note letter with # or b
  // Only changes the figure tokens "3" and "10"; root, fifth, seventh and octave are the same for
  // both kinds.
  bool minor = false;
};

/// Chord names separated by spaces, one per half bar: "C", "Am", "F#m", "Bb".
std::vector<Chord> chords(std::string_view text) {
  std::vector<Chord> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t j = i;
    while (j < text.size() && text[j] != ' ') ++j;
    // Empty only when spaces end the text, so doubled or trailing spaces add no chord.
    if (j > i) {
      std::string name(text.substr(i, j - i));
      Chord c;
      // "C#m" becomes root "C#" with minor set, while "Bb" keeps its last letter because only an
      // "m" is cut off. The size test keeps a lone "m" from leaving an empty root.
      if (name.size() > 1 && name.back() == 'm') {
        c.minor = true;
        name.pop_back();
      }
      c.root = name;
      out.push_back(c);
    }
    i = j;
  }
  return out;
}

/// A voice that follows the chords: `figure` holds 8 tokens per half bar: "1" root,
/// "3" third, "5" fifth, "7" minor seventh, "8" octave, "10" the third an octave up,
/// "-" hold, "." rest; a trailing "!" accents. `octave` is the octave of the root.
Pattern follow(const std::vector<Chord>& halfBars, std::string_view figure, int octave) {
  std::vector<std::string> tokens;
  for (size_t i = 0; i < figure.size();) {
    while (i < figure.size() && figure[i] == ' ') ++i;
    size_t j = i;
    while (j < figure.size() && figure[j] != ' ') ++j;
    if (j > i) tokens.emplace_back(figure.substr(i, j - i));
    i = j;
  }
  Pattern p;
  // The length comes from the chords, not from the notes, so closing rests count too. 16 chords of
  // 8 steps make 128, the length song() sets; another number of chords would no longer match the
  // melody.
  p.steps = static_cast<int>(halfBars.size()) * kHalfBar;
  // Index of the note a "-" would lengthen, or -1 after a rest and at the start. An index stays
  // valid when the note list grows, where a pointer might not.
  int last = -1;
  for (size_t h = 0; h < halfBars.size(); ++h) {
    const Chord& c = halfBars[h];
    // Root and octave form a note name, so "A" in octave 2 is looked up as "A2", number 45.
    const int root = engine::synth::noteNumber(c.root + std::to_string(octave));
    for (size_t t = 0; t < static_cast<size_t>(kHalfBar); ++t) {
      // A figure of fewer than 8 tokens starts over within the half bar, and tokens past the
      // eighth are not reached. An empty figure gives rests throughout.
      std::string tok = tokens.empty() ? "." : tokens[t % tokens.size()];
      const int step = static_cast<int>(h) * kHalfBar + static_cast<int>(t);
      if (tok == "-") {
        // "1 - 8 -" thus becomes two notes of two steps each. The last note is kept across half
        // bars, so a "-" at the start of a figure goes on holding the old chord's note; after a
        // rest it adds nothing.
        if (last >= 0) ++p.notes[static_cast<size_t>(last)].length;
        continue;
      }
      float velocity = 0.8f;
      if (tok.size() > 1 && tok.back() == '!') {
        velocity = 1.0f;
        tok.pop_back();
      }
      // Semitones above the root; -1 marks a rest, which "." and any unknown token leave in place.
      int offset = -1;
      // For "Am" in octave 2 the third is 45 + 3 = 48 (C3), for "A" it is 45 + 4 = 49 (C#3).
      if (tok == "1") offset = 0;
      else if (tok == "3") offset = c.minor ? 3 : 4;
      else if (tok == "5") offset = 7;
      else if (tok == "7") offset = 10;
      else if (tok == "8") offset = 12;
      else if (tok == "10") offset = c.minor ? 15 : 16;
      // A negative root silences the whole half bar but still takes up its 8 steps, so later
      // chords stay in time.
      if (offset < 0 || root < 0) {
        last = -1;
        continue;
      }
      // Each note starts one step long and grows only through the "-" tokens that follow it.
      p.notes.push_back(Note{step, 1, root + offset, velocity});
      last = static_cast<int>(p.notes.size()) - 1;
    }
  }
  return p;
}

Track track(Instrument instrument, Pattern pattern, float gain) {
  Track t;
  t.instrument = instrument;
  t.patterns.push_back(std::move(pattern));
  t.gain = gain;
  return t;
}

/// A one-bar drum pattern (repeated over the song) on `instrument`.
Track drum(Instrument instrument, std::string_view bar, float gain, int hitMidi = 55) {
  // The bar is 16 steps long and so fits the 128-step song exactly eight times. hitMidi is the
  // note that every hit plays.
  return track(instrument, Pattern::parse(bar, hitMidi), gain);
}

Song song(const char* name, float bpm) {
  Song s;
  s.name = name;
  s.bpm = bpm;
  s.stepsPerBeat = 4;
  // 128 steps, or 32 beats at four steps each. The tempo alone sets the loop's length: 12.8 s at
  // 150 bpm, 20 s at 96.
  s.steps = kBars * kBarSteps;
  s.peak = 0.8f;
  return s;
}

// --- the pieces ---

// Main menu: friendly and open, C major, a singing lead over a bouncing bass.
Song mainMenu() {
  Song s = song("GameMenuMusic", 112.0f);
  // The bass and the arpeggio both read this list, so one edit moves them together. The lead is
  // written out by hand and has to be changed to match, as in bar 7, where it turns from F to G
  // halfway.
  const auto harmony = chords("C C Am Am F F G G C C Am Am F G C C");
  // The lead rests for the last four steps, which leaves a breath before the loop returns to bar
  // 1.
  s.tracks.push_back(track(pluckLead(0.25f),
                           bars({"E5 - - - G5 - E5 - D5 - C5 - D5 - E5 -",
                                 "C5 - - - A4 - - - E5 - D5 - C5 - B4 -",
                                 "A4 - - - C5 - F5 - E5 - D5 - C5 - A4 -",
                                 "B4 - - - D5 - G5 - - - F5 - E5 - D5 -",
                                 "E5 - - - G5 - C6 - - - B5 - A5 - G5 -",
                                 "E5 - - - A5 - - - G5 - E5 - C5 - D5 -",
                                 "C5 - A4 - C5 - F5 - D5 - B4 - D5 - G5 -",
                                 "E5 - - - - - - - C5 - - - . . . ."}),
                           1.0f));
  s.tracks.push_back(track(triangleBass(), follow(harmony, "1 - 8 - 1 - 8 -", 2), 0.9f));
  s.tracks.push_back(track(softArp(), follow(harmony, "1 3 5 8 5 3 5 3", 4), 0.6f));
  s.tracks.push_back(drum(kick(), "X . . . . . . . X . . x . . . .", 0.8f));
  // Steps 4 and 12 are beats 2 and 4, the backbeat most of the pieces share.
  s.tracks.push_back(drum(snare(), ". . . . X . . . . . . . X . . .", 0.6f, 124));
  s.tracks.push_back(drum(hat(), "x . x . x . x . x . x . x . x .", 0.7f, 127));
  return s;
}

// Game wheel and score overview: expectant and bouncy, D minor turning to A major.
Song wheelMenu() {
  Song s = song("GameMenuMusic2", 124.0f);
  // The closing A major pulls back to the D minor of bar 1, so the loop point sounds like a
  // resolution.
  const auto harmony = chords("Dm Dm G G Dm Dm G G Bb Bb C C Am Am A A");
  s.tracks.push_back(track(pluckLead(0.5f),
                           bars({"D5 . F5 . A5 . . F5 . . A5 . C6 . A5 .",
                                 "B5 - - . G5 . D5 . . . B4 . D5 . G5 .",
                                 "A5 . . A5 . . F5 . D5 . . F5 . . A5 .",
                                 "G5 - - - - . B5 . D6 . . B5 . . G5 .",
                                 "F5 . D5 . Bb4 . . D5 . . F5 . Bb5 - - .",
                                 "G5 . E5 . C5 . . E5 . . G5 . C6 - - .",
                                 "A5 . . G5 . . E5 . C5 . E5 . A5 . . .",
                                 "C#6 - - - A5 - - - E5 - - - C#5 - E5 -"}),
                           0.9f));
  // Hits on steps 0, 3 and 6 group the half bar as 3 + 3 + 2 against the even beat. The figure has
  // no third, so the turn from Am to A is heard only through the C# in the lead.
  s.tracks.push_back(track(squareBass(), follow(harmony, "1! . . 1 . . 8 .", 2), 1.0f));
  s.tracks.push_back(drum(kick(), "X . . x . . X . . . x . . . . .", 0.8f));
  s.tracks.push_back(drum(snare(), ". . . . X . . . . . . . X . . .", 0.6f, 124));
  s.tracks.push_back(drum(hat(), "x . x x x . x x x . x x x . x x", 0.6f, 127));
  return s;
}

// Ball arena: driving and bright, A minor, running eighths over a pumping bass.
Song ballArena() {
  Song s = song("GameMusic1", 140.0f);
  const auto harmony = chords("Am Am F F C C G G Am Am F F G G E E");
  s.tracks.push_back(track(pluckLead(0.25f),
                           bars({"A4 . C5 . E5 . A5 - G5 . E5 . C5 . E5 .",
                                 "F5 - - . E5 . C5 . A4 - - . C5 . F5 .",
                                 "G5 . E5 . C5 . E5 . G5 - C6 - B5 . G5 .",
                                 "D5 - - - B4 . D5 . G5 - - - F5 - D5 -",
                                 "A5 . A5 . G5 . E5 . A5 - - . C6 . B5 .",
                                 "A5 - - . F5 . C5 . F5 . A5 . C6 - A5 -",
                                 "B5 - - . G5 . D5 . B4 . D5 . G5 - F5 -",
                                 "E5 - G#5 - B5 - - - G#5 - E5 - D5 - B4 -"}),
                           1.0f));
  // A note on every second step is the run of eighths; the octave on step 4 and the accent on step
  // 0 give it the pumping.
  s.tracks.push_back(track(squareBass(), follow(harmony, "1! . 1 . 8 . 1 .", 2), 1.0f));
  s.tracks.push_back(drum(kick(), "X . . . x . . . X . . . x . x .", 0.9f));
  // The extra hit on step 15 leads into the next bar.
  s.tracks.push_back(drum(snare(), ". . . . X . . . . . . . X . . x", 0.7f, 124));
  s.tracks.push_back(drum(hat(), "x . x . x . x . x . x . x . x x", 0.7f, 127));
  return s;
}

// Bomber arena: playful and springy, G major, staccato tune over an oom-pah bass.
Song bomberArena() {
  Song s = song("GameMusic2", 132.0f);
  const auto harmony = chords("G G Em Em C C D D G G Em Em C D G G");
  s.tracks.push_back(track(pluckLead(0.125f),
                           bars({"G4 . B4 . D5 . B4 . G5 . . . D5 . B4 .",
                                 "E5 . G5 . E5 . B4 . E5 - D5 - B4 . G4 .",
                                 "C5 . E5 . G5 . E5 . C6 . . . G5 . E5 .",
                                 "D5 . F#5 . A5 . F#5 . D5 - E5 - F#5 - A5 -",
                                 "B5 . . B5 A5 . G5 . D5 . . . G5 . B5 .",
                                 "G5 . . G5 F#5 . E5 . B4 . . . E5 . G5 .",
                                 "E5 . G5 . C6 . G5 . F#5 . A5 . D6 . C6 .",
                                 "B5 - - - G5 . . . D5 . B4 . G4 . . ."}),
                           1.0f));
  // For G this plays G2 (43) on steps 0 and 3 and D3 (50) on step 4. Rests instead of holds keep
  // the notes one step short, to match the staccato lead.
  s.tracks.push_back(track(triangleBass(), follow(harmony, "1 . . 1 5 . . .", 2), 1.0f));
  s.tracks.push_back(drum(kick(), "X . . . . . . . X . . x . . . .", 0.8f));
  s.tracks.push_back(drum(snare(), ". . . . X . . . . . . . X . . x", 0.55f, 124));
  // The hat falls on steps 2, 6, 10 and 14, halfway between the beats, which gives the spring.
  s.tracks.push_back(drum(hat(), ". . x . . . x . . . x . . . x .", 0.8f, 127));
  return s;
}

// Bomber arena, Christmas stage: sleigh bells and a bell tune in F major.
Song bomberChristmas() {
  Song s = song("GameMusic2Christmas", 120.0f);
  const auto harmony = chords("F F Bb Bb C C F F Dm Dm Bb Bb C C F F");
  s.tracks.push_back(track(bell(),
                           bars({"A4 - C5 - F5 - - - E5 - D5 - C5 - - -",
                                 "D5 - F5 - Bb5 - - - A5 - G5 - F5 - - -",
                                 "E5 - G5 - C6 - - - Bb5 - A5 - G5 - - -",
                                 "A5 - - - F5 - - - C5 - - - . . . .",
                                 "D5 - F5 - A5 - - - G5 - F5 - E5 - D5 -",
                                 "F5 - - - D5 - Bb4 - D5 - F5 - Bb5 - - -",
                                 "G5 - - - A5 - Bb5 - A5 - G5 - E5 - C5 -",
                                 "F5 - - - - - - - . . . . C5 - . ."}),
                           1.0f));
  s.tracks.push_back(track(triangleBass(), follow(harmony, "1 - - - 5 - - -", 2), 0.9f));
  // The third on step 2 and the fifth on step 6 fill the gaps between the bass notes on 0 and 4.
  // The third follows the chord, so Dm gets an F where D would get F#.
  s.tracks.push_back(track(softArp(), follow(harmony, ". . 3 . . . 5 .", 4), 0.7f));
  s.tracks.push_back(drum(sleighBells(), "X . x . X . x . X . x . X . x x", 0.8f, 127));
  s.tracks.push_back(drum(kick(), "X . . . . . . . X . . . . . . .", 0.6f));
  s.tracks.push_back(drum(snare(), ". . . . X . . . . . . . X . . .", 0.4f, 124));
  return s;
}

// Tank arena: heavy and martial, D minor, brass over a galloping bass and a march snare.
Song tankArena() {
  Song s = song("GameMusic3", 100.0f);
  const auto harmony = chords("Dm Dm Dm Dm Bb Bb A A Dm Dm Gm Gm A A A A");
  s.tracks.push_back(track(brass(),
                           bars({"D4 - - A4 - - - - D5 - - C5 A4 - - -",
                                 "F4 - - G4 A4 - - - F4 - E4 - D4 - - -",
                                 "Bb4 - - A4 Bb4 - - - D5 - - - F5 - - -",
                                 "E5 - - D5 C#5 - - - A4 - - - . . . .",
                                 "D5 - - E5 F5 - - - A5 - - G5 F5 - E5 -",
                                 "D5 - - - Bb4 - - - G4 - A4 - Bb4 - D5 -",
                                 "C#5 - - - E5 - - - A5 - - - G5 - E5 -",
                                 "C#5 - - - A4 - - - E4 - - - C#4 - - -"}),
                           1.0f));
  // One long and two short notes per beat make the gallop. Octave 1 puts the D at 26, about 37 Hz,
  // an octave below the basses of the other pieces.
  s.tracks.push_back(track(squareBass(), follow(harmony, "1! . 1 1 1! . 1 1", 1), 1.0f));
  s.tracks.push_back(drum(kick(), "X . . . . . . . X . . . . . x .", 0.9f));
  s.tracks.push_back(drum(snare(), "x . . x X . . . x . . x X . x x", 0.6f, 124));
  // A single hit on the last step of each bar, an upbeat to the kick on the next one.
  s.tracks.push_back(drum(lowTom(), ". . . . . . . . . . . . . . . X", 0.6f, 45));
  return s;
}

// Flyer arena: airy and quick, E major, a floating lead over running arpeggios.
Song flyerArena() {
  Song s = song("GameMusic4", 150.0f);
  const auto harmony = chords("E E C#m C#m A A B B E E C#m C#m A A B B");
  s.tracks.push_back(track(pluckLead(0.125f),
                           bars({"E5 - - - B5 - - - G#5 - - F#5 E5 - - -",
                                 "C#5 - - - E5 - - - G#5 - - - F#5 - E5 -",
                                 "A4 - - - C#5 - E5 - A5 - - - G#5 - F#5 -",
                                 "F#5 - - - - - D#5 - B4 - - - . . . .",
                                 "G#5 - - - B5 - - - E6 - - - D#6 - B5 -",
                                 "C#6 - - - B5 - G#5 - E5 - - - G#5 - - -",
                                 "A5 - - - G#5 - F#5 - E5 - - - C#5 - E5 -",
                                 "F#5 - - - - - - - D#5 - - - B4 - - -"}),
                           0.9f));
  // One note on every step, ten a second at this tempo. Over E it climbs 64, 71, 76, 80 and falls
  // back; over C#m the "10" is the minor third, 61 + 15 = 76.
  s.tracks.push_back(track(softArp(), follow(harmony, "1 5 8 10 8 5 1 5", 4), 0.9f));
  // Held for six steps, then a rest and a short pick-up. The pick-up still belongs to the old
  // chord, since the new root only enters on the next step 0.
  s.tracks.push_back(track(triangleBass(), follow(harmony, "1 - - - - - . 1", 2), 0.9f));
  s.tracks.push_back(drum(kick(), "X . . . . . x . . . X . . . . .", 0.8f));
  s.tracks.push_back(drum(snare(), ". . . . X . . . . . . . X . . .", 0.5f, 124));
  s.tracks.push_back(drum(hat(), "x x x . x x x . x x x . x x x x", 0.5f, 127));
  return s;
}

// Victory stage: a bright fanfare in C major, brass over a marching bass.
Song victory() {
  Song s = song("VictoryMusic", 96.0f);
  const auto harmony = chords("C C F F G G C C Am Am F F G G C C");
  s.tracks.push_back(track(brass(),
                           bars({"G4 - - G4 C5 - - - E5 - - - G5 - - -",
                                 "A5 - - - G5 - F5 - E5 - - - C5 - - -",
                                 "D5 - - D5 G5 - - - B5 - - - D6 - - -",
                                 "C6 - - - - - - - G5 - E5 - C5 - - -",
                                 "E5 - - E5 A5 - - - C6 - - - B5 - A5 -",
                                 "A5 - - - F5 - - - C6 - - - A5 - - -",
                                 "G5 - - G5 B5 - - - D6 - - - F6 - - -",
                                 "E6 - - - - - - - C6 - - - . . . ."}),
                           1.0f));
  // Root for four steps, fifth for two, then the root again for two: C2, G2, C2 over a C chord.
  s.tracks.push_back(track(triangleBass(), follow(harmony, "1 - - - 5 - 1 -", 2), 0.9f));
  s.tracks.push_back(track(softArp(), follow(harmony, "1 3 5 3 8 5 3 5", 4), 0.5f));
  s.tracks.push_back(drum(kick(), "X . . . . . . . X . . . . . . .", 0.8f));
  s.tracks.push_back(drum(snare(), ". . . . X . . . . . . . X . x x", 0.6f, 124));
  s.tracks.push_back(drum(hat(), "x . x . x . x . x . x . x . x .", 0.6f, 127));
  return s;
}

}  // namespace

// Builds the piece's Song on each call and keeps nothing itself; the sound board asks once per cue
// and stores the clip. A new piece needs a case here and one in the board's isMusic(), which
// decides whether a cue comes here or goes to the effects.
engine::ClipRef renderMusic(Cue cue) {
  switch (cue) {
    case Cue::GameMenuMusic: return engine::synth::deferLoop(mainMenu());
    case Cue::GameMenuMusic2: return engine::synth::deferLoop(wheelMenu());
    case Cue::GameMusic1: return engine::synth::deferLoop(ballArena());
    case Cue::GameMusic2: return engine::synth::deferLoop(bomberArena());
    case Cue::GameMusic2Christmas: return engine::synth::deferLoop(bomberChristmas());
    case Cue::GameMusic3: return engine::synth::deferLoop(tankArena());
    case Cue::GameMusic4: return engine::synth::deferLoop(flyerArena());
    case Cue::VictoryMusic: return engine::synth::deferLoop(victory());
    // Cues that are not music give null.
    default: return nullptr;
  }
}

}  // namespace content::look::detail
