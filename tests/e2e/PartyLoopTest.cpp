// A whole party headless: ten rounds with their game wheels and score overviews, the
// victory stage, and back to the main menu, where the finished party cannot be continued.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "engine/headless/InputScript.h"
#include "engine/ui/Button.h"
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

// Seat 1 taps its buttons (panels, the wheel, continue and OK through the menu input) and
// swings its stick; seat 2 never moves. The seed fixes what happens; the test checks only
// the road. Wheel picks of minigames that are not built yet are refused, so the wheel is
// stopped and started again until it picks a built one.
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
  rt().scenes().addAll(content::scenes());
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
  // A round is a visit of any built minigame (the wheel refuses the ones not built yet).
  const auto minigames = std::count_if(road.begin(), road.end(), [](const std::string& s) { return s.rfind("5_Minigame", 0) == 0; });
  EXPECT_GE(minigames, 10);
  EXPECT_GE(std::count(road.begin(), road.end(), "6_ScoreOverview"), 9);

  EXPECT_EQ(std::count(road.begin(), road.end(), "4_GameMenu2") + 1, minigames)
      << "every round after the first (started in the arena) was picked by the wheel";

  // The finished party cannot be continued.
  rt().frames(2);
  ASSERT_NE(rt().find("ContinueButton"), nullptr);
  EXPECT_FALSE(rt().find("ContinueButton")->get<engine::ui::Button>()->interactable);
}

}  // namespace
