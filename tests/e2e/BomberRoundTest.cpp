// The whole scene "5_Minigame2" headless: from the information panel through the countdown
// and play to the score overview without a single set-up warning, the K.O. match after the
// last round, and the golden run (fixed seed, scripted round, the same state dump every time).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/headless/StateDump.h"
#include "game/arenas/bomber/PlayerController.h"
#include "game/arenas/bomber/PlayerManager2.h"
#include "game/state/CommonValues.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::InputControl;
using game::state::CommonValues;
using game::state::State;

class BomberRoundTest : public testkit::RuntimeTest {
 protected:
  BomberRoundTest() { CommonValues::resetToDefaults(); }
  ~BomberRoundTest() override {
    runtime_.reset();
    CommonValues::resetToDefaults();
  }

  /// A fresh run of the game's scenes with `party` (as --party gives it) on stage `stage`.
  void start(std::uint64_t seed, const std::string& party, int difficulty, int stage) {
    restart(seed);
    const engine::SceneRegistry scenes = content::scenes();
    for (const auto& e : scenes.entries()) rt().scenes().add(e.name, e.build);
    content::install(rt());
    std::string error;
    ASSERT_TRUE(content::applyParty({party, difficulty, std::nullopt}, rt(), error)) << error;
    ASSERT_TRUE(content::applyStage(stage, error)) << error;
    ASSERT_TRUE(rt().loadSceneNow("5_Minigame2"));
  }

  /// Scripted bombers: every seat walks one of the four directions for a while, then the
  /// next, and drops a bomb now and then, each at its own pace, the same way in every run.
  void steer(double t, int seats) {
    static const float dirs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const int frame = static_cast<int>(std::lround(t * 60.0));
    for (int s = 1; s <= seats; ++s) {
      const int leg = static_cast<int>(t * (1.1 + 0.17 * s)) + s;
      pads().setAxis(s, InputControl::Horizontal, dirs[leg % 4][0]);
      pads().setAxis(s, InputControl::Vertical, dirs[leg % 4][1]);
      if (frame % (70 + 11 * s) == 0) pads().tap(s, InputControl::Button1);
    }
  }

  /// Dismisses the panel with seat 1's button, then plays up to `seconds` with scripted input.
  void playRound(double seconds, int seats) {
    frames(2);
    pads().tap(1, InputControl::Button0);
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
      steer(t, seats);
      frames(1);
      if (rt().sceneName() != "5_Minigame2") break;
    }
  }

  game::bomber::PlayerManager2& players() { return *rt().find("PlayerManager")->get<game::bomber::PlayerManager2>(); }
  engine::SceneObject* character(int seat) { return players().oActivePlayerArray[static_cast<size_t>(seat - 1)].get(); }
};

TEST_F(BomberRoundTest, FromThePanelToTheScoreOverviewOnEveryStage) {
  for (int stage = 0; stage < 4; ++stage) {
    SCOPED_TRACE(stage);
    engine::log::Capture log;
    start(5 + static_cast<std::uint64_t>(stage), "single:1,2,3,4", 2, stage);
    frames(30);
    EXPECT_EQ(CommonValues::getGameState(), State::INIT);  // the panel waits for a seat's button
    for (int s = 1; s <= 4; ++s) EXPECT_NE(character(s), nullptr);
    EXPECT_EQ(CommonValues::GameLevel(), stage);

    bool sawPlay = false;
    int eliminated = 0;
    pads().tap(2, InputControl::Button0);
    for (int f = 0; f < 60 * 215 && rt().sceneName() == "5_Minigame2"; ++f) {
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
    EXPECT_GE(eliminated, 1);  // the scripted bombers blast each other
    EXPECT_EQ(log.count(engine::log::Level::Warning), 0) << log.text();
    EXPECT_EQ(log.count(engine::log::Level::Error), 0) << log.text();
  }
}

TEST_F(BomberRoundTest, ATieAfterTheLastRoundReloadsTheArenaForTheTiedSeats) {
  engine::log::Capture log;
  start(3, "single:1,2,3", 0, 1);
  CommonValues::iNumberOfRounds = CommonValues::iMaxNumberOfRounds - 1;
  CommonValues::player(2)->score = 1;
  frames(2);
  pads().tap(1, InputControl::Button0);
  while (CommonValues::getGameState() != State::PLAY) frames(1);
  // Seat 3 out first (0 points), then seat 2 (1 point): seats 1 and 2 tie at 2 points.
  for (int seat : {3, 2}) character(seat)->get<game::bomber::PlayerController>()->Dead();
  frames(2);
  EXPECT_EQ(CommonValues::getGameState(), State::GAMEOVER);
  advance(4.5);
  EXPECT_EQ(rt().sceneName(), "5_Minigame2");
  EXPECT_EQ(CommonValues::sCanvasSuddenDeathText, "K.O. MATCH");
  EXPECT_EQ(CommonValues::player(1)->mode, 3);
  EXPECT_EQ(CommonValues::player(2)->mode, 3);
  frames(2);
  EXPECT_NE(character(1), nullptr);
  EXPECT_NE(character(2), nullptr);
  EXPECT_EQ(character(3), nullptr);
  EXPECT_EQ(CommonValues::NumberOfPlayers(), 3);  // places still count the whole party
  EXPECT_EQ(log.count(engine::log::Level::Warning), 0) << log.text();
}

TEST_F(BomberRoundTest, GoldenRunEndsInTheSameStateEveryTime) {
  auto run = [&](std::uint64_t seed) {
    start(seed, "single:1,2,3,4,5,6,7,8", 2, 2);
    playRound(60.0, 8);
    nlohmann::json dump = engine::dumpState(rt());
    EXPECT_TRUE(dump.contains("state") && dump["state"].contains("PlayerParameterArray"));
    return dump.dump();
  };
  auto seatsOut = [] {
    int out = 0;
    for (const auto& p : CommonValues::PlayerParameterArray) out += p.state == 0 ? 1 : 0;
    return out;
  };
  const std::string first = run(42);
  const int out = seatsOut();
  EXPECT_GE(out, 1);  // the blasts did eliminate
  EXPECT_EQ(run(42), first);
  EXPECT_EQ(seatsOut(), out);
  EXPECT_NE(run(43), first);  // the dump does depend on the run
}

}  // namespace
