// A whole party headless: ten rounds in the ball arena with their score overviews, the
// victory stage, and back through the main menu into a new party.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "engine/headless/InputScript.h"
#include "game/state/CommonValues.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using game::state::CommonValues;

class PartyLoopTest : public testkit::RuntimeTest {
 protected:
  PartyLoopTest() { CommonValues::resetToDefaults(); }
  ~PartyLoopTest() override {
    runtime_.reset();
    CommonValues::resetToDefaults();
  }
};

// Seat 1 taps its buttons (panels, continue, the stand-in menus) and swings its stick;
// seat 2 never moves. The seed fixes what happens; the test checks only the road.
std::string partyScript(double seconds) {
  std::string s;
  int i = 0;
  for (double t = 0.5; t < seconds; t += 0.7, ++i) {
    s += "at " + std::to_string(t) + " tap P1_Button" + (i % 2 == 0 ? "0" : "1") + "\n";
    if (i % 3 == 0) s += "at " + std::to_string(t) + " axis P1_Vertical " + ((i / 3) % 2 == 0 ? "1" : "-1") + "\n";
    if (i % 5 == 0) s += "at " + std::to_string(t) + " axis P1_Horizontal " + ((i / 5) % 2 == 0 ? "1" : "-1") + "\n";
  }
  return s;
}

TEST_F(PartyLoopTest, TenRoundsThenVictoryThenANewParty) {
  const engine::SceneRegistry scenes = content::scenes();
  for (const auto& e : scenes.entries()) rt().scenes().add(e.name, e.build);
  content::install(rt());
  std::string error;
  ASSERT_TRUE(content::applyParty({"single:1,2", std::nullopt, 10}, rt(), error)) << error;
  ASSERT_TRUE(rt().loadSceneNow("5_Minigame1"));

  engine::InputScript script;
  ASSERT_TRUE(engine::parseInputScript(partyScript(1200), "party", script, error)) << error;
  engine::ScriptPlayer player(std::move(script));

  std::vector<std::string> road;  // scenes in the order they were entered
  int roundsAtVictory = -1;
  const double dt = 1.0 / 60.0;
  while (rt().time().time < 1200) {
    player.beforeFrame(rt(), dt);
    rt().frame(dt);
    if (road.empty() || road.back() != rt().sceneName()) {
      road.push_back(rt().sceneName());
      if (rt().sceneName() == "7_VictoryStage") roundsAtVictory = CommonValues::iNumberOfRounds;
      if (rt().sceneName() == "0_MainMenu") break;
    }
  }
  ASSERT_FALSE(road.empty());
  ASSERT_EQ(road.back(), "0_MainMenu") << "the party reached its end and the main menu";
  EXPECT_EQ(roundsAtVictory, 10);
  EXPECT_EQ(std::count(road.begin(), road.end(), "7_VictoryStage"), 1);
  EXPECT_GE(std::count(road.begin(), road.end(), "5_Minigame1"), 10);
  EXPECT_GE(std::count(road.begin(), road.end(), "6_ScoreOverview"), 9);

  // The main menu's button starts the same seats over.
  while (rt().sceneName() == "0_MainMenu" && rt().time().time < 1300) {
    player.beforeFrame(rt(), dt);
    rt().frame(dt);
  }
  EXPECT_EQ(rt().sceneName(), "5_Minigame1");
  EXPECT_EQ(CommonValues::iNumberOfRounds, 0);
  EXPECT_EQ(CommonValues::player(1)->score + CommonValues::player(2)->score, 0);
  EXPECT_EQ(CommonValues::player(2)->mode, 1);
}

}  // namespace
