// The game as a first-time player meets it, through the headless runner: an empty
// settings file, the language choice and the introduction pages, the assignment of four
// scripted controllers and four empty seats, the main menu with its music; then a second
// run with the file that was written (the information panels switched off, so the pages
// do not come back), which opens straight on the main menu with the same assignment; and
// the exit button.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/Headless.h"
#include "content/look/Sounds.h"
#include "engine/store/SettingsStore.h"
#include "game/state/CommonValues.h"

namespace fs = std::filesystem;

namespace {

class MenuFirstStartTest : public ::testing::Test {
 protected:
  MenuFirstStartTest() {
    dir = fs::temp_directory_path() / ("torva-menus-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~MenuFirstStartTest() override {
    fs::remove_all(dir);
    game::state::CommonValues::resetToDefaults();
  }

  /// Runs `torva --headless` with `args` (and the settings file, the script and the dump
  /// of this test); the exit code.
  /// Dumps named in the script are written into the test's folder.
  int run(std::vector<std::string> args, std::string script) {
    for (size_t at = script.find("dump "); at != std::string::npos; at = script.find("dump ", at + 5))
      script.insert(at + 5, (dir / "").string());
    write("script.txt", script);
    args.insert(args.end(), {"--headless", "--settings", (dir / "settings.toml").string(), "--input-script",
                             (dir / "script.txt").string(), "--dump-state", (dir / "end.json").string()});
    app::Options o;
    std::string error;
    EXPECT_TRUE(app::parseCommandLine(args, o, error)) << error;
    return app::runHeadless(o);
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  nlohmann::json dump(const std::string& name) {
    std::ifstream in(dir / name);
    return nlohmann::json::parse(in);
  }
  static bool active(const nlohmann::json& d, const std::string& object) {
    for (const auto& o : d["objects"])
      if (o["name"] == object) return o["active"].get<bool>();
    return false;
  }
  static bool playing(const nlohmann::json& d, content::look::Cue cue) {
    for (const auto& s : d["state"]["sound"])
      if (s["clip"] == content::look::cueClip(cue)->name) return true;
    return false;
  }
  /// The controller whose row drives seat 1 … 8 in a dump (9: none).
  static std::vector<int> seats(const nlohmann::json& d) {
    std::vector<int> out;
    for (const auto& row : d["state"]["sControllerInputArray"]) out.push_back(row[3].get<std::string>()[1] - '0');
    return out;
  }

  fs::path dir;
};

// Pages 5 → 0 with the 2 s page lock, then the assignment: controllers 2, 4, 1 and 3 take
// seats 1, 3, 4 and 6; the other seats are left empty with the no-player button.
const char* kFirstStart = R"(
at 0.5 dump pages.json
at 0.6 click BritishFlagButton
at 1.0 click TorvaLogoButton        # inside the lock: ignored
at 3.0 click TorvaLogoButton
at 5.5 click TorvaLogoButton
at 8.0 click TorvaLogoButton
at 10.5 tap P2_Button0              # not the last page yet: ignored
at 10.6 click TorvaLogoButton
at 13.0 dump lastpage.json
at 13.1 tap P3_Button0              # any controller's own button closes the last page
at 14.0 dump assignment.json
at 14.5 tap P2_Button0
at 15.0 click NoPlayerButton
at 15.5 tap P4_Button0
at 16.0 tap P2_Button0              # controller 2 has a seat already
at 16.5 tap P1_Button0
at 17.0 tap P2_Button1              # the menu controller (2) presses the no-player button
at 17.5 tap P3_Button0
at 18.0 click NoPlayerButton
at 18.5 click NoPlayerButton
at 19.0 dump end.json
at 19.5 click GameInfo              # the pages are seen: information panels off
)";

TEST_F(MenuFirstStartTest, PagesAssignmentAndMainMenuThenTheSameOnARestart) {
  ASSERT_EQ(run({"--controllers", "4", "--seconds", "20"}, kFirstStart), 0);

  const auto pages = dump("pages.json");
  EXPECT_EQ(pages["scene"], "0_MainMenu");
  EXPECT_TRUE(active(pages, "Page5"));
  EXPECT_TRUE(pages["state"]["bPopUpActive"].get<bool>());
  EXPECT_FALSE(playing(pages, content::look::Cue::GameMenuMusic));

  const auto last = dump("lastpage.json");
  EXPECT_TRUE(active(last, "Page0")) << "the logo presses outside the lock led to the last page";
  for (const char* p : {"Page1", "Page2", "Page3", "Page4", "Page5"}) EXPECT_FALSE(active(last, p)) << p;

  const auto assignment = dump("assignment.json");
  EXPECT_FALSE(active(assignment, "Page0"));
  EXPECT_TRUE(active(assignment, "PopUpPlayerAssignment"));
  EXPECT_TRUE(assignment["state"]["bSceneInfoArray"][0].get<bool>());

  const auto end = dump("end.json");
  EXPECT_EQ(end["scene"], "0_MainMenu");
  EXPECT_FALSE(active(end, "PopUpPlayerAssignment"));
  EXPECT_FALSE(end["state"]["bPopUpActive"].get<bool>());
  EXPECT_EQ(seats(end), (std::vector<int>{2, 9, 4, 1, 9, 3, 9, 9}));
  EXPECT_EQ(end["state"]["iEventSystemPlayer"], 2);
  EXPECT_TRUE(playing(end, content::look::Cue::GameMenuMusic)) << "the menu music once no pop-up is open";

  {
    engine::FileSettingsStore saved(dir / "settings.toml");
    EXPECT_EQ(saved.getInt("PlayerAssignment"), 1);
    EXPECT_EQ(saved.getInt("EventSystemPlayer"), 2);
    EXPECT_TRUE(saved.hasKey("GermanLanguage"));
    EXPECT_EQ(saved.getInt("GermanLanguage"), 0);
    EXPECT_EQ(saved.getInt("InfoDeactive"), 1);
    const int expected[8] = {2, 9, 4, 1, 9, 3, 9, 9};
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(saved.getInt("PlayerPosition" + std::to_string(s)), expected[s - 1]) << s;
  }

  // A second run with that file: no pages, no assignment, the same seats.
  ASSERT_EQ(run({"--controllers", "4", "--seconds", "2"}, "at 1 dump second.json\n"), 0);
  const auto second = dump("second.json");
  EXPECT_EQ(second["scene"], "0_MainMenu");
  EXPECT_FALSE(second["state"]["bPopUpActive"].get<bool>());
  for (const char* p : {"Page0", "Page5", "PopUpPlayerAssignment"}) EXPECT_FALSE(active(second, p)) << p;
  EXPECT_EQ(seats(second), (std::vector<int>{2, 9, 4, 1, 9, 3, 9, 9}));
  EXPECT_EQ(second["state"]["iEventSystemPlayer"], 2);
  EXPECT_TRUE(playing(second, content::look::Cue::GameMenuMusic));
}

TEST_F(MenuFirstStartTest, TheGermanFlagGivesGermanPagesAndTexts) {
  ASSERT_EQ(run({"--controllers", "1", "--seconds", "3"}, "at 0.5 click GermanFlagButton\nat 0.6 click TorvaLogoButton\n"
                                                            "at 1 dump de.json\n"),
            0);
  const auto de = dump("de.json");
  EXPECT_TRUE(de["state"]["bGermanLanguage"].get<bool>());
  EXPECT_FALSE(active(de, "Seite4")) << "no lock after the German flag: the logo moved on at once";
  EXPECT_TRUE(active(de, "Seite3"));
  engine::FileSettingsStore saved(dir / "settings.toml");
  EXPECT_EQ(saved.getInt("GermanLanguage"), 1);
}

TEST_F(MenuFirstStartTest, TheExitButtonSavesAndEndsTheRunWithItsDump) {
  write("settings.toml", "InfoDeactive = 1\nMusicDeactive = 1\n");
  ASSERT_EQ(run({"--controllers", "2", "--seconds", "30"}, "at 1 click ExitButton\n"), 0);
  const auto end = dump("end.json");
  EXPECT_EQ(end["scene"], "0_MainMenu");
  EXPECT_LT(end["time"].get<double>(), 2.0) << "the run ended at the exit button, long before 30 s";
  engine::FileSettingsStore saved(dir / "settings.toml");
  EXPECT_EQ(saved.getInt("MusicDeactive"), 1);
  EXPECT_EQ(saved.getInt("InfoDeactive"), 1);
}

}  // namespace
