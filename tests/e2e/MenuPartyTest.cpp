// Whole parties set up and played from the main menu, headless, with the game's scenes:
// the players act through what a real run offers (their own buttons, the menu
// controller's stick and submit button, on-screen clicks), each only in the scene where
// it means something; state dumps record the way.
//   - single mode: new game, seats joined by their own buttons, 10 rounds, the wheel
//     stopped by a seat's button, every round's minigame and score overview, the victory
//     stage, back to the main menu; the same for team mode;
//   - continue resumes an unfinished party at the score overview; the exit bar returns
//     to the main menu;
//   - a fifth controller plugged in during a minigame opens the assignment there;
//     finishing it in the game wheel focuses OK, in the score overview continue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "engine/headless/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/UiService.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "tests/e2e/SavedFourPads.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::InputControl;
using game::state::CommonValues;

class MenuPartyTest : public e2e::SavedFourPadsTest {
 protected:
  // Controller 1 also drives the menus.
  MenuPartyTest() : SavedFourPadsTest(1) {}

  void step() {
    rt().frame(1.0 / 60.0);
    if (road.empty() || road.back() != rt().sceneName()) road.push_back(rt().sceneName());
  }
  void wait(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) step();
  }
  /// A button pressed in one frame and released in the next.
  void tap(const std::string& input) {
    pads().tap(input);
    step();
    step();
  }
  void click(const std::string& object) {
    std::string why;
    ASSERT_TRUE(engine::ui::clickObject(rt(), object, why)) << object << ": " << why;
    step();
    step();
  }
  engine::ui::Button* focused() { return rt().find("EventSystem")->get<engine::ui::MenuInput>()->selected(); }
  bool focusedIs(const std::string& name) { return focused() && focused()->object().name() == name; }
  std::string scene() { return rt().sceneName(); }
  /// Runs until the scene is `name` (or `limit` seconds have passed).
  bool until(const std::string& name, double limit) {
    for (double t = 0; t < limit && scene() != name; t += 1.0 / 60.0) step();
    return scene() == name;
  }

  /// Main menu → mode menu → the seat menu of `team` mode; seat s presses its own button
  /// `presses[s − 1]` times; then OK, 10 rounds, and on to the wheel.
  void setUpParty(bool team, const std::vector<int>& presses) {
    ASSERT_TRUE(rt().loadSceneNow("0_MainMenu"));
    wait(0.5);
    ASSERT_TRUE(focusedIs("NewGameButton"));
    tap("P1_Button1");  // the menu controller's submit presses the focused button
    ASSERT_EQ(scene(), "1_ModeMenu");
    click(team ? "TeamButton" : "SingleButton");
    ASSERT_EQ(scene(), team ? "3_TeamMenu" : "2_SingleMenu");
    for (size_t s = 0; s < presses.size(); ++s)
      for (int k = 0; k < presses[s]; ++k) tap("P" + std::to_string(s + 1) + "_Button0");
    ASSERT_TRUE(focusedIs("OkButton")) << "the party may start: OK took the focus";
    tap("P1_Button1");
    ASSERT_EQ(scene(), "4_GameMenu1");
    // 20 is shown; with the panel already closed the next presses give 20, 30, 10.
    for (int s : {2, 3, 4}) tap("P" + std::to_string(s) + "_Button0");
    ASSERT_EQ(CommonValues::iMaxNumberOfRounds, 10);
    tap("P1_Button1");
    ASSERT_EQ(scene(), "4_GameMenu2");
  }

  /// In the wheel: seat 3 stops it until it stands on the ball arena, then OK. A pick of a
  /// minigame whose scene is not built yet is refused and the wheel stays.
  void pickBallArena() {
    for (int tries = 0; tries < 40 && scene() == "4_GameMenu2"; ++tries) {
      wait(0.05 * (tries % 7 + 1));
      tap("P3_Button0");
      if (CommonValues::iGameIndex == 1) {
        ASSERT_TRUE(focusedIs("OkButton"));
        tap("P1_Button1");
      } else {
        const int k = CommonValues::iGameIndex;
        if (k > 1 && !rt().scenes().isBuilt(CommonValues::sceneName(game::state::scene::minigame(k)))) {
          click("OkButton");  // refused: not built
          EXPECT_EQ(scene(), "4_GameMenu2");
        }
        tap("P3_Button0");  // on again
      }
    }
    ASSERT_EQ(scene(), "5_Minigame1");
  }

  /// Plays a minigame to its end with every party seat sweeping its stick. Sweeping sticks
  /// rarely break a tie, so in a K.O. match every tied seat but the first is eliminated
  /// once play starts, as a real match would end some time.
  void playRound() {
    for (double t = 0; t < 400 && scene() == "5_Minigame1"; t += 1.0 / 60.0) {
      if (CommonValues::sCanvasSuddenDeathText == "K.O. MATCH" && CommonValues::getGameState() == game::state::State::PLAY) {
        bool first = true;
        for (int s = 1; s <= 8; ++s) {
          if (CommonValues::player(s)->mode != 3 || CommonValues::player(s)->state != 1) continue;
          if (!first) game::state::CommonMethods::recordPlayerDeath(s);
          first = false;
        }
      }
      for (int s = 1; s <= 4; ++s) {
        const double phase = t * (0.6 + 0.13 * s) + s;
        pads().setAxis(s, InputControl::Horizontal, static_cast<float>(std::sin(phase)));
      }
      step();
    }
  }

  /// From the wheel to the party's end: rounds, score overviews, the victory stage, the
  /// main menu. Returns the rounds counted at the victory stage.
  int playParty() {
    int rounds = -1;
    for (int round = 0; round < 40 && scene() != "0_MainMenu"; ++round) {
      if (scene() == "4_GameMenu2") pickBallArena();
      if (scene() == "5_Minigame1") playRound();
      if (scene() == "6_ScoreOverview") {
        for (double t = 0; t < 10 && !focusedIs("ContinueButton"); t += 0.1) wait(0.1);
        wait(4.0);  // the result panel
        tap("P1_Button1");
      }
      if (scene() == "7_VictoryStage") {
        rounds = CommonValues::iNumberOfRounds;
        wait(30.5);
        tap("P2_Button0");
        wait(1.5);
      }
    }
    return rounds;
  }

  std::vector<std::string> road;
};

TEST_F(MenuPartyTest, ASingleModePartyFromNewGameToTheVictoryStage) {
  setUpParty(false, {1, 1, 1, 1});
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(CommonValues::player(s)->mode, s <= 4 ? 1 : 0) << s;
  EXPECT_EQ(CommonValues::GameMode(), 1);
  const nlohmann::json atWheel = engine::dumpState(rt());
  EXPECT_EQ(atWheel["state"]["iMaxNumberOfRounds"], 10);
  EXPECT_EQ(atWheel["state"]["sLastScene"], "2_SingleMenu");

  const int rounds = playParty();
  EXPECT_EQ(scene(), "0_MainMenu");
  EXPECT_GE(rounds, 10) << "ten rounds (and K.O. matches for ties at the top)";
  EXPECT_EQ(std::count(road.begin(), road.end(), "7_VictoryStage"), 1) << ::testing::PrintToString(road);
  EXPECT_GE(std::count(road.begin(), road.end(), "6_ScoreOverview"), 9);
  EXPECT_GE(std::count(road.begin(), road.end(), "4_GameMenu2"), 10);
  wait(0.5);
  EXPECT_FALSE(rt().find("ContinueButton")->get<engine::ui::Button>()->interactable) << "the party is over";
}

TEST_F(MenuPartyTest, ATeamModePartyFromNewGameToTheVictoryStage) {
  // Three seats in team 1 (red), seat 4 alone in team 2 (blue): rounds that end at time-up
  // give every member a point, so the teams never tie and the party ends after its rounds.
  setUpParty(true, {1, 1, 1, 2});
  EXPECT_EQ(CommonValues::GameMode(), 2);
  const int teams[4] = {1, 1, 1, 2};
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(CommonValues::player(s)->team, teams[s - 1]) << s;
  EXPECT_EQ(CommonValues::NumberOfTeams(), 2);
  const int rounds = playParty();
  EXPECT_EQ(scene(), "0_MainMenu");
  EXPECT_GE(rounds, 10);
  EXPECT_EQ(std::count(road.begin(), road.end(), "7_VictoryStage"), 1);
  EXPECT_EQ(CommonValues::player(1)->team_ranking, 1);
}

TEST_F(MenuPartyTest, ContinueResumesThePartyAndTheExitBarLeavesAMinigame) {
  setUpParty(false, {1, 1, 0, 1});
  pickBallArena();
  playRound();
  ASSERT_EQ(scene(), "6_ScoreOverview");
  wait(4.5);
  click("MainMenuButton");
  ASSERT_EQ(scene(), "0_MainMenu");
  EXPECT_TRUE(rt().find("ContinueButton")->get<engine::ui::Button>()->interactable);
  click("ContinueButton");
  ASSERT_EQ(scene(), "6_ScoreOverview");
  EXPECT_EQ(CommonValues::sLastScene, "6_ScoreOverview") << "the overview took the main menu as where it came from";
  EXPECT_EQ(CommonValues::iNumberOfRounds, 1);
  wait(0.5);
  ASSERT_TRUE(focusedIs("ContinueButton"));
  tap("P1_Button1");
  ASSERT_EQ(scene(), "4_GameMenu2");
  pickBallArena();

  // The menu controller holds both its buttons for 3 s.
  wait(1.0);
  pads().press("P1_Button0");
  pads().press("P1_Button1");
  wait(3.5);
  pads().release("P1_Button0");
  pads().release("P1_Button1");
  step();
  EXPECT_EQ(scene(), "0_MainMenu");
}

TEST_F(MenuPartyTest, AFifthControllerOpensTheAssignmentWhereverThePartyIs) {
  setUpParty(false, {1, 1, 1, 1});
  pickBallArena();
  wait(2.0);
  pads().connect(5);
  wait(0.2);
  EXPECT_TRUE(CommonValues::bPopUpActive);
  ASSERT_NE(rt().find("PopUpPlayerAssignment"), nullptr) << "opened in the minigame";
  // Controllers 1 … 5 take seats 1 … 5; the rest stay empty.
  for (int c = 1; c <= 5; ++c) tap("P" + std::to_string(c) + "_Button0");
  for (int s = 6; s <= 8; ++s) click("NoPlayerButton");
  EXPECT_EQ(rt().find("PopUpPlayerAssignment"), nullptr);
  EXPECT_EQ(CommonValues::seatButton(5), "P5_Button0");
  EXPECT_EQ(CommonValues::iNumberOfJoysticks, 5);

  // In the wheel the end of an assignment focuses OK.
  playRound();
  ASSERT_EQ(scene(), "6_ScoreOverview");
  pads().disconnect(5);
  wait(0.2);
  ASSERT_NE(rt().find("PopUpPlayerAssignment"), nullptr) << "opened in the score overview";
  for (int c = 1; c <= 4; ++c) tap("P" + std::to_string(c) + "_Button0");
  for (int s = 5; s <= 8; ++s) click("NoPlayerButton");
  EXPECT_TRUE(focusedIs("ContinueButton"));
  wait(4.0);
  tap("P1_Button1");
  ASSERT_EQ(scene(), "4_GameMenu2");
  pads().connect(6);
  wait(0.2);
  ASSERT_NE(rt().find("PopUpPlayerAssignment"), nullptr) << "opened in the wheel";
  for (int c = 1; c <= 4; ++c) tap("P" + std::to_string(c) + "_Button0");
  for (int s = 5; s <= 8; ++s) click("NoPlayerButton");
  EXPECT_TRUE(focusedIs("OkButton"));
  EXPECT_TRUE(rt().find("OkButton")->get<engine::ui::Button>()->interactable);
}

}  // namespace
