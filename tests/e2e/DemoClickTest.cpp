// Headless runs of the demo scene: an input script clicks the on-screen button and the
// state dump shows its effect.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Headless.h"

namespace fs = std::filesystem;

namespace {

/// The demo's dump after 1.5 s with `script`; null on failure.
nlohmann::json runDemo(const std::string& script) {
  const fs::path dir = fs::temp_directory_path() / ("torva-e2e-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  app::Options o;
  o.headless = true;
  o.seconds = 1.5;
  o.scene = "Demo";
  o.inputScript = (dir / "script.txt").string();
  o.dumpState = (dir / "end.json").string();
  EXPECT_EQ(app::runHeadless(o), 0);
  std::ifstream in(o.dumpState);
  nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
  fs::remove_all(dir);
  return dump;
}

bool isActive(const nlohmann::json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return o["active"].get<bool>();
  ADD_FAILURE() << "no object " << name << " in the dump";
  return false;
}

TEST(DemoClickTest, ClickingTheDemoButtonTogglesTheSpinner) {
  struct Case {
    const char* script;
    bool spinnerActive;
  } cases[] = {
      {"", true},
      {"at 0.5 click DemoButton\n", false},
      {"at 0.5 click DemoButton\nat 1 click DemoButton\n", true},
      {"at 0.5 click DemoButtonLabel\n", true},  // not a button: ignored
      {"at 0.5 connect 1\nat 0.6 tap P1_Button1\n", false},  // the menu input's submit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const nlohmann::json dump = runDemo(c.script);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(isActive(dump, "Spinner"), c.spinnerActive);
  }
}

}  // namespace
