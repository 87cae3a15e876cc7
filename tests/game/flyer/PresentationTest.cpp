// The flyer arena's presentation: the hub and its displays, the best score kept between
// runs, background layers, the floating element, the environment textures, the frame
// rate, the level light and the easing table.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Light.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arenas/flyer/Core.h"
#include "game/arenas/flyer/Easing.h"
#include "game/arenas/flyer/EnvironmentColorSwapper.h"
#include "game/arenas/flyer/FloatEffect.h"
#include "game/arenas/flyer/GameOverScreen.h"
#include "game/arenas/flyer/LevelManager4.h"
#include "game/arenas/flyer/ScoreText.h"
#include "game/arenas/flyer/Scroller.h"
#include "game/arenas/flyer/SetFramerate.h"
#include "tests/game/flyer/FlyerFixture.h"

namespace {

using namespace flyertest;
using wd::Easing;

// These tests build small scenes in code, step them by frames or seconds and compare the
// components' public state with worked values. The display tests share one scene, in which the
// hub's events drive a score label and a game-over panel, so most of them act on the hub alone and
// read the results from the two displays. The other scene tests put a single component or two into
// a scene of their own. The easing test at the end needs no runtime and checks plain functions
// against a table.
class PresentationTest : public FlyerTest {
 protected:
  // Looks the hub up again on each call, so it follows a restart or a newly loaded scene, where a
  // kept reference would not. The scene must hold an object named "Core" with the component, since
  // neither lookup is checked for null.
  wd::Core& hub() { return *rt().find("Core")->get<wd::Core>(); }
};

// --- hub, label, panel --------------------------------------------------------------------

struct Displays {
  wd::Core* core;
  wd::ScoreText* label;
  wd::GameOverScreen* panel;
};

/// The hub with a score label and a game-over panel listening to it, as the scene wires them.
void buildDisplays(engine::Runtime& rt) {
  // Core, ScoreLabel and GameOverPanel are created in this order, and the slide test fetches the
  // hidden panel as objects()[2]. An object inserted before the panel would break that lookup.
  auto& core = rt.createObject("Core").add<wd::Core>();
  auto& labelObj = rt.createObject("ScoreLabel");
  labelObj.add<engine::ui::RectTransform>();
  auto& label = labelObj.add<wd::ScoreText>();
  label.text = &labelObj.add<engine::ui::Text>();
  auto& panelObj = rt.createObject("GameOverPanel");
  auto& rect = panelObj.add<engine::ui::RectTransform>();
  // The panel starts at its hidden height, so the slide covers 1000 units, from -900 to 100. The
  // slide test divides by that distance.
  rect.anchoredPosition = {0.0f, -900.0f};
  auto& panel = panelObj.add<wd::GameOverScreen>();
  panel.rectTransform = &rect;
  panel.hiddenY = -900.0f;
  panel.targetY = 100.0f;
  // Both texts are children of the panel because the tests reach them with findChild, by these
  // names. That also keeps them apart from the texts of a second panel that uses the same names.
  panel.currentScoreText = &rt.createObject("CurrentScore", &panelObj).add<engine::ui::Text>();
  panel.bestScoreText = &rt.createObject("BestScore", &panelObj).add<engine::ui::Text>();
  // The handlers outlive this function, so they capture these handles by value instead of the
  // local references. Each handler tests its handle before calling through it.
  engine::Ref<wd::ScoreText> l(&label);
  engine::Ref<wd::GameOverScreen> p(&panel);
  core.ListenToGameStart([l] { if (l) l->OnGameStart(); });
  core.ListenToGameRestart([l, p] {
    if (l) l->OnGameRestart();
    if (p) p->OnGameRestart();
  });
  core.ListenToGameOver([l, p] {
    if (l) l->OnGameOver();
    if (p) p->OnGameOver();
  });
  // The panel hears every score while it is still hidden. That is how it knows the final score
  // when the game-over event, which carries no number, shows it.
  core.ListenToGameScoreChange([l, p](int s) {
    if (l) l->OnScoreChange(s);
    if (p) p->OnScoreChanged(s);
  });
}

TEST_F(PresentationTest, HubRaisesItsEventsAndReportsItsSpeed) {
  loadScene("Hub", buildDisplays);
  frames(1);
  auto& h = hub();
  std::vector<std::string> seen;
  // All three listeners write into one list, so the comparison at the end checks the order across
  // different events as well as their number.
  h.ListenToGameDead([&] { seen.push_back("dead"); });
  h.ListenToGamePause([&](bool on) { seen.push_back(on ? "pause" : "resume"); });
  h.ListenToGameScoreChange([&](int s) { seen.push_back(std::to_string(s)); });
  EXPECT_FLOAT_EQ(h.GetSpeed(), 1.0f);
  h.IncrementScore();
  h.IncrementScore();
  h.Dead();
  // Pause is raised directly on the event, with true standing for "pause" in the listener above.
  h.onGamePause.Invoke(true);
  h.GameOver();
  EXPECT_TRUE(h.IsGameOver());
  EXPECT_FLOAT_EQ(h.GetSpeed(), 0.0f);
  h.RestartGame();
  EXPECT_FALSE(h.IsGameOver());
  EXPECT_EQ(h.score, 0);
  // The list ends at "pause": the restart sets the score back to 0 without raising a score change,
  // otherwise a "0" would follow. Game over leaves no entry because this test does not listen to
  // it.
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "dead", "pause"}));
}

TEST_F(PresentationTest, LabelShowsTheScoreAndPunchesBackToItsSize) {
  loadScene("Hub", buildDisplays);
  frames(1);
  auto* label = rt().find("ScoreLabel");
  auto& text = *label->get<engine::ui::Text>();
  hub().StartGame();
  EXPECT_EQ(text.text, "0");
  hub().IncrementScore();
  EXPECT_EQ(text.text, "1");
  // No frame has run since the score, so the punch has to set the scale within the event itself.
  EXPECT_FLOAT_EQ(label->transform().localScale().x, 1.5f);
  advance(0.25);
  // After a quarter second the scale is halfway from 1.5 back to 1, which fits an even return over
  // half a second. At that pace one frame of 1/60 s changes the scale by about 0.017, so the
  // tolerance allows for one frame.
  EXPECT_NEAR(label->transform().localScale().x, 1.25f, 0.02f);
  // Scores in quick succession punch from the resting size every time.
  for (int k = 0; k < 5; ++k) {
    // Only 0.1 s passes between scores, so each punch interrupts the one before at a scale of
    // about 1.4. A punch that multiplied the current scale would give about 2.1 here instead of
    // 1.5.
    hub().IncrementScore();
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 1.5f);
    advance(0.1);
  }
  // This is longer than the whole return, so the scale must have landed on exactly 1, with no
  // remainder from the interrupted punches.
  advance(0.6);
  EXPECT_FLOAT_EQ(label->transform().localScale().x, 1.0f);
  // One score before the loop and five in it.
  EXPECT_EQ(text.text, "6");
  hub().GameOver();
  EXPECT_EQ(text.text, "GAME OVER");
  hub().RestartGame();
  EXPECT_EQ(text.text, "0");
}

TEST_F(PresentationTest, BestScoreIsWrittenOnlyWhenBeaten) {
  struct Case {
    bool stored;      // a best score is in the settings
    int best;         // its value
    int score;        // this game's
    const char* line; // the best score line
    int after;        // the setting afterwards (0 when absent)
  };
  const Case cases[] = {
      {false, 0, 0, "0 BEST", 0},          // absent reads 0; 0 is no new best
      {false, 0, 3, "NEW! -> 3 BEST", 3},
      {true, 5, 5, "5 BEST", 5},           // equal is no new best
      {true, 5, 4, "5 BEST", 5},
      {true, 5, 7, "NEW! -> 7 BEST", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    restart(1);
    // The best goes in after the restart, because rt() is the new runtime from then on, and before
    // the scene loads, so that the panel finds it whenever it reads the store.
    if (c.stored) rt().store().setInt("Swoopy_BestScore", c.best);
    loadScene("Hub", buildDisplays);
    frames(1);
    // find() does not return a hidden object, so null here means hidden. The lookup has to be
    // repeated after game over.
    auto* panelObj = rt().find("GameOverPanel");
    EXPECT_EQ(panelObj, nullptr);  // hidden from the first frame on
    // In the row with score 0 the loop does not run, so the panel must show "SCORE 0" without
    // having received any score event.
    for (int k = 0; k < c.score; ++k) hub().IncrementScore();
    hub().GameOver();
    panelObj = rt().find("GameOverPanel");
    ASSERT_NE(panelObj, nullptr);
    EXPECT_EQ(panelObj->findChild("CurrentScore")->get<engine::ui::Text>()->text, "SCORE " + std::to_string(c.score));
    EXPECT_EQ(panelObj->findChild("BestScore")->get<engine::ui::Text>()->text, c.line);
    EXPECT_EQ(rt().store().getInt("Swoopy_BestScore"), c.after);
    // The key may appear only through a new best. Without a stored value, a score of 0 gives 0 >
    // 0, so no key may be created, while a score of 3 gives 3 > 0 and the key must exist.
    EXPECT_EQ(rt().store().hasKey("Swoopy_BestScore"), c.stored || c.after > c.best);
  }
}

TEST_F(PresentationTest, PanelSlidesUpAfterItsPauseWithTheQuadraticCurve) {
  loadScene("Hub", buildDisplays);
  frames(1);
  hub().GameOver();
  // The lookup works only after GameOver() has shown the panel; before that, find() would return
  // null.
  auto& rect = *rt().find("GameOverPanel")->get<engine::ui::RectTransform>();
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -900.0f);
  advance(0.45);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -900.0f);  // the pause
  advance(0.3);  // about halfway through the slide
  // Maps the height to the share of the slide done: -900 gives 0 and 100 gives 1. The bounds below
  // therefore accept heights between -600 and -200, wide enough not to depend on the exact frame.
  const float k = (rect.anchoredPosition.y + 900.0f) / 1000.0f;
  EXPECT_GT(k, 0.3f);
  EXPECT_LT(k, 0.7f);
  // This makes 1.25 s since game over, past both the pause and the slide, so the panel must sit
  // exactly on its target.
  advance(0.5);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 100.0f);
  EXPECT_NE(rt().find("GameOverPanel"), nullptr);  // shown, and it stays
  hub().RestartGame();
  EXPECT_EQ(rt().find("GameOverPanel"), nullptr);

  // Without a slide time it is there at once.
  restart(1);
  loadScene("Hub", buildDisplays);
  frames(1);
  rt().find("Core")->get<wd::Core>();
  // The panel is hidden at this point and find() would miss it, so it is taken by its place in the
  // creation order of buildDisplays: Core 0, ScoreLabel 1, GameOverPanel 2.
  auto* panel = rt().objects()[2]->get<wd::GameOverScreen>();
  ASSERT_NE(panel, nullptr);
  // Must be set before GameOver(). No frame runs between that call and the check, so a slide time
  // of 0 has to skip the pause as well as the movement.
  panel->moveTime = 0.0f;
  hub().GameOver();
  EXPECT_FLOAT_EQ(panel->rectTransform->anchoredPosition.y, 100.0f);
}

TEST_F(PresentationTest, PanelHiddenBeforeItsFirstFrameStillShowsAtGameOver) {
  // A restart raised before the panel's first frame (by a component that starts earlier)
  // hides it first; its first frame then comes only when the game over shows it.
  rt().store().setInt("Swoopy_BestScore", 4);
  loadScene("Hub", buildDisplays);
  // Unlike in the other display tests, no frame runs between loading and this call; that is the
  // case under test.
  hub().RestartGame();
  frames(3);
  EXPECT_EQ(rt().find("GameOverPanel"), nullptr);
  // These scores reach a panel that is hidden and has not had its first frame. They must still
  // count, as 5 has to beat the stored 4.
  for (int k = 0; k < 5; ++k) hub().IncrementScore();
  hub().GameOver();
  // The panel gets its first frame here, after it was shown. Whatever it does on that frame must
  // not hide it again or lose the score and the best.
  frames(3);
  auto* panel = rt().find("GameOverPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->findChild("BestScore")->get<engine::ui::Text>()->text, "NEW! -> 5 BEST");
  EXPECT_EQ(rt().store().getInt("Swoopy_BestScore"), 5);
}

TEST_F(PresentationTest, TwoPanelsOfOneSceneShowTheSameBest) {
  // One panel per long side: the first to show writes the new best before the second shows.
  rt().store().setInt("Swoopy_BestScore", 2);
  loadScene("Hub", [](engine::Runtime& r) {
    buildDisplays(r);
    auto& second = r.createObject("GameOverPanel2");
    auto& rect = second.add<engine::ui::RectTransform>();
    auto& panel = second.add<wd::GameOverScreen>();
    panel.rectTransform = &rect;
    panel.currentScoreText = &r.createObject("CurrentScore", &second).add<engine::ui::Text>();
    panel.bestScoreText = &r.createObject("BestScore", &second).add<engine::ui::Text>();
    engine::Ref<wd::GameOverScreen> p(&panel);
    auto& core = *r.find("Core")->get<wd::Core>();
    // These handlers are added after those of buildDisplays. On game over the first panel
    // therefore shows and stores 3 before this one is called.
    core.ListenToGameRestart([p] { if (p) p->OnGameRestart(); });
    core.ListenToGameOver([p] { if (p) p->OnGameOver(); });
    core.ListenToGameScoreChange([p](int s) { if (p) p->OnScoreChanged(s); });
  });
  hub().RestartGame();  // before the panels' first frame
  frames(2);
  for (int k = 0; k < 3; ++k) hub().IncrementScore();
  hub().GameOver();
  frames(2);
  for (const char* name : {"GameOverPanel", "GameOverPanel2"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(rt().find(name), nullptr);
    // When the second panel shows, the store already holds 3, the same as its score. Comparing
    // with the store at that moment would find no new best and give "3 BEST", so this text proves
    // that both panels judge against the earlier 2.
    EXPECT_EQ(rt().find(name)->findChild("BestScore")->get<engine::ui::Text>()->text, "NEW! -> 3 BEST");
  }
}

// --- background, floating element, environment, frame rate, light -----------------------

TEST_F(PresentationTest, LayersSlideFiveUnitsAndJumpBack) {
  struct Case {
    float scrollSpeed;
    bool gameOver;
    bool useMultiplier;
    float xAfter2s;  // local x after 2 s from phase 0
  };
  const Case cases[] = {
      {1.0f, false, true, -2.0f},
      {2.5f, false, true, -5.0f + 0.0f},  // reaches the end after 2 s
      {1.0f, true, true, 0.0f},           // the hub in game-over: stands still
      {1.0f, true, false, -2.0f},         // not tied to the hub
  };
  for (const Case& c : cases) {
    // Packs the row into one number for the trace: speed 1 with a running hub and the multiplier
    // gives 101, and the same row in game-over gives 111.
    SCOPED_TRACE(c.scrollSpeed * 100 + c.gameOver * 10 + c.useMultiplier);
    loadScene("Layers", [c](engine::Runtime& r) {
      auto& core = r.createObject("Core").add<wd::Core>();
      // The flag is set directly and no event is raised, so the layer can only learn of it by
      // asking the hub.
      core.gameOver = c.gameOver;
      auto& parent = r.createObject("Back");
      // The parent stands away from the origin to show that the layer moves in local coordinates.
      // If it wrote world positions, its local x would be off by 3, and y and z would miss the
      // values checked below.
      parent.transform().setPosition({3.0f, 2.0f, 20.0f});
      auto& layer = r.createObject("Layer", &parent);
      layer.transform().setLocalPosition({0.0f, 1.0f, 0.5f});
      auto& s = layer.add<wd::Scroller>();
      s.core = &core;
      s.scrollSpeed = c.scrollSpeed;
      s.useSpeedMultiplier = c.useMultiplier;
    });
    auto* layer = rt().find("Back")->findChild("Layer");
    advance(2.0);
    const Vec3 p = layer->transform().localPosition();
    EXPECT_NEAR(p.x, c.xAfter2s, 0.02f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 0.5f);
  }
  // A full pass: 5 units in 5 s, then back to the start.
  loadScene("Layers2", [](engine::Runtime& r) {
    auto& core = r.createObject("Core").add<wd::Core>();
    auto& s = r.createObject("Layer").add<wd::Scroller>();
    s.core = &core;
    s.scrollSpeed = 1.0f;
    // Starting away from phase 0 puts the jump back inside the observed 5 s instead of at their
    // very end.
    s.offset = 0.5f;
  });
  auto* layer = rt().find("Layer");
  float lowest = 0.0f;
  bool jumped = false;
  float last = 0.0f;
  for (int f = 0; f < 5 * 60; ++f) {
    frames(1);
    const float x = layer->transform().localPosition().x;
    lowest = std::min(lowest, x);
    // The layer moves left by about 1/60 unit per frame, so a rise of more than 4 units within one
    // frame can only be the jump back.
    jumped = jumped || x > last + 4.0f;
    last = x;
  }
  // The last frame before the jump can stop up to one step, about 0.017, short of -5, so the test
  // does not ask for -5 itself.
  EXPECT_LE(lowest, -4.95f);
  EXPECT_TRUE(jumped);
}

TEST_F(PresentationTest, FloatingElementBobsAboutItsPlace) {
  for (bool bounce : {false, true}) {
    SCOPED_TRACE(bounce);
    loadScene("Float", [bounce](engine::Runtime& r) {
      auto& o = r.createObject("Badge");
      auto& rect = o.add<engine::ui::RectTransform>();
      // This is the resting place the element must keep: x stays untouched and y swings about 300,
      // not about 0.
      rect.anchoredPosition = {40.0f, 300.0f};
      auto& f = o.add<wd::FloatEffect>();
      f.rectTransform = &rect;
      f.floatDistance = 20.0f;
      f.speed = 2.0f;
      f.timeOffset = 0.3f;
      f.bounce = bounce;
    });
    auto& rect = *rt().find("Badge")->get<engine::ui::RectTransform>();
    for (int k = 0; k < 50; ++k) {
      // 50 rounds of 7 frames make 350 frames, or about 5.8 s. At speed 2 that is about 11.7
      // radians, nearly two full turns, so both halves of the wave are covered.
      frames(7);
      // The offset is added to the angle and is not multiplied by the speed: at time 0 the angle
      // is 0.3, not 0.6.
      float s = std::sin(0.3f + static_cast<float>(rt().time().time) * 2.0f);
      // With bounce the lower half of the wave is folded up, so y stays between 300 and 320
      // instead of 280 and 320.
      if (bounce) s = std::fabs(s);
      EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 40.0f);
      EXPECT_NEAR(rect.anchoredPosition.y, 300.0f + 20.0f * s, 1e-3f);
    }
  }
}

TEST_F(PresentationTest, EnvironmentTakesOneOfItsTexturesEverywhere) {
  std::set<std::string> picked;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    restart(seed);
    // The materials are made outside the scene builder so that the test can read from them what
    // the component has set.
    std::vector<engine::MaterialPtr> materials{engine::Material::create({1, 1, 1, 1}, "Sky"),
                                               engine::Material::create({1, 1, 1, 1}, "Hills")};
    loadScene("Env", [&](engine::Runtime& r) {
      auto& e = r.createObject("Environment").add<wd::EnvironmentColorSwapper>();
      e.environmentMaterials = materials;
      for (const char* name : {"Day", "Dusk", "Night"}) {
        auto t = engine::Texture::solid({1, 1, 1, 1});
        t->name = name;
        e.environmentTextures.push_back(t);
      }
    });
    frames(1);
    ASSERT_TRUE(materials[0]->mainTexture());
    // Compares the pointers: one texture is picked for all materials, not one for each.
    EXPECT_EQ(materials[0]->mainTexture(), materials[1]->mainTexture());
    picked.insert(materials[0]->mainTexture()->name);
  }
  // The twelve seeds together must reach all three textures. Each seed is fixed, so the outcome
  // does not change from run to run.
  EXPECT_EQ(picked.size(), 3u);
  // By index, into another property; nothing without textures.
  auto& e = *rt().find("Environment")->get<wd::EnvironmentColorSwapper>();
  e.textureParameter = "_DetailTex";
  e.ChangeEnvironmentTexture(2, true);
  EXPECT_EQ(e.environmentMaterials[1]->texture("_DetailTex")->name, "Night");
  // With no textures left the call must leave the materials alone, so the slot still holds "Night"
  // from the call before.
  e.environmentTextures.clear();
  e.ChangeEnvironmentTexture(-1, false);
  EXPECT_EQ(e.environmentMaterials[1]->texture("_DetailTex")->name, "Night");
}

TEST_F(PresentationTest, FrameRateAndLevelLightOnStart) {
  // The level has to be set before the scene loads, because the level manager reads it to choose
  // its light.
  CommonValues::setGameLevel(1);
  loadScene("Level", [](engine::Runtime& r) {
    r.createObject("Pace").add<wd::SetFramerate>().frameRate = 30;
    auto& at = r.createObject("LightSpawn");
    at.transform().setPosition({1.0f, 20.0f, -3.0f});
    auto& lm = r.createObject("LevelManager").add<game::flyer::LevelManager4>();
    lm.oLightSpawnPoint = &at;
    for (int k = 0; k < 4; ++k)
      lm.oLevelLightArray.push_back(engine::makeTemplate("Light" + std::to_string(k), [](SceneObject& root) {
        auto& sun = root.runtime().createObject("Sun", &root);
        sun.transform().setLocalEulerAngles({50.0f, 30.0f, 0.0f});
        sun.add<engine::Light>(engine::Light::Type::Directional, Vec3(1.0f), 1.0f);
      }));
  });
  // Checked before any frame is stepped, so the rate must already be applied while the scene
  // loads.
  EXPECT_EQ(rt().targetFrameRate(), 30);
  frames(1);
  // An instance carries its template's name plus "(Clone)", so the name shows which entry was
  // spawned: level 1 takes index 1, counted from 0.
  auto* light = rt().find("Light1(Clone)");
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(rt().find("Light0(Clone)"), nullptr);
  EXPECT_FLOAT_EQ(light->transform().position().y, 20.0f);
  // The instance takes the position of the spawn point, but the sun below it must keep the
  // rotation given in the template.
  EXPECT_NEAR(light->findChild("Sun")->transform().eulerAngles().x, 50.0f, 1e-3f);
}

// --- easing ------------------------------------------------------------------------------

TEST(EasingTest, TheWholeTable) {
  using F = float (*)(float);
  struct Case {
    const char* name;
    F f;
    float at25, at50, at75;  // values at k = 0.25, 0.5, 0.75
  };
  // The rows can be checked against each other. Each Out mirrors its In: Quadratic.Out(0.25) = 1 -
  // Quadratic.In(0.75) = 1 - 0.5625 = 0.4375. InOut at 0.25 is half of In at 0.5, for Quadratic
  // 0.25 / 2 = 0.125. Back.InOut is the exception: half of Back.In(0.5) would be about -0.0438,
  // but it overshoots further, to -0.0997.
  const Case cases[] = {
      {"Linear", Easing::Linear, 0.25f, 0.5f, 0.75f},
      {"Quadratic.In", Easing::Quadratic::In, 0.0625f, 0.25f, 0.5625f},
      {"Quadratic.Out", Easing::Quadratic::Out, 0.4375f, 0.75f, 0.9375f},
      {"Quadratic.InOut", Easing::Quadratic::InOut, 0.125f, 0.5f, 0.875f},
      {"Cubic.In", Easing::Cubic::In, 0.015625f, 0.125f, 0.421875f},
      {"Cubic.Out", Easing::Cubic::Out, 0.578125f, 0.875f, 0.984375f},
      {"Cubic.InOut", Easing::Cubic::InOut, 0.0625f, 0.5f, 0.9375f},
      {"Quartic.In", Easing::Quartic::In, 0.00390625f, 0.0625f, 0.31640625f},
      {"Quartic.Out", Easing::Quartic::Out, 0.68359375f, 0.9375f, 0.99609375f},
      {"Quartic.InOut", Easing::Quartic::InOut, 0.03125f, 0.5f, 0.96875f},
      {"Quintic.In", Easing::Quintic::In, 0.0009765625f, 0.03125f, 0.2373046875f},
      {"Quintic.Out", Easing::Quintic::Out, 0.7626953125f, 0.96875f, 0.9990234375f},
      {"Quintic.InOut", Easing::Quintic::InOut, 0.015625f, 0.5f, 0.984375f},
      {"Sinusoidal.In", Easing::Sinusoidal::In, 0.0761205f, 0.2928932f, 0.6173166f},
      {"Sinusoidal.Out", Easing::Sinusoidal::Out, 0.3826834f, 0.7071068f, 0.9238795f},
      {"Sinusoidal.InOut", Easing::Sinusoidal::InOut, 0.1464466f, 0.5f, 0.8535534f},
      {"Exponential.In", Easing::Exponential::In, 0.0055243f, 0.03125f, 0.1767767f},
      {"Exponential.Out", Easing::Exponential::Out, 0.8232233f, 0.96875f, 0.9944757f},
      {"Exponential.InOut", Easing::Exponential::InOut, 0.015625f, 0.5f, 0.984375f},
      {"Circular.In", Easing::Circular::In, 0.0317541f, 0.1339746f, 0.3385622f},
      {"Circular.Out", Easing::Circular::Out, 0.6614378f, 0.8660254f, 0.9682458f},
      {"Circular.InOut", Easing::Circular::InOut, 0.0669873f, 0.5f, 0.9330127f},
      {"Elastic.In", Easing::Elastic::In, 0.0039063f, 0.0f, -0.125f},
      {"Elastic.Out", Easing::Elastic::Out, 1.125f, 1.0f, 0.9960938f},
      {"Elastic.InOut", Easing::Elastic::InOut, 0.0f, 0.5f, 1.0f},
      {"Back.In", Easing::Back::In, -0.0641366f, -0.0876975f, 0.1825903f},
      {"Back.Out", Easing::Back::Out, 0.8174097f, 1.0876975f, 1.0641366f},
      {"Back.InOut", Easing::Back::InOut, -0.0996818f, 0.5f, 1.0996818f},
      {"Bounce.In", Easing::Bounce::In, 0.0273438f, 0.234375f, 0.5273438f},
      {"Bounce.Out", Easing::Bounce::Out, 0.4726562f, 0.765625f, 0.9726562f},
      {"Bounce.InOut", Easing::Bounce::InOut, 0.1171875f, 0.5f, 0.8828125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Elastic's InOut has no guard at the ends: it misses them by 2^-11.
    EXPECT_NEAR(c.f(0.0f), 0.0f, 5e-4f);
    // 2^-11 is about 0.000488, so 5e-4 is only just wide enough for the ends. The inner points are
    // held to 1e-5.
    EXPECT_NEAR(c.f(1.0f), 1.0f, 5e-4f);
    EXPECT_NEAR(c.f(0.25f), c.at25, 1e-5f);
    EXPECT_NEAR(c.f(0.5f), c.at50, 1e-5f);
    EXPECT_NEAR(c.f(0.75f), c.at75, 1e-5f);
  }
}

}  // namespace
