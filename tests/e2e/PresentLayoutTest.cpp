// Presentation at every window shape: the real score overview, victory stage, arenas and
// controller assignment laid out for 16:9, 16:10 and 4:3 windows, checked through the layout of the
// state dump (every screen element's window quad): each seat's entry or label lies
// whole inside the window, overlaps no other seat's and none of what everyone reads.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/headless/StateDump.h"
#include "engine/ui/LayoutDump.h"
#include "engine/ui/Text.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace {

using engine::Vec2;
using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;
using Quad = std::array<Vec2, 4>;

struct Shape {
  const char* name;
  Vec2 window;
};
constexpr Shape kShapes[] = {{"16:9", {1280, 720}}, {"16:10", {1280, 800}}, {"4:3", {1024, 768}}};

// Overlap of two convex quads by separating axes (touching counts as overlapping).
bool overlap(const Quad& a, const Quad& b) {
  for (const Quad* q : {&a, &b})
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 e = (*q)[(i + 1) % 4] - (*q)[i];
      const Vec2 axis(-e.y, e.x);
      float alo = std::numeric_limits<float>::max(), ahi = -alo, blo = alo, bhi = -alo;
      for (Vec2 p : a) alo = std::min(alo, glm::dot(p, axis)), ahi = std::max(ahi, glm::dot(p, axis));
      for (Vec2 p : b) blo = std::min(blo, glm::dot(p, axis)), bhi = std::max(bhi, glm::dot(p, axis));
      if (ahi < blo || bhi < alo) return false;
    }
  return true;
}

class PresentLayoutTest : public ::testing::Test {
 protected:
  PresentLayoutTest() {
    CommonValues::resetToDefaults();
    engine::log::resetOnce();
    engine::RuntimeOptions options;
    options.scenes = content::scenes();
    rt = std::make_unique<engine::Runtime>(std::move(options));
    content::install(*rt);
  }
  ~PresentLayoutTest() override {
    rt.reset();
    CommonValues::resetToDefaults();
  }
  // Eight seats after a round with differing scores; in team mode four teams of two.
  void playedRound(bool team) {
    std::string error;
    ASSERT_TRUE(content::applyParty({team ? "team:1=1,2=2,3=3,4=4,5=1,6=2,7=3,8=4" : "single:1,2,3,4,5,6,7,8", {}, {}}, *rt,
                                    error))
        << error;
    for (int s = 1; s <= 8; ++s) {
      auto& p = *CommonValues::player(s);
      p.score = 10 + s;
      p.team_score = 20 + p.team;
      p.death_ranking = 0;
    }
    CommonMethods::setPlayerRanking();
    if (team) CommonMethods::setTeamRanking();
    CommonValues::setGameState(State::TIMEUP);
    CommonValues::iNumberOfRounds = 1;
    CommonValues::sLastScene = "5_Minigame1";
  }
  // Active elements by name, with their window quads.
  std::map<std::string, Quad> quads() {
    std::map<std::string, Quad> out;
    for (const auto& e : engine::ui::layoutState(*rt)) {
      if (!e["active"].get<bool>()) continue;
      Quad q;
      for (size_t k = 0; k < 4; ++k) q[k] = Vec2(e["screenQuad"][k][0].get<float>(), e["screenQuad"][k][1].get<float>());
      out.emplace(e["name"].get<std::string>(), q);
    }
    return out;
  }
  // Every named element is inside the window; no two of `seats` overlap, nor one of them
  // any of `everyone`.
  void expectClear(const Shape& shape, const std::vector<std::string>& seats, const std::vector<std::string>& everyone) {
    const auto all = quads();
    for (const auto& name : seats) {
      SCOPED_TRACE(name);
      ASSERT_TRUE(all.count(name));
      for (Vec2 p : all.at(name)) {
        EXPECT_GE(p.x, -0.5f);
        EXPECT_GE(p.y, -0.5f);
        EXPECT_LE(p.x, shape.window.x + 0.5f);
        EXPECT_LE(p.y, shape.window.y + 0.5f);
      }
      for (const auto& other : seats)
        if (other != name) {
          EXPECT_FALSE(overlap(all.at(name), all.at(other))) << other;
        }
      for (const auto& other : everyone) {
        ASSERT_TRUE(all.count(other)) << other;
        EXPECT_FALSE(overlap(all.at(name), all.at(other))) << other;
      }
    }
  }
  std::vector<std::string> entries() {
    std::vector<std::string> out;
    for (int i = 0; i < 8; ++i) out.push_back("PlayerScore" + std::to_string(i));
    return out;
  }
  std::unique_ptr<engine::Runtime> rt;
};

TEST_F(PresentLayoutTest, ScoreEntriesKeepClearAtEveryShape) {
  for (bool team : {false, true})
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(std::string(shape.name) + (team ? " team" : " single"));
      playedRound(team);
      rt->input().scripted()->setWindowSize(shape.window);
      ASSERT_TRUE(rt->loadSceneNow("6_ScoreOverview"));
      rt->advance(5.0);  // the result panel has played
      expectClear(shape, entries(),
                  {"ContinueButton", "MainMenuButton", "RoundsText", "RoundsText2", "RoundsText3", "RoundsText4"});
    }
}

TEST_F(PresentLayoutTest, VictoryLabelsKeepClearOfEachOtherAndThePanel) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    playedRound(false);
    rt->input().scripted()->setWindowSize(shape.window);
    ASSERT_TRUE(rt->loadSceneNow("7_VictoryStage"));
    rt->advance(30.5);
    expectClear(shape, entries(), {"Plate"});
  }
}

TEST_F(PresentLayoutTest, ArenaLabelsKeepClearOfTheTimeAndTheCountdown) {
  // The arenas whose seat labels lie on the screen canvas, at the seats' edges.
  for (const char* scene : {"5_Minigame1", "5_Minigame2", "5_Minigame3"})
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(std::string(scene) + " " + shape.name);
      std::string error;
      ASSERT_TRUE(content::applyParty({"single:1,2,3,4,5,6,7,8", {}, {}}, *rt, error)) << error;
      CommonValues::bSceneInfoArray[6] = true;  // no information panel: the countdown runs
      CommonValues::sCanvasSuddenDeathText = "K.O. MATCH";  // the widest first text
      rt->input().scripted()->setWindowSize(shape.window);
      ASSERT_TRUE(rt->loadSceneNow(scene));
      rt->advance(0.5);
      std::vector<std::string> labels;
      for (int s = 1; s <= 8; ++s) labels.push_back("PlayerColor" + std::to_string(s));
      expectClear(shape, labels, {"TimeText", "TimeText2", "Countdown", "Countdown2", "MainMenuBarBack"});
    }
}

TEST_F(PresentLayoutTest, AssignmentMarkersKeepClearOfThePlate) {
  for (bool german : {false, true})
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(std::string(shape.name) + (german ? " de" : " en"));
      CommonValues::bGermanLanguage = german;
      rt->input().scripted()->setWindowSize(shape.window);
      ASSERT_TRUE(rt->loadSceneNow("1_ModeMenu"));
      engine::SceneObject* canvas = rt->find("CanvasSceneless");
      ASSERT_NE(canvas, nullptr);
      engine::SceneObject* popUp = canvas->findChild("PopUpPlayerAssignment");
      ASSERT_NE(popUp, nullptr);
      popUp->setActive(true);
      rt->frames(2);
      std::vector<std::string> markers;
      for (int s = 1; s <= 8; ++s) markers.push_back("SeatMarker" + std::to_string(s));
      expectClear(shape, markers, {"Plate"});
      popUp->setActive(false);
    }
}

TEST_F(PresentLayoutTest, TheOpenPanelCoversTheCountdownAndTheEntriesReadAlikeInBothLanguages) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    std::string error;
    ASSERT_TRUE(content::applyParty({"single:1,2", {}, {}}, *rt, error)) << error;
    rt->input().scripted()->setWindowSize(shape.window);
    ASSERT_TRUE(rt->loadSceneNow("5_Minigame1"));
    rt->frames(2);
    const auto all = quads();
    ASSERT_TRUE(all.count("InfoPanelEnglish"));
    const Quad& panel = all.at("InfoPanelEnglish");  // unturned: corners 0 and 2 span it
    for (const char* text : {"Countdown", "Countdown2"})
      for (Vec2 p : all.at(text)) {
        EXPECT_GE(p.x, panel[0].x) << text;
        EXPECT_LE(p.x, panel[2].x) << text;
        EXPECT_LE(p.y, panel[0].y) << text;
        EXPECT_GE(p.y, panel[2].y) << text;
      }
  }
  // German entries are 27 high by the rules; English ones are the same.
  for (bool german : {false, true}) {
    playedRound(false);
    CommonValues::bGermanLanguage = german;
    ASSERT_TRUE(rt->loadSceneNow("6_ScoreOverview"));
    rt->frames(2);
    for (const char* line : {"PlayerText", "PlayerScore"})
      EXPECT_EQ(rt->find("PlayerScore0")->findChild(line)->get<engine::ui::Text>()->fontSize, 27) << german << line;
  }
}

TEST_F(PresentLayoutTest, TheDumpCarriesEveryScreenElementsQuadAndText) {
  rt->input().scripted()->setWindowSize({1024, 768});
  ASSERT_TRUE(rt->loadSceneNow("6_ScoreOverview"));
  rt->frames(2);
  const nlohmann::json dump = engine::dumpState(*rt);
  const nlohmann::json* rounds = nullptr;
  for (const auto& e : dump["objects"])
    if (e["name"] == "RoundsText4") rounds = &e;
  for (const auto& e : dump["objects"])
    if (e["name"] == "ScoreManager") {
      EXPECT_FALSE(e.contains("screenQuad")) << "not on a screen canvas";
    }
  ASSERT_NE(rounds, nullptr);
  EXPECT_EQ((*rounds)["text"], "ROUND");
  // The far copy is turned half a turn: its first corner (its own bottom left) is the
  // top right on screen, in the upper half of the window.
  const auto& q = (*rounds)["screenQuad"];
  ASSERT_EQ(q.size(), 4u);
  EXPECT_GT(q[0][0].get<float>(), q[2][0].get<float>());
  EXPECT_LT(q[0][1].get<float>(), q[2][1].get<float>());
  EXPECT_LT(q[0][1].get<float>(), 768.0f / 2);
}

}  // namespace
