#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

template <class T>
bool parseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::string usage() {
  return "usage: torva [options]\n"
         "\n"
         "Starts TORVA Party in a window.\n"
         "  --scene NAME            start in this scene\n"
         "  --window WxH            window size in pixels (default 1280x720)\n"
         "  --fullscreen            start in full screen (F11 toggles)\n"
         "  --no-keyboard           no keyboard seats, controllers only\n"
         "  --stats                 frame-time overlay (F3 toggles)\n"
         "  --screenshot FILE.png   draw --frames N frames (default 3), write a PNG, exit;\n"
         "                          takes --input-script and --controllers like headless runs\n"
         "  --settings FILE         settings file (default $XDG_CONFIG_HOME/torva/settings.toml)\n"
         "  --party single:1,2,3    set up a party: seats in single mode\n"
         "  --party team:1=1,2=2    set up a party: seat=team in team mode\n"
         "  --difficulty N          party difficulty\n"
         "  --rounds 10|20|30       party rounds (default 20)\n"
         "  --stage 0..3            stage variant of the bomber and tank arenas (default 0)\n"
         "\n"
         "Headless runs (tests, tools, automation):\n"
         "  --headless              no window, no sound device; frames of 1/60 s\n"
         "  --seconds S | --frames N  how long to run (default 10 s)\n"
         "  --seed N                random seed (default 1)\n"
         "  --input-script FILE     timed input events\n"
         "  --dump-state FILE       write the final state as JSON\n"
         "  --controllers N         connect N scripted controllers at start\n"
         "\n"
         "  --help                  this text\n"
         "  --version               the version\n";
}

bool parseCommandLine(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto bad = [&](const std::string& v, const char* what) {
      error = "bad value \"" + v + "\" for " + a + " (" + what + ")";
      return false;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--no-keyboard") o.noKeyboard = true;
    else if (a == "--stats") o.stats = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return false;
      if (!parseNumber(v, s) || !std::isfinite(s) || s < 0) return bad(v, "seconds, 0 or more");
      o.seconds = s;
    } else if (a == "--frames") {
      long n = 0;
      if (!value(v)) return false;
      if (!parseNumber(v, n) || n < 0) return bad(v, "a whole number, 0 or more");
      o.frames = n;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v)) return false;
      if (!parseNumber(v, n)) return bad(v, "a whole number, 0 or more");
      o.seed = n;
    } else if (a == "--controllers") {
      int n = 0;
      if (!value(v)) return false;
      if (!parseNumber(v, n) || n < 0 || n > 8) return bad(v, "0 … 8");
      o.controllers = n;
    } else if (a == "--window") {
      if (!value(v)) return false;
      const auto x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !parseNumber(v.substr(0, x), w) || !parseNumber(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 16384 || h > 16384)
        return bad(v, "WIDTHxHEIGHT, for example 1280x720");
      o.windowWidth = w;
      o.windowHeight = h;
    } else if (a == "--difficulty") {
      int n = 0;
      if (!value(v)) return false;
      if (!parseNumber(v, n)) return bad(v, "a whole number");
      o.difficulty = n;
    } else if (a == "--rounds") {
      int n = 0;
      if (!value(v)) return false;
      if (!parseNumber(v, n) || (n != 10 && n != 20 && n != 30)) return bad(v, "10, 20 or 30");
      o.rounds = n;
    } else if (a == "--stage") {
      int n = 0;
      if (!value(v)) return false;
      if (!parseNumber(v, n)) return bad(v, "a whole number");
      o.stage = n;
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
    } else if (a == "--settings") {
      if (!value(o.settings)) return false;
    } else if (a == "--input-script") {
      if (!value(o.inputScript)) return false;
    } else if (a == "--dump-state") {
      if (!value(o.dumpState)) return false;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (a == "--party") {
      if (!value(o.party)) return false;
    } else {
      error = "unknown option \"" + a + "\" (see --help)";
      return false;
    }
  }
  if (o.seconds && o.frames) {
    error = "--seconds and --frames exclude each other";
    return false;
  }
  if (!o.headless && !o.dumpState.empty()) {
    error = "--dump-state needs --headless";
    return false;
  }
  if (!o.headless && o.screenshot.empty() && (!o.inputScript.empty() || o.controllers >= 0)) {
    error = "--input-script and --controllers need --headless or --screenshot";
    return false;
  }
  return true;
}

}  // namespace app
