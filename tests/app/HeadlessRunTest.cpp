// The headless runner: command line, input scripts, state dumps, determinism.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "engine/headless/InputScript.h"

namespace fs = std::filesystem;

namespace {

fs::path tempDir() {
  fs::path d = fs::temp_directory_path() / ("torva-app-" + std::to_string(::getpid()));
  fs::create_directories(d);
  return d;
}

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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::InputScript s;
    std::string error;
    EXPECT_FALSE(engine::parseInputScript(c.text, "s.txt", s, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  engine::InputScript s;
  std::string error;
  ASSERT_TRUE(engine::parseInputScript("at 2 quit\nat 1 tap P9_Button0  # ignored seat\nat 1 connect 2 My Pad\n", "s.txt", s, error))
      << error;
  ASSERT_EQ(s.events.size(), 3u);
  EXPECT_EQ(s.events[0].kind, engine::ScriptEvent::Kind::Tap) << "sorted by time, stable";
  EXPECT_EQ(s.events[1].name, "My Pad");
}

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
  };
  for (const auto& c : cases) {
    app::Options o;
    std::string error;
    EXPECT_FALSE(app::parseCommandLine(c.args, o, error));
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(HeadlessRunTest, SameSeedAndScriptGiveByteIdenticalDumps) {
  const fs::path dir = tempDir();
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
    dumps[run] = slurp(o.dumpState) + slurp(dir / "mid.json");
  }
  EXPECT_EQ(dumps[0], dumps[1]);
  EXPECT_NE(dumps[0].find("\"scene\": \"Demo\""), std::string::npos);
  EXPECT_NE(dumps[0].find("\"frame\": 180"), std::string::npos);
  fs::remove_all(dir);
}

TEST(HeadlessRunTest, UnknownSceneAndBadScriptExitWithTwo) {
  app::Options o;
  o.headless = true;
  o.frames = 1;
  o.scene = "Nowhere";
  EXPECT_EQ(app::runHeadless(o), 2);
  o.scene.clear();
  o.inputScript = "/nonexistent/script.txt";
  EXPECT_EQ(app::runHeadless(o), 2);
}

}  // namespace
