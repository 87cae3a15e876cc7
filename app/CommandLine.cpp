/*
 * Turns the argument list into an Options, or into one error line in the game's own wording.
 * define() sets up the CLI11 parser for both usage() and parseCommandLine(), so the help text and
 * the accepted options come from the same calls. CLI11 writes most values straight into the
 * Options through references; the window size goes through a string first. Rules between options
 * are enforced in two places: needs and excludes inside CLI11, and either-or rules by hand after
 * the parse.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <regex>

#include "engine/core/ParseNumber.h"

namespace app {
namespace {

/// Longest run, in seconds of game time (about 31 years of frames still fit a long).
constexpr double kMaxSeconds = 1e9;

// CLI11 reports a failed check as "OPTION: TEXT"; the check keeps its own complete message
// here so that the user reads the game's wording.
struct Problem {
  // Stays empty until a check fails; parseCommandLine then prefers it to CLI11's text.
  std::string message;
};

using Check = std::function<bool(const std::string&)>;

// Wraps a yes/no test as a CLI11 validator, for which an empty result means the value passed. The
// validator keeps a reference to problem, so problem must outlive the parse. With --controllers 9
// the message is: bad value "9" for --controllers (0 … 8).
CLI::Validator valueCheck(Problem& problem, const std::string& option, const std::string& what, Check ok) {
  return CLI::Validator(
      [&problem, option, what, ok](std::string& v) -> std::string {
        if (ok(v)) return {};
        problem.message = "bad value \"" + v + "\" for " + option + " (" + what + ")";
        return problem.message;
      },
      "");
}

// Both bounds are inclusive, and n is compared only after parseWhole has succeeded. T picks the
// type the text is parsed as.
template <class T>
Check wholeIn(T lo, T hi) {
  return [lo, hi](const std::string& v) {
    T n{};
    return engine::parseWhole(v, n) && n >= lo && n <= hi;
  };
}

// Splits at the first x, so 1280x720 gives w = 1280 and h = 720; each side must be 64 to 16384.
// The npos test has to come first, because npos + 1 wraps to 0. On false, w and h may already have
// been changed.
bool parseWindow(const std::string& v, int& w, int& h) {
  const auto x = v.find('x');
  return x != std::string::npos && engine::parseWhole(std::string_view(v).substr(0, x), w) &&
         engine::parseWhole(std::string_view(v).substr(x + 1), h) && w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

// Help lines show an option's value name only; the rules between options are in the footer.
class HelpFormat : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* opt) const override {
    return opt->get_type_size() != 0 && !opt->get_type_name().empty() ? " " + opt->get_type_name() : "";
  }
};

// The parser's options refer to problem and window here and to the caller's Options, so all of
// them must stay in place until parsing is over.
struct Definition {
  CLI::App app{"Starts TORVA Party in a window.", "torva"};
  Problem problem;
  // Raw WxH text; parseCommandLine converts it once the parse has succeeded.
  std::string window;
};

// Every option, its check and its help line, in one place.
void define(Definition& d, Options& o) {
  CLI::App& app = d.app;
  Problem& p = d.problem;
  app.set_help_flag("-h,--help", "this text");
  app.add_flag("--version", o.version, "the version");
  // Leftover arguments are collected instead of thrown as an error, so parseCommandLine can word
  // the message itself.
  app.allow_extras();
  app.formatter(std::make_shared<HelpFormat>());
  // Must follow the formatter() call, which replaces the object this width is set on.
  app.get_formatter()->column_width(26);
  // Written by hand: change it together with the needs and excludes calls below and the checks at
  // the end of parseCommandLine.
  app.footer(
      "--seconds and --frames exclude each other, as do --headless and --screenshot; --seconds and\n"
      "--dump-state need --headless; --frames, --input-script and --controllers need --headless or\n"
      "--screenshot. Bad values exit with code 2.");
  // Refusing an empty value matters because an empty string in Options means the option was not
  // given.
  auto text = [&](const char* name, std::string& out, const char* meta, const char* help, const char* what) {
    return app.add_option(name, out, help)
        ->type_name(meta)
        ->check(valueCheck(p, name, std::string(what) + ", not empty", [](const std::string& v) { return !v.empty(); }));
  };

  const std::string window = "Game and window";
  text("--scene", o.scene, "NAME", "start in this scene", "a scene name")->group(window);
  app.add_option("--window", d.window, "window size in pixels (default 1280x720; headless: the layout size, default 1920x1080)")
      ->type_name("WxH")
      ->group(window)
      ->check(valueCheck(p, "--window", "WIDTHxHEIGHT, for example 1280x720", [](const std::string& v) {
        // Scratch values: this only validates, and parseCommandLine parses the text again to store
        // the size.
        int w = 0, h = 0;
        return parseWindow(v, w, h);
      }));
  app.add_flag("--fullscreen", o.fullscreen, "start in full screen (F11 toggles)")->group(window);
  app.add_flag("--no-keyboard", o.noKeyboard, "no keyboard seats, controllers only")->group(window);
  app.add_flag("--stats", o.stats, "frame-time overlay (F3 toggles)")->group(window);
  auto* screenshot = text("--screenshot", o.screenshot, "FILE.png",
                          "draw --frames N frames (default 3), write a PNG, exit",
                          "a file name")
                         ->group(window);
  text("--settings", o.settings, "FILE", "settings file (default $XDG_CONFIG_HOME/torva/settings.toml)",
       "a file name")
      ->group(window);
  text("--party", o.party, "SETUP", "set up a party: single:1,2,3 (seats in single mode) or team:1=1,2=2 (seat=team)",
       "single:SEATS or team:SEAT=TEAM,...")
      ->group(window);
  // The range here is only a coarse limit; content::applyParty can still refuse the number when
  // the game starts.
  app.add_option("--difficulty", o.difficulty, "party difficulty")
      ->type_name("N")
      ->group(window)
      ->check(valueCheck(p, "--difficulty", "a whole number", wholeIn(-1000000, 1000000)));
  app.add_option("--rounds", o.rounds, "party rounds (default 20)")
      ->type_name("10|20|30")
      ->group(window)
      ->check(valueCheck(p, "--rounds", "10, 20 or 30", [](const std::string& v) {
        // Compares the text itself, so 010 is refused although it is numerically 10.
        return v == "10" || v == "20" || v == "30";
      }));
  // A value such as 7 passes this check; content::applyStage has the final word in startGame.
  app.add_option("--stage", o.stage, "stage variant of the bomber and tank arenas, 0 … 3 (default 0)")
      ->type_name("N")
      ->group(window)
      ->check(valueCheck(p, "--stage", "a whole number", wholeIn(-1000000, 1000000)));

  const std::string headless = "Headless runs (tests, tools, automation)";
  auto* headlessFlag = app.add_flag("--headless", o.headless, "no window, no sound device; frames of 1/60 s")->group(headless);
  auto* seconds = app.add_option("--seconds", o.seconds, "how long to run in game seconds (default 10)")
                      ->type_name("S")
                      ->group(headless)
                      ->check(valueCheck(p, "--seconds", "seconds, 0 … 1e9", [](const std::string& v) {
                        double s = 0;
                        // A NaN fails the comparisons and is refused too.
                        return engine::parseDecimal(v, s) && s >= 0 && s <= kMaxSeconds;
                      }));
  // The limit is 1e9 * 60 = 60,000,000,000 frames, which needs a long wider than 32 bits.
  auto* frames = app.add_option("--frames", o.frames, "how many frames to run")
                     ->type_name("N")
                     ->group(headless)
                     ->check(valueCheck(p, "--frames", "a whole number, 0 or more",
                                        wholeIn<long>(0, static_cast<long>(kMaxSeconds * 60))));
  // The bounds span the whole type, so only parseWhole can refuse a seed.
  app.add_option("--seed", o.seed, "random seed (default 1)")
      ->type_name("N")
      ->group(headless)
      ->check(valueCheck(p, "--seed", "a whole number, 0 or more",
                         wholeIn<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max())));
  text("--input-script", o.inputScript, "FILE", "timed input events", "a file name")->group(headless);
  auto* dump = text("--dump-state", o.dumpState, "FILE", "write the final state as JSON", "a file name")->group(headless);
  // An explicit 0 differs from the default -1: it counts as given, and in a screenshot run it
  // selects scripted input.
  app.add_option("--controllers", o.controllers, "connect N scripted controllers at start")
      ->type_name("N")
      ->group(headless)
      ->check(valueCheck(p, "--controllers", "0 … 8", wholeIn(0, 8)));

  auto* autoplay = app.add_flag("--autoplay", o.autoplay,
                                "unattended parties from the main menu to the victory stage, every seat the computer's; "
                                "ends after the last party")
                       ->group(headless);
  app.add_option("--parties", o.parties, "with --autoplay: parties in a row, seeds seed, seed + 1, … (default 1)")
      ->type_name("N")
      ->group(headless)
      ->needs(autoplay)
      ->check(valueCheck(p, "--parties", "1 … 1000", wholeIn(1, 1000)));
  // Since --parties needs --autoplay, it depends on --headless through this line as well.
  autoplay->needs(headlessFlag);

  // CLI11 records an exclusion on both options, so one call covers either order.
  seconds->excludes(frames);
  seconds->needs(headlessFlag);  // a screenshot counts --frames
  headlessFlag->excludes(screenshot);
  dump->needs(headlessFlag);
}

// The first option name in a CLI11 message ("--seconds: 1 required S missing").
std::string optionIn(const std::string& message) {
  // The match points into message, so the name is returned as a copy.
  std::smatch m;
  static const std::regex name("--[a-z-]+");
  return std::regex_search(message, m, name) ? m.str() : std::string("an option");
}

}  // namespace

// The Options exists only so that define() has something to bind to; nothing is parsed.
std::string usage() {
  Options o;
  Definition d;
  define(d, o);
  return d.app.help();
}

// On false, o may already be partly filled, so callers should not use it.
bool parseCommandLine(const std::vector<std::string>& args, Options& o, std::string& error) {
  Definition d;
  define(d, o);
  // args must not include the program name, which would be reported as an unexpected argument.
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    d.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // Returns before the hand-written rules, so --frames 5 --help still shows the help.
    o.help = true;
    return true;
  } catch (const CLI::ValidationError& e) {
    error = d.problem.message.empty() ? e.what() : d.problem.message;
    return false;
  } catch (const CLI::ArgumentMismatch& e) {
    const std::string what = e.what();
    const std::string option = optionIn(what);
    // Relies on CLI11's wording: "At Most" marks too many values, as in --seed 1 --seed 2; other
    // mismatches are reported as a missing value.
    error = what.find("At Most") != std::string::npos ? option + " is given more than once" : option + " needs a value";
    return false;
  } catch (const CLI::ExcludesError& e) {
    const std::string what = e.what();
    const size_t at = what.find(" excludes ");
    // " excludes " is 10 characters long, hence at + 10: "--seconds excludes --frames" becomes
    // "--seconds and --frames exclude each other".
    error = at == std::string::npos ? what : what.substr(0, at) + " and " + what.substr(at + 10) + " exclude each other";
    return false;
  } catch (const CLI::RequiresError& e) {
    const std::string what = e.what();
    const size_t at = what.find(" requires ");
    error = at == std::string::npos ? what : what.substr(0, at) + " needs " + what.substr(at + 10);
    return false;
  } catch (const CLI::ParseError& e) {
    // ParseError is the base class of the exceptions above, so this handler must stay last.
    error = e.what();
    return false;
  }
  if (const std::vector<std::string> extra = d.app.remaining(); !extra.empty()) {
    const std::string& a = extra.front();
    // rfind with position 0 can match only at the start, making it a prefix test. Only the first
    // leftover is reported.
    error = a.rfind("-", 0) == 0 ? "unknown option \"" + a + "\" (see --help)"
                                 : "unexpected argument \"" + a + "\" (options start with --; see --help)";
    return false;
  }
  if (!d.window.empty()) {
    // The result can be ignored because the same function accepted this text during the parse.
    parseWindow(d.window, o.windowWidth, o.windowHeight);
    o.windowGiven = true;
  }
  // CLI11's needs() demands every option named, so "either --headless or --screenshot" is tested
  // here.
  if (!o.headless && o.screenshot.empty() && (!o.inputScript.empty() || o.controllers >= 0)) {
    error = "--input-script and --controllers need --headless or --screenshot";
    return false;
  }
  // Tests whether --frames was given, not its value, so --frames 0 is refused as well.
  if (!o.headless && o.screenshot.empty() && o.frames) {
    error = "--frames needs --headless or --screenshot";
    return false;
  }
  return true;
}

}  // namespace app
