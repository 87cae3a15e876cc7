// The whole scene "5_Minigame3" headless: every level from the information panel through
// the countdown and play to the score overview with no set-up warning, a tank falling
// into lava after time-up, the K.O. match on the same level, and the golden run (fixed
// seed, scripted round, the same state dump every time).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/headless/StateDump.h"
#include "engine/physics/RigidBody.h"
#include "game/arenas/tank/PlayerManager3.h"
#include "game/state/CommonValues.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::InputControl;
using game::state::CommonValues;
using game::state::State;

constexpr const char* kScene = "5_Minigame3";

class TankRoundTest : public testkit::RuntimeTest {
 protected:
  TankRoundTest() { CommonValues::resetToDefaults(); }
  ~TankRoundTest() override {
    runtime_.reset();
    CommonValues::resetToDefaults();
  }

  /// A fresh run of the game's scenes with `party` (as --party gives it), in the arena on `level`.
  void start(std::uint64_t seed, const std::string& party, int level) {
    restart(seed);
    const engine::SceneRegistry scenes = content::scenes();
    for (const auto& e : scenes.entries()) rt().scenes().add(e.name, e.build);
    content::install(rt());
    std::string error;
    ASSERT_TRUE(content::applyParty({party, 0, std::nullopt}, rt(), error)) << error;
    CommonValues::setGameLevel(level);
    ASSERT_TRUE(rt().loadSceneNow(kScene));
  }

  /// Scripted sticks and fire buttons: every seat drives its own curve and fires in bursts,
  /// the same way in every run.
  void steer(double t, int seats, int variant = 0) {
    for (int s = 1; s <= seats; ++s) {
      const double phase = t * (0.5 + 0.11 * s) + s + variant;
      pads().setAxis(s, InputControl::Vertical, static_cast<float>(std::sin(phase) > -0.3 ? 0.8 : -0.5));
      pads().setAxis(s, InputControl::Horizontal, static_cast<float>(std::sin(phase * 1.7) * 0.6));
      const bool hold = std::fmod(t + 0.37 * s, 1.6) < 0.5;
      if (hold) pads().press(s, InputControl::Button1);
      else pads().release(s, InputControl::Button1);
    }
  }

  /// Dismisses the panel with seat 1's button, then plays up to `seconds` with scripted
  /// input while the scene lasts.
  void playRound(double seconds, int seats, int variant) {
    frames(2);
    pads().tap(1, InputControl::Button0);
    for (double t = 0.0; t < seconds && rt().sceneName() == kScene; t += 1.0 / 60.0) {
      steer(t, seats, variant);
      frames(1);
    }
  }

  game::tank::PlayerManager3& players() { return *rt().find("PlayerManager")->get<game::tank::PlayerManager3>(); }
};

TEST_F(TankRoundTest, EveryLevelPlaysFromThePanelToTheScoreOverview) {
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    engine::log::Capture log;
    start(11, "single:1,2,3,4,5,6,7,8", level);
    frames(30);
    EXPECT_EQ(CommonValues::getGameState(), State::INIT);  // the panel waits for a seat's button
    for (int s = 1; s <= 8; ++s) EXPECT_NE(players().oActivePlayerArray[static_cast<size_t>(s - 1)].get(), nullptr);
    bool sawPlay = false;
    int deaths = 0;
    pads().tap(2, InputControl::Button0);
    for (int f = 0; f < 60 * 215 && rt().sceneName() == kScene; ++f) {
      steer(f / 60.0, 8);
      frames(1);
      sawPlay = sawPlay || CommonValues::getGameState() == State::PLAY;
      deaths = std::max(deaths, CommonValues::iNumberOfDeaths);
    }
    EXPECT_TRUE(sawPlay);
    EXPECT_EQ(rt().sceneName(), "6_ScoreOverview");
    EXPECT_EQ(CommonValues::iNumberOfRounds, 1);
    EXPECT_GE(deaths, 1);  // shells, edges, water and lava took their toll
    int points = 0;
    for (int s = 1; s <= 8; ++s) points += CommonValues::player(s)->score;
    EXPECT_GT(points, 0);
    EXPECT_EQ(log.count(engine::log::Level::Warning), 0) << log.text();
    EXPECT_EQ(log.count(engine::log::Level::Error), 0) << log.text();
  }
}

TEST_F(TankRoundTest, ATankInLavaAfterTimeUpIsDestroyedButEveryMemberKeepsExactlyOnePoint) {
  start(5, "single:1,2,3", 0);
  frames(2);
  pads().tap(1, InputControl::Button0);
  // Nobody moves: time runs out with all three in play.
  while (CommonValues::getGameState() != State::TIMEUP && rt().time().time < 230.0) frames(1);
  ASSERT_EQ(CommonValues::getGameState(), State::TIMEUP);
  for (int s = 1; s <= 3; ++s) ASSERT_EQ(CommonValues::player(s)->score, 1);
  engine::SceneObject* lava = nullptr;
  for (engine::SceneObject* o : rt().objects())
    if (o->name().rfind("Lava", 0) == 0) lava = o;
  ASSERT_NE(lava, nullptr);
  engine::SceneObject* tank = players().oActivePlayerArray[0].get();
  tank->transform().setPosition(lava->transform().position() + engine::Vec3(0, 1.3f, 0));
  frames(30);
  EXPECT_FALSE(tank->activeSelf());  // destroyed all the same
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(CommonValues::player(s)->score, 1) << s;
    EXPECT_EQ(CommonValues::player(s)->death_ranking, 1) << s;
  }
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 0);
  advance(4.5);
  EXPECT_EQ(rt().sceneName(), "6_ScoreOverview");
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(CommonValues::player(s)->score, 1) << s;
}

TEST_F(TankRoundTest, TheKnockOutMatchAfterTheLastRoundReplaysTheSameLevel) {
  start(9, "single:1,2", 2);
  CommonValues::iMaxNumberOfRounds = 1;
  frames(2);
  pads().tap(1, InputControl::Button0);
  // Both stand still: time-up leaves them tied, so they play it out.
  for (int f = 0; f < 60 * 215 && CommonValues::sCanvasSuddenDeathText != "K.O. MATCH"; ++f) frames(1);
  frames(2);
  EXPECT_EQ(rt().sceneName(), kScene);
  EXPECT_EQ(CommonValues::sCanvasSuddenDeathText, "K.O. MATCH");
  EXPECT_EQ(CommonValues::GameLevel(), 2);
  EXPECT_NE(rt().find("GroundGlacier(Clone)"), nullptr);
  EXPECT_EQ(CommonValues::player(1)->mode, 3);
  EXPECT_NE(players().oActivePlayerArray[0].get(), nullptr);
  EXPECT_NE(players().oActivePlayerArray[1].get(), nullptr);
}

TEST_F(TankRoundTest, GoldenRunEndsInTheSameStateEveryTime) {
  // Mid-round, after the countdown and 5 s of play: tanks driving, shells flying, some out.
  auto run = [&](int variant) {
    start(42, "single:1,2,3,4,5,6,7,8", 1);
    playRound(12.0, 8, variant);
    EXPECT_EQ(rt().sceneName(), kScene);
    nlohmann::json dump = engine::dumpState(rt());
    EXPECT_TRUE(dump.contains("state") && dump["state"].contains("PlayerParameterArray"));
    return dump.dump();
  };
  const std::string first = run(0);
  const int deaths = CommonValues::iNumberOfDeaths;
  EXPECT_GE(deaths, 1);
  EXPECT_EQ(run(0), first);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, deaths);
  EXPECT_NE(run(1), first);  // the dump does depend on the play
}

}  // namespace
