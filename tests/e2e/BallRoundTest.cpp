// The whole scene "5_Minigame1" headless: from the information panel through the
// countdown and play to the score overview, and the golden run (fixed seed, scripted
// round, the same state dump every time).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "engine/headless/StateDump.h"
#include "game/arenas/ball/BallManager.h"
#include "game/state/CommonValues.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::InputControl;
using game::state::CommonValues;
using game::state::State;

class BallRoundTest : public testkit::RuntimeTest {
 protected:
  BallRoundTest() { CommonValues::resetToDefaults(); }
  ~BallRoundTest() override {
    runtime_.reset();
    CommonValues::resetToDefaults();
  }

  /// A fresh run of the game's scenes with `party` (as --party gives it), in the arena.
  void start(std::uint64_t seed, const std::string& party, int difficulty) {
    restart(seed);
    const engine::SceneRegistry scenes = content::scenes();
    for (const auto& e : scenes.entries()) rt().scenes().add(e.name, e.build);
    content::install(rt());  // the shared state from its defaults, the dump sections
    std::string error;
    ASSERT_TRUE(content::applyParty({party, difficulty, std::nullopt}, rt(), error)) << error;
    ASSERT_TRUE(rt().loadSceneNow("5_Minigame1"));
  }

  /// Scripted sticks: every seat sweeps its paddle from side to side at its own pace and
  /// leans forward now and then, the same way in every run.
  void steer(double t, int seats) {
    for (int s = 1; s <= seats; ++s) {
      const double phase = t * (0.6 + 0.13 * s) + s;
      pads().setAxis(s, InputControl::Horizontal, static_cast<float>(std::sin(phase)));
      pads().setAxis(s, InputControl::Vertical, static_cast<float>(std::sin(phase * 0.7) > 0.6 ? 1.0 : -0.4));
    }
  }

  /// Dismisses the panel with seat 1's button, then plays `seconds` with scripted sticks.
  void playRound(double seconds, int seats) {
    frames(2);
    pads().tap(1, InputControl::Button0);
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
      steer(t, seats);
      frames(1);
      if (rt().sceneName() != "5_Minigame1") break;
    }
  }

  int seatsInPlay() const {
    int n = 0;
    for (const auto& p : CommonValues::PlayerParameterArray) n += p.state;
    return n;
  }
};

TEST_F(BallRoundTest, FromThePanelToTheScoreOverview) {
  start(7, "single:1,2,3,4", 2);
  frames(30);
  EXPECT_EQ(CommonValues::getGameState(), State::INIT);  // the panel waits for a seat's button
  ASSERT_NE(rt().find("Ball_0"), nullptr);
  EXPECT_EQ(CommonValues::MaxNumberOfBalls(), 3);
  EXPECT_EQ(CommonValues::NumberOfItems(), 1);  // the first pick-up lies there from the start

  bool sawPlay = false;
  int eliminated = 0;
  pads().tap(2, InputControl::Button0);
  for (int f = 0; f < 60 * 260 && rt().sceneName() == "5_Minigame1"; ++f) {
    steer(f / 60.0, 4);
    frames(1);
    sawPlay = sawPlay || CommonValues::getGameState() == State::PLAY;
    eliminated = std::max(eliminated, CommonValues::iNumberOfDeaths);
  }
  EXPECT_TRUE(sawPlay);
  EXPECT_EQ(rt().sceneName(), "6_ScoreOverview");
  EXPECT_EQ(CommonValues::iNumberOfRounds, 1);
  const State end = CommonValues::getGameState();
  EXPECT_TRUE(end == State::TIMEUP || end == State::GAMEOVER || end == State::DRAWN) << CommonValues::stateName(end);
  // Every seat scored from this round (time-up gives each exactly one point).
  int points = 0;
  for (int s = 1; s <= 4; ++s) points += CommonValues::player(s)->score;
  EXPECT_GT(points, 0);
  EXPECT_GE(eliminated, 1);  // the scripted sticks let balls through
}

TEST_F(BallRoundTest, GoldenRunEndsInTheSameStateEveryTime) {
  auto run = [&](std::uint64_t seed) {
    start(seed, "single:1,2,3,4,5,6,7,8", 2);
    playRound(75.0, 8);
    nlohmann::json dump = engine::dumpState(rt());
    EXPECT_TRUE(dump.contains("state") && dump["state"].contains("PlayerParameterArray"));
    return dump.dump();
  };
  const std::string first = run(42);
  const int deaths = CommonValues::iNumberOfDeaths;
  EXPECT_EQ(run(42), first);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, deaths);
  EXPECT_NE(run(43), first);  // the dump does depend on the run
}

}  // namespace
