/*
 * Turns the text of an input script into a time-sorted event list and plays it into a running
 * game. Parsing stops at the first bad line with a message naming file and line. For each frame
 * the player is called twice: beforeFrame applies the input and clicks that have come due and sets
 * dumps and quits aside, and afterFrame carries those out once the frame has run. Input reaches
 * the game through the scripted backend, clicks through one installed handler.
 */
#include "engine/headless/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Runtime.h"
#include "engine/headless/StateDump.h"

namespace engine {
namespace {

// A static inside the function is built on first use, so a handler can be installed even while
// other globals are still being initialized.
ScriptClickHandler& clickHandler() {
  static ScriptClickHandler h;
  return h;
}

// Strips '\r' as well, because files are read in binary mode and Windows line ends keep it.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the next whitespace-separated word.
std::string_view nextWord(std::string_view& s) {
  // Returns an empty word when nothing is left. The remainder comes back trimmed, so callers can
  // test rest.empty() for leftover text.
  s = trim(s);
  size_t end = 0;
  while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
  std::string_view w = s.substr(0, end);
  s = trim(s.substr(end));
  return w;
}

}  // namespace

void setScriptClickHandler(ScriptClickHandler handler) { clickHandler() = std::move(handler); }

// On failure `out` keeps the events read before the bad line, still unsorted, so use it only after
// true.
bool parseInputScript(std::string_view text, const std::string& fileName, InputScript& out, std::string& error) {
  out.file = fileName;
  out.events.clear();
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    // Blank and comment lines count too, so the number in a message matches the one in an editor.
    ++lineNo;
    // Cuts at the first '#' wherever it stands, so object and file names in a script cannot
    // contain one.
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) {
      if (nl == text.size()) break;
      continue;
    }
    // Returns false so that a caller can set the message and leave in one statement.
    auto fail = [&](const std::string& what) {
      error = fileName + ":" + std::to_string(lineNo) + ": " + what;
      return false;
    };
    ScriptEvent ev;
    ev.line = lineNo;
    std::string_view rest = line;
    if (nextWord(rest) != "at") return fail("expected 'at TIME EVENT', got \"" + std::string(line) + "\"");
    const std::string_view t = nextWord(rest);
    if (!parseDecimal(t, ev.time) || ev.time < 0) return fail("bad time \"" + std::string(t) + "\" (seconds, 0 or more)");
    const std::string_view verb = nextWord(rest);
    InputName parsed;
    // Shared by press, release and tap. It fills kind and name, or sets the error and returns
    // false. Command names such as C1_Button0 are refused, since parseInputName accepts just the P
    // prefix.
    auto needButton = [&](ScriptEvent::Kind kind) {
      const std::string_view n = nextWord(rest);
      if (n.empty()) return fail(std::string(verb) + " needs an input name such as P1_Button0");
      if (!parseInputName(n, parsed) || parsed.isAxis())
        return fail("\"" + std::string(n) + "\" is not a button name (P1_Button0 … P9_Button1)");
      if (!rest.empty()) return fail("unexpected \"" + std::string(rest) + "\" after " + std::string(n));
      ev.kind = kind;
      ev.name = std::string(n);
      return true;
    };
    if (verb == "press") {
      if (!needButton(ScriptEvent::Kind::Press)) return false;
    } else if (verb == "release") {
      if (!needButton(ScriptEvent::Kind::Release)) return false;
    } else if (verb == "tap") {
      if (!needButton(ScriptEvent::Kind::Tap)) return false;
    } else if (verb == "axis") {
      const std::string_view n = nextWord(rest);
      if (!parseInputName(n, parsed) || !parsed.isAxis())
        return fail("\"" + std::string(n) + "\" is not an axis name (P1_Horizontal … P9_Vertical)");
      const std::string_view v = nextWord(rest);
      double value = 0;
      if (!parseDecimal(v, value) || value < -1.0 || value > 1.0) return fail("bad axis value \"" + std::string(v) + "\" (-1 … 1)");
      if (!rest.empty()) return fail("unexpected \"" + std::string(rest) + "\" after the value");
      ev.kind = ScriptEvent::Kind::Axis;
      ev.name = std::string(n);
      ev.value = static_cast<float>(value);
    } else if (verb == "connect" || verb == "disconnect") {
      const std::string_view s = nextWord(rest);
      if (!parseWhole(s, ev.slot) || ev.slot < 1 || ev.slot > kControllerSlots)
        return fail("bad controller slot \"" + std::string(s) + "\" (1 … 8)");
      if (verb == "connect") {
        ev.kind = ScriptEvent::Kind::Connect;
        // The rest of the line is the name, inner spaces included: "connect 2 My Pad" names the
        // controller "My Pad".
        ev.name = rest.empty() ? "Scripted Pad" : std::string(rest);
      } else {
        if (!rest.empty()) return fail("unexpected \"" + std::string(rest) + "\" after the slot");
        ev.kind = ScriptEvent::Kind::Disconnect;
      }
    } else if (verb == "click" || verb == "dump") {
      if (rest.empty()) return fail(verb == "click" ? "click needs an object name" : "dump needs a file name");
      ev.kind = verb == "click" ? ScriptEvent::Kind::Click : ScriptEvent::Kind::Dump;
      // Takes the whole rest of the line, so names with spaces need no quotes.
      ev.name = std::string(rest);
    } else if (verb == "quit") {
      if (!rest.empty()) return fail("unexpected \"" + std::string(rest) + "\" after quit");
      ev.kind = ScriptEvent::Kind::Quit;
    } else {
      return fail("unknown event \"" + std::string(verb) +
                  "\" (press, release, tap, axis, connect, disconnect, click, dump, quit)");
    }
    out.events.push_back(std::move(ev));
    if (nl == text.size()) break;
  }
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return true;
}

bool loadInputScript(const std::filesystem::path& file, InputScript& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read input script";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return parseInputScript(ss.str(), file.string(), out, error);
}

void ScriptPlayer::beforeFrame(Runtime& rt, double dt) {
  // The small slack absorbs rounding: adding 0.1 ten times gives 0.9999999999999999, which would
  // otherwise put an event at 1 off to the next frame.
  const double frameTime = rt.time().time + dt + 1e-9;
  ScriptedInput* scripted = rt.input().scripted();
  // Takes every event that is due, so a long frame can apply several at once. With a dt of 0.1, a
  // press at 0.02 and a release at 0.05 both land before the frame, and the button ends up
  // released.
  while (next_ < script_.events.size() && script_.events[next_].time <= frameTime) {
    const ScriptEvent& ev = script_.events[next_++];
    const std::string where = script_.file + ":" + std::to_string(ev.line) + ": ";
    switch (ev.kind) {
      case ScriptEvent::Kind::Press:
      case ScriptEvent::Kind::Release:
      case ScriptEvent::Kind::Tap:
      case ScriptEvent::Kind::Axis:
      case ScriptEvent::Kind::Connect:
      case ScriptEvent::Kind::Disconnect:
        // Without the scripted backend the event is still used up, and one warning stands for all
        // of them.
        if (!scripted) {
          log::warnOnce("script-backend", where + "input events need the scripted input backend; ignored");
          break;
        }
        if (ev.kind == ScriptEvent::Kind::Press) scripted->press(ev.name);
        else if (ev.kind == ScriptEvent::Kind::Release) scripted->release(ev.name);
        else if (ev.kind == ScriptEvent::Kind::Tap) scripted->tap(ev.name);
        else if (ev.kind == ScriptEvent::Kind::Axis) scripted->setAxis(ev.name, ev.value);
        else if (ev.kind == ScriptEvent::Kind::Connect) scripted->connect(ev.slot, ev.name);
        else scripted->disconnect(ev.slot);
        break;
      case ScriptEvent::Kind::Click: {
        std::string why;
        if (!clickHandler()) {
          log::warn(where + "click " + ev.name + ": no user interface to click");
        } else if (!clickHandler()(rt, ev.name, why)) {
          // A click that hits nothing is logged and the script goes on; it does not fail the run.
          log::warn(where + "click " + ev.name + " ignored: " + why);
        }
        break;
      }
      case ScriptEvent::Kind::Dump:
      case ScriptEvent::Kind::Quit:
        // Copied and held back so that a dump shows the state after this frame's work.
        pendingAfter_.push_back(ev);
        break;
    }
  }
}

// A quit does not end the loop, so dumps queued behind it are still written. If several dumps
// fail, `error` holds the message of the last one.
bool ScriptPlayer::afterFrame(Runtime& rt, std::string& error) {
  bool ok = true;
  for (const ScriptEvent& ev : pendingAfter_) {
    if (ev.kind == ScriptEvent::Kind::Quit) {
      quit_ = true;
    } else if (!writeStateDump(rt, ev.name, error)) {
      error = script_.file + ":" + std::to_string(ev.line) + ": " + error;
      ok = false;
    }
  }
  // Without this the same dumps would be written again after the next frame, and finished() would
  // stay false.
  pendingAfter_.clear();
  return ok;
}

}  // namespace engine
