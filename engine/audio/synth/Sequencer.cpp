// The step sequencer: patterns of notes on steps, tracks that repeat their patterns
// over the song, and rendering of one pass or of a seamless loop.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/audio/Synth.h"

namespace engine::synth {

// --- sequencer ---

Pattern Pattern::parse(std::string_view text, int hitMidi) {
  // The struct's default of 16 steps is cleared first, because each token read below counts as one
  // step, rests and holds included.
  Pattern p;
  p.steps = 0;
  int last = -1;  // index in p.notes of the note a "-" would extend
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= text.size()) break;
    std::size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    std::string_view tok = text.substr(i, j - i);
    i = j;
    const int step = p.steps++;
    if (tok == "-") {
      // A hold adds a step to the last note; after a rest or at the start it only lets the step
      // pass. "C4 - . -" gives four steps and one note of length 2.
      if (last >= 0) ++p.notes[static_cast<std::size_t>(last)].length;
      continue;
    }
    bool accent = false;
    // The size check keeps a lone "!" from becoming an empty token; it goes on to noteNumber,
    // which rejects it, so it counts as a rest.
    if (tok.size() > 1 && tok.back() == '!') {
      accent = true;
      tok.remove_suffix(1);
    }
    int midi = -1;
    if (tok == "x") midi = hitMidi;
    else if (tok == "X") midi = hitMidi, accent = true;
    else if (tok != ".") midi = noteNumber(tok);
    // A rest, an unknown token or a negative hitMidi ends the current note, so a later "-" cannot
    // stretch a note across the gap.
    if (midi < 0) {
      last = -1;
      continue;
    }
    p.notes.push_back(Note{step, 1, midi, accent ? 1.0f : 0.8f});
    last = static_cast<int>(p.notes.size()) - 1;
  }
  return p;
}

int Song::lengthSteps() const {
  // A set length wins, whether it cuts the tracks short or makes them repeat.
  if (steps > 0) return steps;
  int longest = 0;
  for (const Track& t : tracks) {
    int run = 0;
    for (const Pattern& p : t.patterns) run += std::max(p.steps, 0);
    longest = std::max(longest, run);
  }
  return longest;
}

namespace {

struct Event {
  int step;
  int length;
  int midi;
  float gain;
  std::size_t track;
};

// Every note of the song in [0, length), each track's pattern run repeated to fill it.
std::vector<Event> events(const Song& song, int length) {
  std::vector<Event> out;
  for (std::size_t ti = 0; ti < song.tracks.size(); ++ti) {
    const Track& t = song.tracks[ti];
    int run = 0;
    for (const Pattern& p : t.patterns) run += std::max(p.steps, 0);
    // A track without steps must be skipped: with a run of 0 the loop below would never advance.
    if (run <= 0) continue;
    for (int start = 0; start < length; start += run) {
      int offset = start;
      for (const Pattern& p : t.patterns) {
        for (const Note& n : p.notes) {
          const int s = offset + n.step;
          // Notes placed outside their own pattern are dropped, as are those that start at or past
          // the song's end. A note that starts in time keeps its full length, even if it lasts
          // beyond the end.
          if (n.step < 0 || n.step >= p.steps || s >= length) continue;
          out.push_back(Event{s, std::max(n.length, 1), n.midi, n.velocity * t.gain, ti});
        }
        offset += std::max(p.steps, 0);
      }
    }
  }
  return out;
}

// Renders each distinct (track, note, length) once; repeated hits reuse it.
class NoteCache {
 public:
  NoteCache(const Song& song, int sampleRate) : song_(song), rate_(sampleRate) {}
  const std::vector<float>& get(const Event& e) {
    // Gain is left out of the key because it is applied while mixing, so accented and plain hits
    // share one rendering.
    auto key = std::make_tuple(e.track, e.midi, e.length);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    const double held = e.length * song_.stepSeconds();
    // The returned reference stays valid as more notes are added, since std::map does not move its
    // elements.
    return cache_[key] = renderNote(song_.tracks[e.track].instrument, noteFrequency(e.midi), held, rate_);
  }

 private:
  // Held by reference, so the song must outlive the cache.
  const Song& song_;
  int rate_;
  std::map<std::tuple<std::size_t, int, int>, std::vector<float>> cache_;
};

// Each position is worked out from step 0 and rounded once, so rounding errors do not add up along
// the song. At 120 bpm, 4 steps per beat and 44100 Hz, step 1 falls on 5512.5 and rounds to 5513,
// while step 2 is exactly 11025.
std::size_t sampleAt(const Song& song, int step, int sampleRate) {
  return static_cast<std::size_t>(std::llround(step * song.stepSeconds() * sampleRate));
}

}  // namespace

namespace {

// The loop's samples [begin, begin + span) of the song.
struct LoopSpan {
  int loopStart, loopEnd;
  std::size_t begin, span;
};
LoopSpan loopSpan(const Song& song, int sampleRate) {
  const int length = song.lengthSteps();
  const int loopStart = std::clamp(song.loopStart, 0, length);
  // loopStart is already clamped here and serves as the lower bound, so an end before the start
  // gives an empty loop rather than a negative span.
  const int loopEnd = song.loopEnd < 0 ? length : std::clamp(song.loopEnd, loopStart, length);
  const std::size_t begin = sampleAt(song, loopStart, sampleRate);
  return {loopStart, loopEnd, begin, sampleAt(song, loopEnd, sampleRate) - begin};
}

std::vector<float> loopSamples(const Song& song, int sampleRate) {
  const LoopSpan l = loopSpan(song, sampleRate);
  const std::size_t begin = l.begin, span = l.span;
  std::vector<float> out(span, 0.0f);
  if (span > 0) {
    NoteCache cache(song, sampleRate);
    for (const Event& e : events(song, song.lengthSteps())) {
      // Notes that start before the loop are left out entirely, even if they would still be
      // ringing when it begins.
      if (e.step < l.loopStart || e.step >= l.loopEnd) continue;
      const std::vector<float>& note = cache.get(e);
      // The loop is a circle: a tail that rings past the end continues at the start.
      std::size_t at = sampleAt(song, e.step, sampleRate) - begin;
      std::size_t done = 0;
      while (done < note.size()) {
        // A note longer than the loop wraps as often as needed: with a span of 100, a start at 90
        // and 250 samples, the runs are 10, 100, 100 and 40.
        const std::size_t run = std::min(note.size() - done, span - at);
        float* d = out.data() + at;
        const float* s = note.data() + done;
        for (std::size_t k = 0; k < run; ++k) d[k] += s[k] * e.gain;
        done += run;
        at = 0;
      }
    }
    // The peak is measured after wrapping, so tails laid over the loop's start are counted.
    if (song.peak > 0.0f) normalize(out, song.peak);
  }
  return out;
}

}  // namespace

ClipRef renderLoop(const Song& song, int sampleRate) {
  return makeClip(song.name, loopSamples(song, sampleRate), sampleRate, 1);
}

ClipRef deferLoop(Song song, int sampleRate) {
  // The length comes from the same loopSpan that loopSamples uses, so the announced frame count
  // matches the samples rendered later. Length and name are both taken before the song is moved
  // into the closure.
  const std::size_t frames = loopSpan(song, sampleRate).span;
  std::string name = song.name;
  return makeDeferredClip(std::move(name), frames,
                          [song = std::move(song), sampleRate] { return loopSamples(song, sampleRate); }, sampleRate, 1);
}

ClipRef renderSong(const Song& song, int sampleRate) {
  const int length = song.lengthSteps();
  // Starts at the full song length, so closing rests are kept; mixInto lengthens it where a tail
  // rings on.
  std::vector<float> out(sampleAt(song, length, sampleRate), 0.0f);
  NoteCache cache(song, sampleRate);
  for (const Event& e : events(song, length)) mixInto(out, cache.get(e), sampleAt(song, e.step, sampleRate), e.gain);
  if (song.peak > 0.0f) normalize(out, song.peak);
  return makeClip(song.name, std::move(out), sampleRate, 1);
}

}  // namespace engine::synth
