// The real "6_ScoreOverview" and "7_VictoryStage" scenes run headless: every object their
// components look up exists (nothing is logged), and a round's result flows through them.

#include <gtest/gtest.h>

#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/score/ScoreManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace {

using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

// Runs the two scenes that follow a minigame, without a window, to check that a faked result
// reaches their texts, figures and animations. Each test gets a fresh runtime with the game's
// scenes installed, and the helper writes the party's result into the shared CommonValues. That
// has to happen before the scene is loaded, since the checks read what the scene made of those
// values.
class ScoreScenesTest : public ::testing::Test {
 protected:
  ScoreScenesTest() {
    CommonValues::resetToDefaults();
    engine::log::resetOnce();
    engine::RuntimeOptions options;
    options.scenes = content::scenes();
    rt = std::make_unique<engine::Runtime>(std::move(options));
    content::install(*rt);
  }
  ~ScoreScenesTest() override {
    // The runtime goes first, so the scene's objects are gone before the values they share return
    // to their defaults.
    rt.reset();
    CommonValues::resetToDefaults();
  }
  // A party of `party` after one minigame that seat `winner` won with the given scores.
  void playedRound(const std::string& party, const std::vector<int>& scores, int winner) {
    std::string error;
    ASSERT_TRUE(content::applyParty({party, {}, {}}, *rt, error)) << error;
    // Scores are listed from seat 1 on, while the vector counts from 0: {3, 1, 2, 0} gives seat 3
    // two points. The ranking below needs them in place.
    for (size_t k = 0; k < scores.size(); ++k) CommonValues::player(static_cast<int>(k) + 1)->score = scores[k];
    CommonMethods::setPlayerRanking();
    // Clearing every state first leaves exactly one winner. It is marked separately from the
    // scores, so the caller must name a seat that fits them.
    for (auto& p : CommonValues::PlayerParameterArray) p.state = 0;
    CommonValues::player(winner)->state = 1;
    CommonValues::setGameState(State::GAMEOVER);
    CommonValues::iNumberOfRounds = 1;
    CommonValues::sLastScene = "5_Minigame1";
  }
  engine::ui::Text& text(engine::SceneObject& o, const char* child) { return *o.findChild(child)->get<engine::ui::Text>(); }
  std::unique_ptr<engine::Runtime> rt;
};

TEST_F(ScoreScenesTest, OverviewShowsTheRoundAndGoesOnToTheWheel) {
  engine::log::Capture log;
  CommonValues::bGermanLanguage = true;
  playedRound("single:1,2,3,4", {3, 1, 2, 0}, 1);
  ASSERT_TRUE(rt->loadSceneNow("6_ScoreOverview"));
  rt->frames(2);
  auto* sm = rt->find("ScoreManager")->get<game::score::ScoreManager>();
  ASSERT_NE(sm->oActiveScoreArray[0].get(), nullptr);
  EXPECT_EQ(text(*sm->oActiveScoreArray[0], "PlayerScore").text, "PUNKTE: 3");
  // Entry 0 has the top score of 3 and pulses; entry 3 has the lowest, 0, and shakes.
  EXPECT_EQ(sm->oActiveScoreArray[0]->get<engine::anim::AnimationController>()->currentStateName(), "Pulsing");
  EXPECT_EQ(sm->oActiveScoreArray[3]->get<engine::anim::AnimationController>()->currentStateName(), "TextShaking");
  // Only four seats play, so the fifth slot stays empty.
  EXPECT_EQ(sm->oActiveScoreArray[4].get(), nullptr);
  EXPECT_EQ(sm->oVictoryTextComp->text, "GEWINNER");
  EXPECT_EQ(sm->oVictoryPlayerTextComp->text, "Rot");

  rt->advance(5.0);  // the result panel has played
  EXPECT_EQ(rt->find("VictoryPanel"), nullptr);
  EXPECT_EQ(rt->find("RoundsText")->get<engine::ui::Text>()->text, "1/20");
  EXPECT_EQ(rt->find("RoundsText4")->get<engine::ui::Text>()->text, "RUNDE");
  // The menu controller's submit clicks the focused continue button.
  rt->input().scripted()->tap(1, engine::InputControl::Button1);
  rt->frames(3);
  EXPECT_EQ(rt->sceneName(), "4_GameMenu2");
  EXPECT_EQ(log.count(engine::log::Level::Warning), 0) << log.text();
}

TEST_F(ScoreScenesTest, VictoryStageCelebratesAndReturnsToTheMainMenu) {
  engine::log::Capture log;
  playedRound("single:1,2,3,4", {9, 12, 4, 7}, 2);
  ASSERT_TRUE(rt->loadSceneNow("7_VictoryStage"));
  rt->frames(2);
  auto material = [&](int figure) {
    return rt->find("Player" + std::to_string(figure))->findChild("body")->get<engine::MeshRenderer>()->sharedMaterial()->name;
  };
  // Figures stand in order of rank, not of seat: scores 12, 9, 7 and 4 belong to seats 2, 1, 4 and
  // 3.
  EXPECT_EQ(material(1), "Seat2");
  EXPECT_EQ(material(2), "Seat1");
  EXPECT_EQ(material(3), "Seat4");
  EXPECT_EQ(material(4), "Seat3");
  EXPECT_EQ(rt->find("InfoPanelEnglish"), nullptr);
  rt->advance(30.0);
  ASSERT_NE(rt->find("InfoPanelEnglish"), nullptr);
  ASSERT_NE(rt->find("PlayerScore1"), nullptr);
  // Labels count seats from 0, so PlayerScore1 is seat 2, the one with 12 points.
  EXPECT_EQ(text(*rt->find("PlayerScore1"), "PlayerText").text, "RANK: 1");
  // Number 5 lies outside the party of four, yet its button closes the stage too.
  rt->input().scripted()->tap(5, engine::InputControl::Button0);
  rt->advance(1.2);
  EXPECT_EQ(rt->sceneName(), "0_MainMenu");
  EXPECT_EQ(log.count(engine::log::Level::Warning), 0) << log.text();
}

}  // namespace
