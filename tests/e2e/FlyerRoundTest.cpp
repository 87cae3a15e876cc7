// The whole scene "5_Minigame4" headless: from the information panel through the
// countdown and play to the score overview with no set-up warning, and the golden run
// (fixed seed, a steered round, the same state dump every time).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/headless/StateDump.h"
#include "game/arenas/flyer/Bird.h"
#include "game/arenas/flyer/Core.h"
#include "game/arenas/flyer/GameOverScreen.h"
#include "game/arenas/flyer/PipeManager.h"
#include "game/frame/GameManager4.h"
#include "game/state/CommonValues.h"
#include "tests/e2e/FlyerPilot.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::InputControl;
using game::state::CommonValues;
using game::state::State;

/// Per seat: how far above (or below) the gap's centre it aims.
constexpr std::array<float, 8> kAims{0.0f, 0.3f, -0.3f, 0.6f, -0.6f, 0.9f, -0.9f, 1.2f};

class FlyerRoundTest : public testkit::RuntimeTest {
 protected:
  FlyerRoundTest() {
    CommonValues::resetToDefaults();
    engine::log::setSink([this](engine::log::Level level, std::string_view m) {
      if (level != engine::log::Level::Info) warnings.emplace_back(m);
    });
  }
  ~FlyerRoundTest() override {
    runtime_.reset();
    engine::log::setSink(nullptr);
    CommonValues::resetToDefaults();
  }

  void start(std::uint64_t seed, const std::string& party) {
    restart(seed);
    const engine::SceneRegistry scenes = content::scenes();
    for (const auto& e : scenes.entries()) rt().scenes().add(e.name, e.build);
    content::install(rt());
    std::string error;
    ASSERT_TRUE(content::applyParty({party, 1, std::nullopt}, rt(), error)) << error;
    ASSERT_TRUE(rt().loadSceneNow("5_Minigame4"));
  }

  /// Dismisses the panel with seat 1's button, then flies `seconds` with the steady hand;
  /// every tap is also written as an input-script line when `script` is given.
  void playRound(double seconds, std::ostream* script = nullptr) {
    frames(2);
    pads().tap(1, InputControl::Button0);
    if (script) *script << "at 0.02 tap P1_Button0\n";
    flyerpilot::Pilot pilot(rt());
    for (double t = 0.0; t < seconds && rt().sceneName() == "5_Minigame4"; t += 1.0 / 60.0) {
      pilot.steer(kAims, [&](int s) {
        pads().tap(s, InputControl::Button1);
        if (script) *script << "at " << rt().time().time + 0.5 / 60.0 << " tap P" << s << "_Button1\n";
      });
      frames(1);
    }
  }

  std::vector<std::string> warnings;
};

TEST_F(FlyerRoundTest, FromThePanelToTheScoreOverview) {
  start(5, "single:1,2,3,4,5,6,7,8");
  frames(30);
  EXPECT_EQ(CommonValues::getGameState(), State::INIT);  // the panel waits for a seat's button
  for (int s = 1; s <= 8; ++s) EXPECT_NE(rt().find("Bird" + std::to_string(s) + "(Clone)"), nullptr);
  EXPECT_EQ(CommonValues::player(4)->color_text, "Yellow");
  EXPECT_NE(rt().find("LevelLight0(Clone)"), nullptr);

  bool sawPlay = false;
  int rows = 0, deaths = 0, gapSounds = 0;
  size_t objectsAtFirstRetire = 0;
  pads().tap(3, InputControl::Button0);
  flyerpilot::Pilot pilot(rt());
  for (int f = 0; f < 60 * 230 && rt().sceneName() == "5_Minigame4"; ++f) {
    pilot.steer(kAims, [&](int s) { pads().tap(s, InputControl::Button1); });
    frames(1);
    if (rt().sceneName() != "5_Minigame4") break;
    sawPlay = sawPlay || CommonValues::getGameState() == State::PLAY;
    deaths = std::max(deaths, CommonValues::iNumberOfDeaths);
    for (auto* bird : rt().findAllComponents<Pellwick::ArcadeGame::WingDrift::Bird>())
      gapSounds = std::max(gapSounds, bird->soundScore->playCount());
    rows = rt().find("Core")->get<Pellwick::ArcadeGame::WingDrift::Core>()->score;
    const auto& course = *rt().find("PipeManager")->get<Pellwick::ArcadeGame::WingDrift::PipeManager>();
    if (objectsAtFirstRetire == 0 && !course.inactiveInstances1.empty()) objectsAtFirstRetire = rt().objects().size();
    if (objectsAtFirstRetire > 0) {
      EXPECT_LE(rt().objects().size(), objectsAtFirstRetire);  // rows are reused from then on
    }
  }
  EXPECT_TRUE(sawPlay);
  EXPECT_GT(rows, 3);     // the steady hand gets the flock through walls
  EXPECT_GT(gapSounds, 3);  // and their gaps sound
  EXPECT_GE(deaths, 1);   // and not everyone through all of them
  EXPECT_EQ(rt().sceneName(), "6_ScoreOverview");
  EXPECT_EQ(CommonValues::iNumberOfRounds, 1);
  int points = 0;
  for (int s = 1; s <= 8; ++s) points += CommonValues::player(s)->score;
  EXPECT_GT(points, 0);
  // The flock's best count is kept for the next run.
  EXPECT_EQ(rt().store().getInt(Pellwick::ArcadeGame::WingDrift::GameOverScreen::kBestScoreKey), rows);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(FlyerRoundTest, GoldenRunEndsInTheSameStateEveryTime) {
  auto run = [&](std::uint64_t seed) {
    start(seed, "single:1,2,3,4,5,6,7,8");
    playRound(40.0);
    nlohmann::json dump = engine::dumpState(rt());
    EXPECT_TRUE(dump.contains("state") && dump["state"].contains("PlayerParameterArray"));
    return dump.dump();
  };
  const std::string first = run(42);
  const int deaths = CommonValues::iNumberOfDeaths;
  EXPECT_EQ(run(42), first);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, deaths);
  EXPECT_NE(run(43), first);
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Writes the steered round as an input script for screenshots of real play (run by hand:
// FLYER_SCRIPT=/tmp/flock.txt test_e2e_flyer --gtest_also_run_disabled_tests
// --gtest_filter=*Record*; the screenshot then uses --seed 1 and the same party).
TEST_F(FlyerRoundTest, DISABLED_RecordScreenshotScript) {
  const char* path = std::getenv("FLYER_SCRIPT");
  ASSERT_NE(path, nullptr);
  std::ofstream out(path);
  start(1, "single:1,2,3,4,5,6,7,8");
  playRound(120.0, &out);
}

}  // namespace
