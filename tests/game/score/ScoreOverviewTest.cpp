// The score overview in a fixture scene: entries and their animations, the result panel,
// readiness, the round counter, the buttons, and a resumed party.

#include <gtest/gtest.h>

#include "engine/anim/AnimationController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/score/CanvasGameController6.h"
#include "game/score/ClearMask.h"
#include "game/score/ContinueButton2.h"
#include "game/score/MainMenuButton.h"
#include "game/score/ScoreManager.h"
#include "game/score/TextShaking.h"
#include "tests/game/score/ScoreFixture.h"

namespace {

using namespace scoretest;
using engine::SceneObject;
using engine::anim::AnimationClip;
using engine::anim::AnimationController;
using engine::anim::AnimationGraph;
using engine::ui::Text;

// Length of the panel's Show clip. Tests that wait for the panel to finish must advance past it.
constexpr float kPanelSeconds = 2.0f;

// The entry: two texts and a graph Idle → Pulsing / TextShaking on the two triggers. The
// shake does not loop: without TextShaking it would stop after one pass.
engine::TemplateRef entryTemplate() {
  return engine::makeTemplate("ScoreEntry", [](SceneObject& root) {
    root.add<engine::ui::RectTransform>();
    for (const char* name : {"PlayerText", "PlayerScore"}) {
      auto& line = root.runtime().createObject(name, &root);
      line.add<engine::ui::RectTransform>();
      line.add<Text>().fontSize = 40;
    }
    // There is no transition back to Idle, so an entry stays in the state its first trigger leads
    // to. An entry that gets no trigger remains in Idle, which lets the tests read the chosen
    // animation from the state name.
    auto graph = std::make_shared<AnimationGraph>();
    graph->trigger("TriggerPulsing").trigger("TriggerShaking");
    const int idle = graph->addState("Idle");
    auto pulse = std::make_shared<AnimationClip>("Pulse", 0.8f, true);
    pulse->scale("", {{0.0f, {1, 1, 1}}, {0.4f, {1.1f, 1.1f, 1}}, {0.8f, {1, 1, 1}}});
    const int pulsing = graph->addState("Pulsing", pulse);
    auto shake = std::make_shared<AnimationClip>("Shake", 0.2f, false);
    // The sway reaches 3 degrees to either side, which sets the angle tolerance used for a shaking
    // entry below.
    shake->rotation("", {{0.0f, {0, 0, -3}}, {0.1f, {0, 0, 3}}, {0.2f, {0, 0, -3}}});
    const int shaking = graph->addState("TextShaking", shake);
    graph->addBehaviour(shaking, std::make_shared<game::score::TextShaking>());
    graph->addTransition(idle, pulsing).when("TriggerPulsing");
    graph->addTransition(idle, shaking).when("TriggerShaking");
    root.add<AnimationController>(graph);
  });
}

// Builds the overview scene from code and reads back what its components make of the shared state.
// A test first seats a party with singleParty() or teamParty(), then calls endedWith(),
// loadOverview() and frames(), in that order, because the components take the party and the result
// from CommonValues. The helpers below address entries by seat number, 1 to 8.
class ScoreOverviewTest : public ScoreTest {
 protected:
  ScoreOverviewTest() {
    // Both exits of the overview are registered, so a button's effect shows in the scene name.
    rt().scenes().add("0_MainMenu", [](engine::Runtime& rt) { rt.createObject("MainMenuMarker"); });
    rt().scenes().add("4_GameMenu2", [](engine::Runtime& rt) { rt.createObject("WheelMarker"); });
    // Coming from a minigame means the result panel plays first. The base constructor has already
    // reset the shared state, so these values hold until a test changes them.
    CommonValues::sLastScene = "5_Minigame1";
    CommonValues::iNumberOfRounds = 3;
  }

  void loadOverview() {
    loadScene("6_ScoreOverview", [](engine::Runtime& rt) {
      addSoundBoard(rt);
      rt.createObject("EventSystem").add<engine::ui::MenuInput>();
      auto& canvas = rt.createObject("Canvas");
      canvas.add<engine::ui::Canvas>();
      canvas.add<game::score::CanvasGameController6>();
      for (const char* name : {"RoundsText", "RoundsText2", "RoundsText3", "RoundsText4"}) {
        auto& t = rt.createObject(name, &canvas);
        t.add<engine::ui::RectTransform>();
        t.add<Text>();
      }
      // The result panel: shown for kPanelSeconds, then the state that carries ClearMask.
      {
        auto& panel = rt.createObject("VictoryPanel", &canvas);
        panel.add<engine::ui::RectTransform>();
        for (const char* name : {"VictoryText", "PlayerText"}) {
          auto& t = rt.createObject(name, &panel);
          t.add<engine::ui::RectTransform>();
          auto& text = t.add<Text>();
          // Known starting values: a headline that still reads WINNER was left alone, and a size
          // other than 60 was set by the game.
          text.text = "WINNER";
          text.fontSize = 60;
        }
        auto graph = std::make_shared<AnimationGraph>();
        // The clip carries no curves and serves purely as a timer. When it ends, the exit-time
        // transition enters Clear and so brings ClearMask into action.
        const int show = graph->addState("Show", std::make_shared<AnimationClip>("Show", kPanelSeconds));
        const int clear = graph->addState("Clear");
        graph->addBehaviour(clear, std::make_shared<game::score::ClearMask>());
        graph->addTransition(show, clear).atExitTime();
        panel.add<AnimationController>(graph);
      }
      {
        auto& b = rt.createObject("ContinueButton", &canvas);
        b.add<engine::ui::RectTransform>();
        auto& comp = b.add<game::score::ContinueButton2>();
        // The button is bound to the component's method, so click() takes the same path as a press
        // in the menu.
        b.add<engine::ui::Button>().bind(comp, &game::score::ContinueButton2::ClickButton);
      }
      {
        auto& b = rt.createObject("MainMenuButton", &canvas);
        b.add<engine::ui::RectTransform>();
        auto& comp = b.add<game::score::MainMenuButton>();
        b.add<engine::ui::Button>().bind(comp, &game::score::MainMenuButton::ClickButton);
      }
      auto& sm = rt.createObject("ScoreManager", &canvas).add<game::score::ScoreManager>();
      for (int s = 1; s <= 8; ++s) {
        auto& point = rt.createObject("ScoreSpawnPoint" + std::to_string(s), &canvas);
        // Turned by the negative view angle of the seat. The entry is parented here and inherits
        // the turn, which the first test checks.
        point.add<engine::ui::RectTransform>().setRotation(-CommonValues::fPlayerViewpointArray[static_cast<size_t>(s - 1)]);
        // Pushed in seat order, so index s - 1 belongs to seat s. Another order would put entries
        // in front of the wrong players.
        sm.oPlayerScoreSpawnPointArray.emplace_back(&point);
      }
      sm.oPlayerScore.push_back(entryTemplate());
    });
  }

  game::score::ScoreManager& manager() { return *rt().find("ScoreManager")->get<game::score::ScoreManager>(); }
  // The array is indexed by seat - 1 and holds null for a seat without an entry, so test the
  // result before using it for a seat that may be out of the party.
  SceneObject* entry(int seat) { return manager().oActiveScoreArray.at(static_cast<size_t>(seat - 1)).get(); }
  Text& line(int seat, const char* which) { return *entry(seat)->findChild(which)->get<Text>(); }
  Text& panelText(const char* which) {
    // Goes through the manager's reference instead of find(), which does not return inactive
    // objects and so loses the panel once it is hidden.
    return *manager().oVictoryPanelObj->findChild(which)->get<Text>();
  }
  std::string state(int seat) { return entry(seat)->get<AnimationController>()->currentStateName(); }
  // The result tells whether the button took the click, not whether the game acted on it. To learn
  // that, run a frame and look at the scene.
  bool click(const char* button) { return rt().find(button)->get<engine::ui::Button>()->click(); }
  bool ready() const { return CommonValues::bSceneInfoArray[game::state::scene::kScoreOverview]; }
};

TEST_F(ScoreOverviewTest, EntriesStandAtTheirSeatsWithRankAnimations) {
  // 10, 10, 5: ranks 2, 2, 3; nobody pulses, the last place shakes; seat 3 is not in the party.
  singleParty({{1, 10}, {2, 10}, {4, 5}});
  // Seat 1 shares its score and rank with seat 2, yet it is the winner below, because the result
  // line goes by who is left in play and not by points.
  endedWith(State::GAMEOVER, {1});
  loadOverview();
  frames(3);
  for (int seat : {1, 2, 4}) {
    SCOPED_TRACE(seat);
    ASSERT_NE(entry(seat), nullptr);
    EXPECT_EQ(entry(seat)->name(), "PlayerScore" + std::to_string(seat - 1));
    // The parent's number is the seat, while the entry's own name counts from zero: seat 4 is
    // PlayerScore3 under ScoreSpawnPoint4.
    EXPECT_EQ(entry(seat)->parent()->name(), "ScoreSpawnPoint" + std::to_string(seat));
    // Turned with its spawn point to face the seat (the shaking one sways about that).
    EXPECT_NEAR(entry(seat)->transform().eulerAngles().z,
                engine::wrapDegrees(-CommonValues::fPlayerViewpointArray[static_cast<size_t>(seat - 1)]),
                seat == 4 ? 3.01 : 1e-3);
    EXPECT_EQ(line(seat, "PlayerScore").color, CommonValues::player(seat)->color);
    EXPECT_EQ(line(seat, "PlayerText").fontSize, 40);
  }
  for (int seat : {3, 5, 6, 7, 8}) EXPECT_EQ(entry(seat), nullptr) << seat;
  EXPECT_EQ(line(1, "PlayerScore").text, "SCORE: 10");
  EXPECT_EQ(line(1, "PlayerText").text, "RANK: 2");
  EXPECT_EQ(state(1), "Idle");
  EXPECT_EQ(state(2), "Idle");
  // The shaking entry goes on shaking well past the end of one shake (0.2 s).
  advance(1.0);
  EXPECT_EQ(state(4), "TextShaking");
  // One second is five times the 0.2 s clip. A value below 1 therefore means the shake was started
  // again rather than left standing at its end.
  EXPECT_LT(entry(4)->get<AnimationController>()->normalizedTime(), 1.0);

  // Winner line: the colour name of the seat left in play; the headline is the scene's.
  EXPECT_EQ(panelText("PlayerText").text, "RED");
  EXPECT_EQ(panelText("PlayerText").color, CommonValues::player(1)->color);
  EXPECT_EQ(panelText("VictoryText").text, "WINNER");
}

TEST_F(ScoreOverviewTest, SingleWinnerPulsesAndGermanEntriesUseSize27) {
  CommonValues::bGermanLanguage = true;
  // Scores 7, 3 and 5 give seat 2 rank 1, seat 5 rank 3 and seat 8 rank 2, so all three outcomes
  // occur: pulsing, shaking and idle.
  singleParty({{2, 7}, {5, 3}, {8, 5}});
  endedWith(State::GAMEOVER, {2});
  loadOverview();
  frames(3);
  EXPECT_EQ(state(2), "Pulsing");
  EXPECT_EQ(state(8), "Idle");
  EXPECT_EQ(state(5), "TextShaking");
  EXPECT_EQ(line(2, "PlayerScore").text, "PUNKTE: 7");
  EXPECT_EQ(line(2, "PlayerText").text, "PLATZ: 1");
  // The template's size is 40, so 27 can only come from the German setting.
  EXPECT_EQ(line(2, "PlayerScore").fontSize, 27);
  EXPECT_EQ(line(2, "PlayerText").fontSize, 27);
}

TEST_F(ScoreOverviewTest, DrawShowsAnEmptyHeadlineAndDrawnInTheLanguage) {
  struct Case {
    bool german;
    State how;
    const char* winner;
    int size;
  };
  // Time running out and a draw must both end in the drawn text. English keeps the panel's size of
  // 60, while the longer German word is set to 80.
  for (const Case& c : {Case{false, State::TIMEUP, "DRAWN", 60}, Case{true, State::DRAWN, "UNENTSCHIEDEN", 80}}) {
    SCOPED_TRACE(c.winner);
    // Each pass starts from a fresh state. The language is set after the reset, which would
    // otherwise be free to undo it.
    reset();
    CommonValues::bGermanLanguage = c.german;
    singleParty({{1, 1}, {2, 1}});
    endedWith(c.how);
    loadOverview();
    frames(1);
    EXPECT_EQ(panelText("VictoryText").text, "");
    EXPECT_EQ(panelText("PlayerText").text, c.winner);
    EXPECT_EQ(panelText("PlayerText").fontSize, c.size);
  }
}

TEST_F(ScoreOverviewTest, TeamModeShowsTeamValuesAndTheWinningTeamsColourName) {
  // Teams 1 and 3; seat 6 of team 3 is the last one in play.
  teamParty({{1, 2, 1}, {2, 5, 3}, {5, 2, 1}, {6, 5, 3}});
  endedWith(State::GAMEOVER, {6});
  loadOverview();
  frames(3);
  for (int seat : {2, 6}) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(line(seat, "PlayerScore").text, "SCORE: 5");
    // Seat 2's team has 5 points and one team has fewer, so its rank is 2 - 1 = 1. Team 1 has two
    // members but counts once; counted per member, the rank would come out as 0.
    EXPECT_EQ(line(seat, "PlayerText").text, "RANK: 1");
    // Seat 3 is not in the party. It only lends its colour, and the name GREEN below, to the team
    // with its number.
    EXPECT_EQ(line(seat, "PlayerText").color, CommonValues::player(3)->color);
    EXPECT_EQ(state(seat), "Pulsing");
  }
  EXPECT_EQ(line(5, "PlayerScore").text, "SCORE: 2");
  EXPECT_EQ(state(5), "TextShaking");
  EXPECT_EQ(panelText("PlayerText").text, "GREEN");
  EXPECT_EQ(panelText("PlayerText").color, CommonValues::player(3)->color);
}

TEST_F(ScoreOverviewTest, AfterAMinigameTheSceneIsReadyOnlyOnceThePanelHasPlayed) {
  singleParty({{1, 4}, {2, 2}});
  endedWith(State::GAMEOVER, {1});
  loadOverview();
  frames(1);
  EXPECT_EQ(CommonValues::sLastScene, "6_ScoreOverview");
  EXPECT_NE(rt().find("VictoryPanel"), nullptr);
  // The round texts stay inactive, and so cannot be found, until the scene is ready.
  EXPECT_EQ(rt().find("RoundsText"), nullptr);
  EXPECT_TRUE(click("ContinueButton"));  // taken by the button, refused by the game
  EXPECT_TRUE(click("MainMenuButton"));
  frames(1);
  // The frame before this gives a scene change the chance to happen, so an unchanged name means
  // that both clicks were refused.
  EXPECT_EQ(rt().sceneName(), "6_ScoreOverview");
  EXPECT_FALSE(cue(kGameMenuMusic2).isPlaying());

  // The extra 0.1 s carries the panel past its exit time and into the state with ClearMask.
  advance(kPanelSeconds + 0.1);
  EXPECT_TRUE(ready());
  EXPECT_EQ(rt().find("VictoryPanel"), nullptr);
  EXPECT_TRUE(cue(kGameMenuMusic2).isPlaying());
  struct Expect {
    const char* name;
    const char* text;
  };
  // The 3 is the round count set in the fixture's constructor, and 20 is the number of rounds in a
  // whole game.
  for (const Expect& e : {Expect{"RoundsText", "3/20"}, Expect{"RoundsText2", "ROUND"}, Expect{"RoundsText3", "3/20"},
                          Expect{"RoundsText4", "ROUND"}}) {
    SceneObject* o = rt().find(e.name);
    ASSERT_NE(o, nullptr) << e.name;
    EXPECT_EQ(o->get<Text>()->text, e.text);
  }
  // A pop-up over the scene holds the buttons back.
  CommonValues::bPopUpActive = true;
  click("ContinueButton");
  frames(1);
  EXPECT_EQ(rt().sceneName(), "6_ScoreOverview");
  CommonValues::bPopUpActive = false;
  click("ContinueButton");
  frames(1);
  EXPECT_EQ(rt().sceneName(), "4_GameMenu2");
}

TEST_F(ScoreOverviewTest, ResumedFromTheMainMenuIsReadyAtOnce) {
  CommonValues::bGermanLanguage = true;
  // Replaces the minigame set by the constructor. This value alone selects the path without a
  // result panel.
  CommonValues::sLastScene = "0_MainMenu";
  singleParty({{1, 4}, {2, 2}});
  endedWith(State::GAMEOVER, {1});
  loadOverview();
  // Started by hand before the first frame, so that the silence checked below shows the scene
  // stops the menu music itself.
  cue(kGameMenuMusic).play();
  frames(1);
  EXPECT_EQ(rt().find("VictoryPanel"), nullptr);
  EXPECT_TRUE(ready());
  EXPECT_FALSE(cue(kGameMenuMusic).isPlaying());
  EXPECT_TRUE(cue(kGameMenuMusic2).isPlaying());
  ASSERT_NE(rt().find("RoundsText2"), nullptr);
  EXPECT_EQ(rt().find("RoundsText2")->get<Text>()->text, "RUNDE");
  click("MainMenuButton");
  frames(1);
  EXPECT_EQ(rt().sceneName(), "0_MainMenu");
  // The party is left as it was, to be resumed again.
  EXPECT_EQ(CommonValues::player(1)->score, 4);
  EXPECT_EQ(CommonValues::iNumberOfRounds, 3);
}

TEST_F(ScoreOverviewTest, AfterTheLastRoundOnlyTheMainMenuButtonIsOffered) {
  // Equal to the total shown in the round counter, so there is no further round to continue to.
  CommonValues::iNumberOfRounds = 20;
  singleParty({{1, 4}, {2, 2}});
  endedWith(State::GAMEOVER, {1});
  loadOverview();
  // Switched off here so that finding it again after two frames proves the scene switches it on.
  rt().find("MainMenuButton")->setActive(false);
  frames(2);
  auto* menu = rt().find("MainMenuButton");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->get<engine::ui::Button>()->interactable);
  EXPECT_FALSE(rt().find("ContinueButton")->get<engine::ui::Button>()->interactable);
  // The selection must move as well, because ContinueButton can no longer be used and a pad player
  // would be left without a usable choice.
  EXPECT_EQ(engine::ui::MenuInput::find(rt())->selected(), menu->get<engine::ui::Button>());
}

}  // namespace
