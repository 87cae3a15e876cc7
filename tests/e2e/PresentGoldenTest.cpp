// Golden images of the real scenes at 16:9, 16:10 and 4:3 (640 × 360, 640 × 400,
// 640 × 480), in English and German: the ball arena in play (seat 1's wall struck
// once), the score overview of eight seats in single and in team mode (and its result
// panel after a draw, at 16:9), and the victory
// stage's closing panel with its labels. Each scene runs headless to the moment shown,
// then draws two frames with Mesa's software renderer through an offscreen context.
// Tolerance and updating: tests/testkit/GoldenImage.h.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/GlDriverLeaks.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderService.h"
#include "game/arenas/ball/PlayerHealth.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "tests/testkit/GoldenImage.h"

extern "C" const char* __lsan_default_suppressions() { return engine::kGlDriverLeakSuppressions; }

namespace {

using engine::Vec2;
using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

struct Shape {
  const char* name;
  Vec2 size;
};
constexpr Shape kShapes[] = {{"169", {640, 360}}, {"1610", {640, 400}}, {"43", {640, 480}}};

class PresentGolden : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowOptions o;
    o.width = 640;
    o.height = 480;
    o.hidden = true;
    o.vsync = false;
    o.resizable = false;
    window_ = engine::Window::open(o, contextError_).release();  // kept to the end: see GoldenImageTest
  }
  void SetUp() override {
    if (!window_) GTEST_SKIP() << "no OpenGL 3.3 context: " << contextError_;
  }
  void TearDown() override {
    rt.reset();
    CommonValues::resetToDefaults();
  }
  // A fresh runtime laid out for `shape`, with the party set up.
  void start(const Shape& shape, bool german, const std::string& party) {
    rt.reset();
    CommonValues::resetToDefaults();
    engine::log::resetOnce();
    engine::RuntimeOptions options;
    options.scenes = content::scenes();
    options.seed = 7;
    rt = std::make_unique<engine::Runtime>(std::move(options));
    content::install(*rt);
    rt->input().scripted()->setWindowSize(shape.size);
    std::string error;
    ASSERT_TRUE(content::applyParty({party, {}, {}}, *rt, error)) << error;
    CommonValues::bGermanLanguage = german;
  }
  // Eight seats after a round seat 3 won, with differing scores.
  void playedRound(bool team) {
    for (int s = 1; s <= 8; ++s) {
      auto& p = *CommonValues::player(s);
      p.score = (s * 5) % 9;
      p.team_score = (p.team * 3) % 5;
      p.death_ranking = 0;
      p.state = s == 3 ? 1 : 0;
    }
    CommonMethods::setPlayerRanking();
    if (team) CommonMethods::setTeamRanking();
    CommonValues::setGameState(State::GAMEOVER);
    CommonValues::iNumberOfRounds = 4;
    CommonValues::sLastScene = "5_Minigame1";
  }
  // Draws the current moment and compares it with golden `name`.
  void expectGolden(const Shape& shape, const std::string& name) {
    std::string error;
    auto render = engine::RenderService::create(error);
    ASSERT_TRUE(render) << error;
    auto& r = rt->addService(std::move(render));
    r.setViewport(shape.size, shape.size);
    rt->frames(2);
    const engine::detail::Image actual = r.readPixels();
    testkit::expectMatchesGoldenImage(actual, TORVA_SCENE_GOLDEN_DIR, TORVA_SCENE_DIFF_DIR, name + "_" + shape.name);
  }
  template <class Each>
  void everyShapeAndLanguage(Each each) {
    for (bool german : {false, true})
      for (const Shape& shape : kShapes) {
        SCOPED_TRACE(std::string(shape.name) + (german ? " de" : " en"));
        each(shape, german, std::string(german ? "de" : "en"));
      }
  }

  std::unique_ptr<engine::Runtime> rt;
  static engine::Window* window_;
  static std::string contextError_;
};

engine::Window* PresentGolden::window_ = nullptr;
std::string PresentGolden::contextError_;

TEST_F(PresentGolden, BallArenaInPlay) {
  everyShapeAndLanguage([&](const Shape& shape, bool german, const std::string& lang) {
    start(shape, german, "single:1,2,3,4,5,6,7,8");
    CommonValues::bSceneInfoArray[6] = true;  // straight into the countdown
    ASSERT_TRUE(rt->loadSceneNow("5_Minigame1"));
    rt->advance(7.0);
    auto* wall = rt->find("Wall1(Clone)");
    ASSERT_NE(wall, nullptr);
    wall->get<game::ball::PlayerHealth>()->TakeDamage();
    rt->advance(0.5);
    expectGolden(shape, "ball_" + lang);
  });
}

TEST_F(PresentGolden, ScoreOverviewOfEightSeats) {
  for (bool team : {false, true})
    everyShapeAndLanguage([&](const Shape& shape, bool german, const std::string& lang) {
      start(shape, german, team ? "team:1=1,2=2,3=3,4=4,5=1,6=2,7=3,8=4" : "single:1,2,3,4,5,6,7,8");
      playedRound(team);
      ASSERT_TRUE(rt->loadSceneNow("6_ScoreOverview"));
      rt->advance(5.0);  // the result panel has played
      expectGolden(shape, std::string(team ? "overview_team_" : "overview_single_") + lang);
    });
}

TEST_F(PresentGolden, ScoreOverviewResultPanelOfADraw) {
  for (bool german : {false, true}) {
    SCOPED_TRACE(german ? "de" : "en");
    start(kShapes[0], german, "single:1,2,3,4,5,6,7,8");
    playedRound(false);
    CommonValues::setGameState(State::TIMEUP);
    ASSERT_TRUE(rt->loadSceneNow("6_ScoreOverview"));
    rt->advance(1.0);  // the panel has popped in
    expectGolden(kShapes[0], std::string("overview_drawn_") + (german ? "de" : "en"));
  }
}

TEST_F(PresentGolden, VictoryStageClosingPanelAndLabels) {
  everyShapeAndLanguage([&](const Shape& shape, bool german, const std::string& lang) {
    start(shape, german, "single:1,2,3,4,5,6,7,8");
    playedRound(false);
    ASSERT_TRUE(rt->loadSceneNow("7_VictoryStage"));
    rt->advance(30.5);
    expectGolden(shape, "victory_" + lang);
  });
}

}  // namespace
