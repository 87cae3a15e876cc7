// The headless runner: command line, input scripts, state dumps, determinism.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/headless/StateDump.h"
#include "engine/headless/InputScript.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps test processes that run side by side apart. Tests within one process share
// the folder, so each test that uses it removes it at its end.
fs::path tempDir() {
  fs::path d = fs::temp_directory_path() / ("torva-app-" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

// Reads in binary so that comparisons see the exact bytes. A file that cannot be opened gives an
// empty string, so two equal results do not by themselves prove that anything was written.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(InputScriptTest, BadLinesNameFileLineAndProblem) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"at 1 press P1_Button0\nat x press P1_Button0", "s.txt:2: bad time \"x\""},
      {"press P1_Button0", "s.txt:1: expected 'at TIME EVENT'"},
      {"at 1 press P1_Horizontal", "s.txt:1: \"P1_Horizontal\" is not a button name"},
      {"at 1 press Fire", "s.txt:1: \"Fire\" is not a button name"},
      {"at 1 axis P1_Vertical 2", "s.txt:1: bad axis value \"2\""},
      {"at 1 axis P1_Button0 1", "s.txt:1: \"P1_Button0\" is not an axis name"},
      {"# fine\n\nat 1 connect 9", "s.txt:3: bad controller slot \"9\""},
      {"at 1 jump", "s.txt:1: unknown event \"jump\""},
      {"at 1 click", "s.txt:1: click needs an object name"},
      {"at -1 quit", "s.txt:1: bad time \"-1\""},
      {"at 1 quit now", "s.txt:1: unexpected \"now\""},
      {"at 1 axis P1_Vertical 1e400", "s.txt:1: bad axis value \"1e400\""},
      {"at 1 axis P1_Vertical 0x1", "s.txt:1: bad axis value \"0x1\""},
      {"at 1e400 quit", "s.txt:1: bad time \"1e400\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::InputScript s;
    std::string error;
    EXPECT_FALSE(engine::parseInputScript(c.text, "s.txt", s, error));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the parser may add detail after the expected text without breaking the case.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  engine::InputScript s;
  std::string error;
  // The lines are deliberately out of time order (2, 1, 1), one has a trailing comment, and the
  // pad name contains a space.
  ASSERT_TRUE(engine::parseInputScript("at 2 quit\nat 1 tap P9_Button0  # ignored seat\nat 1 connect 2 My Pad\n", "s.txt", s, error))
      << error;
  ASSERT_EQ(s.events.size(), 3u);
  // Tap and connect share time 1 and must keep their order in the script, which puts quit, written
  // first, at index 2.
  EXPECT_EQ(s.events[0].kind, engine::ScriptEvent::Kind::Tap) << "sorted by time, stable";
  EXPECT_EQ(s.events[1].name, "My Pad");
  // Numbers too small for a double are 0, not "out of range".
  ASSERT_TRUE(engine::parseInputScript("at 1e-400 axis P1_Horizontal -1e-400", "s.txt", s, error)) << error;
  EXPECT_EQ(s.events[0].time, 0.0);
  // The negative input may come out as minus zero, which compares equal to 0.0f, so the sign is
  // not tested.
  EXPECT_EQ(s.events[0].value, 0.0f);
}

// The cases cover unknown, repeated and conflicting options, missing values, and values that are
// malformed or out of range. An empty value is tested both as a separate argument and in the
// "--scene=" form, which have different messages.
TEST(CommandLineTest, BadArgumentsAreRejectedWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"--headless", "--seconds"}, "--seconds needs a value"},
      {{"--headless", "--seconds", "-1"}, "bad value \"-1\" for --seconds"},
      {{"--headless", "--frames", "10", "--seconds", "1"}, "--seconds and --frames exclude each other"},
      {{"--window", "12x"}, "bad value \"12x\" for --window"},
      {{"--rounds", "15"}, "bad value \"15\" for --rounds"},
      {{"--dump-state", "x.json"}, "--dump-state needs --headless"},
      {{"--input-script", "s.txt"}, "--input-script and --controllers need --headless or --screenshot"},
      {{"--headless", "--seconds", "1e300"}, "bad value \"1e300\" for --seconds (seconds, 0 … 1e9)"},
      {{"--headless", "--seconds", "nan"}, "bad value \"nan\" for --seconds"},
      {{"--headless", "--frames", "1.5"}, "bad value \"1.5\" for --frames"},
      {{"--headless", "--seed", "-1"}, "bad value \"-1\" for --seed"},
      {{"--headless", "--controllers", "9"}, "bad value \"9\" for --controllers (0 … 8)"},
      {{"--headless", "--scene", ""}, "bad value \"\" for --scene (a scene name, not empty)"},
      {{"--headless", "--input-script", ""}, "bad value \"\" for --input-script"},
      {{"--headless", "--dump-state", ""}, "bad value \"\" for --dump-state"},
      {{"--settings", ""}, "bad value \"\" for --settings"},
      {{"--screenshot", ""}, "bad value \"\" for --screenshot"},
      {{"--headless", "--scene="}, "--scene needs a value"},
      {{"--headless", "--screenshot", "x.png"}, "--screenshot and --headless exclude each other"},
      {{"--headless", "--scene", "A", "--scene", "B"}, "--scene is given more than once"},
      {{"Demo"}, "unexpected argument \"Demo\""},
      {{"--screenshot", "x.png", "--seconds", "2"}, "--seconds needs --headless"},
      {{"--frames", "2"}, "--frames needs --headless or --screenshot"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    // Fresh options for each case keep values read before one failure from affecting the next.
    app::Options o;
    std::string error;
    EXPECT_FALSE(app::parseCommandLine(c.args, o, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

// Takes values at the edges of what each option accepts. The seed is the largest unsigned 64-bit
// number, so reading it through a signed or floating type would change it. The "-2" after
// --difficulty must be taken as its value and not as another option.
TEST(CommandLineTest, GoodArgumentsAreReadWithTheirTypes) {
  app::Options o;
  std::string error;
  ASSERT_TRUE(app::parseCommandLine({"--headless", "--seconds", "1e-400", "--seed", "18446744073709551615", "--scene=Demo",
                                     "--controllers", "0", "--rounds", "30", "--difficulty", "-2"},
                                    o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seconds, 0.0) << "too small for a double reads as 0";
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.scene, "Demo");
  EXPECT_EQ(o.controllers, 0);
  EXPECT_EQ(o.rounds, 30);
  EXPECT_EQ(o.difficulty, -2);

  app::Options w;
  ASSERT_TRUE(app::parseCommandLine({"--screenshot", "a.png", "--window", "800x600", "--frames", "5", "--fullscreen"}, w, error))
      << error;
  EXPECT_EQ(w.screenshot, "a.png");
  EXPECT_EQ(w.windowWidth, 800);
  EXPECT_EQ(w.windowHeight, 600);
  EXPECT_EQ(w.frames, 5);
  EXPECT_TRUE(w.fullscreen);
  // Without the option the count stays at -1, which keeps "not given" distinct from the explicit 0
  // read above.
  EXPECT_EQ(w.controllers, -1);

  app::Options h;
  ASSERT_TRUE(app::parseCommandLine({"--help"}, h, error));
  EXPECT_TRUE(h.help);
  // The usage text must show each option together with its value placeholder, so renaming either
  // one there breaks this check.
  for (const char* option : {"--screenshot FILE.png", "--seconds S", "--dump-state FILE", "--controllers N"})
    EXPECT_NE(app::usage().find(option), std::string::npos) << option;
}

// Both runs happen in one process, so state left over from the first would show up as a difference
// in the second, as would any dependence on the clock or on unseeded randomness.
TEST(HeadlessRunTest, SameSeedAndScriptGiveByteIdenticalDumps) {
  const fs::path dir = tempDir();
  // The stream is a temporary, so the script is flushed and closed at the end of this statement,
  // before a run opens it.
  std::ofstream(dir / "script.txt") << "at 0.5 connect 1\nat 1 axis P1_Horizontal 1\nat 2 axis P1_Horizontal 0\n"
                                       "at 2.5 dump " << (dir / "mid.json").string() << "\n";
  std::string dumps[2];
  for (int run = 0; run < 2; ++run) {
    app::Options o;
    o.headless = true;
    o.seconds = 3.0;
    o.seed = 42;
    o.scene = "Demo";
    o.inputScript = (dir / "script.txt").string();
    o.dumpState = (dir / ("end" + std::to_string(run) + ".json")).string();
    ASSERT_EQ(app::runHeadless(o), 0);
    // Both runs write the same mid.json, so it has to be read here, before the next run overwrites
    // it. The end dumps have a name of their own for each run.
    dumps[run] = slurp(o.dumpState) + slurp(dir / "mid.json");
  }
  EXPECT_EQ(dumps[0], dumps[1]);
  EXPECT_NE(dumps[0].find("\"scene\": \"Demo\""), std::string::npos);
  // The 3 seconds asked for come to 180 frames, which is 60 steps per second. Together with the
  // scene name this also shows that the equal dumps are not merely empty.
  EXPECT_NE(dumps[0].find("\"frame\": 180"), std::string::npos);
  fs::remove_all(dir);
}

TEST(HeadlessRunTest, StageChoosesTheArenaVariantAndOneOutOfRangeExitsWithTwo) {
  const fs::path dir = tempDir();
  app::Options o;
  o.headless = true;
  o.frames = 2;
  o.scene = "5_Minigame2";
  o.party = "single:1,2";
  o.stage = 3;
  o.dumpState = (dir / "stage.json").string();
  ASSERT_EQ(app::runHeadless(o), 0);
  EXPECT_NE(slurp(o.dumpState).find("\"iGameLevel\": 3"), std::string::npos);
  // Only the stage changes from the run that succeeded, so the exit code 2 can be put down to it
  // alone.
  o.stage = 4;  // variants 0 … 3
  EXPECT_EQ(app::runHeadless(o), 2);
  fs::remove_all(dir);
}

TEST(HeadlessRunTest, UnknownSceneAndBadScriptExitWithTwo) {
  app::Options o;
  o.headless = true;
  o.frames = 1;
  o.scene = "Nowhere";
  EXPECT_EQ(app::runHeadless(o), 2);
  // Clears the bad scene name so that it cannot be the cause of the second exit code 2.
  o.scene.clear();
  o.inputScript = "/nonexistent/script.txt";
  EXPECT_EQ(app::runHeadless(o), 2);
}

// Each case changes one option and is tried twice: first through the checking functions, which
// give the message, then through the whole runner, which gives the exit code.
TEST(HeadlessRunTest, BadOutputPathsAndNamesAreRefusedBeforeTheRun) {
  const fs::path dir = tempDir();
  fs::create_directories(dir / "folder");
  // The folder "missing" is never created, so the dump named inside this script has nowhere to go.
  // The fault is found when the script is loaded, although the event is due only at second 1.
  std::ofstream(dir / "dumps.txt") << "at 1 dump " << (dir / "missing" / "d.json").string() << "\n";
  struct Case {
    const char* what;
    std::function<void(app::Options&)> set;
    std::string error;
  } cases[] = {
      {"dump into a missing folder", [&](app::Options& o) { o.dumpState = (dir / "missing" / "d.json").string(); },
       "cannot write state dump " + (dir / "missing" / "d.json").string() + ": folder " + (dir / "missing").string() +
           " does not exist"},
      {"dump onto a folder", [&](app::Options& o) { o.dumpState = (dir / "folder").string(); }, "cannot write state dump " + (dir / "folder").string() + ": it is a folder"},
      {"script dump into a missing folder", [&](app::Options& o) { o.inputScript = (dir / "dumps.txt").string(); },
       (dir / "dumps.txt").string() + ":1: cannot write state dump"},
      {"unknown scene", [](app::Options& o) { o.scene = "Nowhere"; }, "unknown scene \"Nowhere\" (scenes: 0_MainMenu"},
      {"settings file is a folder", [&](app::Options& o) { o.settings = (dir / "folder").string(); }, "settings file " + (dir / "folder").string() + " is a folder"},
      {"screenshot not named .png", [&](app::Options& o) { o.screenshot = (dir / "out.jpg").string(); },
       "screenshot " + (dir / "out.jpg").string() + ": the file name must end in .png"},
      {"screenshot into a missing folder", [&](app::Options& o) { o.screenshot = (dir / "missing" / "x.PNG").string(); },
       "cannot write screenshot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::Options o;
    c.set(o);
    std::string error;
    engine::InputScript script;
    // The script is loaded only if the options pass, so the error comes from whichever step
    // refused first. The script dump case needs the second step, because its path is inside the
    // script.
    EXPECT_FALSE(app::checkRun(o, error) && app::loadRunScript(o, script, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    if (!o.screenshot.empty()) continue;  // a screenshot run opens a window; the headless run shows the exit code
    o.headless = true;
    o.frames = 1;
    // Declared inside the loop, so each case counts only the log entries of its own run.
    engine::log::Capture logs;
    EXPECT_EQ(app::runHeadless(o), 2);
    EXPECT_EQ(logs.count(engine::log::Level::Error), 0) << "reported once, by the runner: " << logs.text();
  }
  fs::remove_all(dir);
}

// Calls the writer directly, without the path checks that come before a run, to reach the failure
// at the moment of opening. The whole message is compared, including the system's text for a
// missing path.
TEST(HeadlessRunTest, ADumpThatFailsNamesTheReason) {
  engine::Runtime rt;
  std::string error;
  EXPECT_FALSE(engine::writeStateDump(rt, "/nonexistent/end.json", error));
  EXPECT_EQ(error, "cannot write state dump /nonexistent/end.json: No such file or directory");
}

}  // namespace
