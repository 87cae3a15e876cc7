// Screenshot runs in-process, drawn by Mesa's software renderer under SDL's offscreen
// video driver (no display server needed).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/Headless.h"
#include "engine/platform/GlDriverLeaks.h"

extern "C" const char* __lsan_default_suppressions() { return engine::kGlDriverLeakSuppressions; }

namespace fs = std::filesystem;

namespace {

class ScreenshotRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    dir = fs::temp_directory_path() / ("torva-shot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  app::Options shot(const std::string& name) const {
    app::Options o;
    o.screenshot = (dir / name).string();
    o.frames = 3;
    o.scene = "Demo";
    o.settings = (dir / "settings.toml").string();
    return o;
  }
  fs::path dir;
};

TEST_F(ScreenshotRun, ScriptedControllersWithoutAScriptDriveTheShot) {
  app::Options o = shot("pads.png");
  o.controllers = 4;
  ASSERT_EQ(app::runWindowed(o), 0);
  EXPECT_EQ(slurp(o.screenshot).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(ScreenshotRun, ScriptedInputLaysTheInterfaceOutForTheWindowSize) {
  // 4:3, so a layout made for 1920 x 1080 would be stretched unevenly. The same shot read
  // from the devices and from scripted input (nothing pressed in either) must be the same.
  app::Options devices = shot("devices.png");
  devices.windowWidth = 1024;
  devices.windowHeight = 768;
  app::Options scripted = devices;
  scripted.screenshot = (dir / "scripted.png").string();
  scripted.controllers = 0;
  ASSERT_EQ(app::runWindowed(devices), 0);
  ASSERT_EQ(app::runWindowed(scripted), 0);
  EXPECT_TRUE(slurp(devices.screenshot) == slurp(scripted.screenshot));
}

}  // namespace

namespace {

// With --stats a screenshot run ends with one line of its frame times and the scene's
// resolution scale: 1 for a screenshot unless the RenderScale setting pins another.
TEST_F(ScreenshotRun, StatsLineAtTheEndNamesFramesAndScale) {
  struct Case {
    const char* what;
    bool stats;
    const char* settings;  // settings file text
    const char* expected;  // regular expression the whole of standard error matches
  };
  const char* line = "stats: frames 3 p50 [0-9]+\\.[0-9]{2} ms p99 [0-9]+\\.[0-9]{2} ms max [0-9]+\\.[0-9]{2} ms scale ";
  const Case cases[] = {
      {"adaptive: a screenshot stays at 1", true, "", "scale 1\\.00\n$"},
      {"pinned", true, "RenderScale = 60\n", "scale 0\\.60\n$"},
      {"pinned below the range", true, "RenderScale = 20\n", "using 40\n.*scale 0\\.40\n$"},
      {"no --stats, no line", false, "RenderScale = 60\n", "^$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::Options o = shot("stats.png");
    o.stats = c.stats;
    std::ofstream(o.settings) << c.settings;
    testing::internal::CaptureStderr();
    ASSERT_EQ(app::runWindowed(o), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::regex_search(err, std::regex(c.expected))) << err;
    if (c.stats) {
      EXPECT_TRUE(std::regex_search(err, std::regex(line))) << err;
    }
  }
}

}  // namespace
