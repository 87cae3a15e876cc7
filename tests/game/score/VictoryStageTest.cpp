// The victory stage in a small fixture scene: figures, closing panel and labels after
// 30 s, the way back to the main menu, fireworks and spotlights.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/score/RocketHandler.h"
#include "game/score/ScoreManager2.h"
#include "game/score/SpotLightManager.h"
#include "game/score/VictoryManager.h"
#include "tests/game/score/ScoreFixture.h"

namespace {

using namespace scoretest;
using engine::SceneObject;

// Distance of two angles in degrees, 0 … 180.
double angleGap(double a, double b) {
  // The remainder brings the difference below 360, and anything above 180 is then measured the
  // other way round. For 350 and 10 the difference is 340, which gives 20.
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

// Sets up the victory stage with recognisable materials and names, so that a test can tell which
// seat dressed which figure. Seat the party before loadStage(), since figures and labels are made
// from the shared state in the first frame. The fireworks and spotlight tests load smaller scenes
// of their own and need no party.
class VictoryStageTest : public ScoreTest {
 protected:
  VictoryStageTest() {
    rt().scenes().add("0_MainMenu", [](engine::Runtime& rt) { rt.createObject("MainMenuMarker"); });
  }

  // The scene the victory stage needs, with a label template of two child texts.
  void loadStage() {
    loadScene("7_VictoryStage", [](engine::Runtime& rt) {
      addSoundBoard(rt);
      auto& managerObj = rt.createObject("VictoryManager");
      auto& vm = managerObj.add<game::score::VictoryManager>();
      for (int s = 1; s <= 8; ++s) {
        // Seat s has its material at index s - 1, and the material's name carries the seat number
        // that the tests compare.
        vm.PlayerMaterial.push_back(engine::Material::create({1, 1, 1, 1}, "Seat" + std::to_string(s)));
        auto& figure = rt.createObject("Player" + std::to_string(s));
        // All figures start out as Plain, so a figure that still has this name was not dressed by
        // the manager.
        rt.createObject("body", &figure).add<engine::MeshRenderer>(engine::Mesh::capsule(), engine::Material::create({1, 1, 1, 1}, "Plain"));
      }
      for (const char* name : {"PanelEnglish", "PanelGerman"}) {
        auto& panel = rt.createObject(name);
        // Index 0 is the English panel and index 1 the German one, as the loop's order fixes it.
        vm.CanvasObjectArray.emplace_back(&panel);
      }
      // The English panel is left active on purpose: that it cannot be found after the first frame
      // shows that the manager hides it.
      vm.CanvasObjectArray[1]->setActive(false);
      auto& scoreObj = rt.createObject("ScoreManager");
      auto& sm = scoreObj.add<game::score::ScoreManager2>();
      for (int s = 1; s <= 8; ++s) {
        auto& point = rt.createObject("LabelPoint" + std::to_string(s));
        point.transform().setPosition({static_cast<float>(s), 0, 0});
        sm.oPlayerScoreSpawnPointArray.emplace_back(&point);
      }
      sm.oPlayerScore.push_back(engine::makeTemplate("ScoreLabel", [](SceneObject& root) {
        root.runtime().createObject("PlayerText", &root).add<engine::ui::Text>().fontSize = 40;
        root.runtime().createObject("PlayerScore", &root).add<engine::ui::Text>().fontSize = 40;
      }));
    });
  }

  static std::string bodyMaterial(int figure) {
    SceneObject* f = nullptr;
    // Looks through the object list by name, and the last match wins. With no match f stays null
    // and the next line would fail, so call this only once the stage is loaded.
    for (SceneObject* o : engine::Runtime::current().objects())
      if (o->name() == "Player" + std::to_string(figure)) f = o;
    return f->findChild("body")->get<engine::MeshRenderer>()->sharedMaterial()->name;
  }
  game::score::VictoryManager& manager() { return *rt().find("VictoryManager")->get<game::score::VictoryManager>(); }
  game::score::ScoreManager2& labels() { return *rt().find("ScoreManager")->get<game::score::ScoreManager2>(); }
};

TEST_F(VictoryStageTest, FiguresAreDressedOnTheFirstFrame) {
  // Team mode, two teams: the winners wear the material of seat 2 (their team's number),
  // the podium's third place is hidden and nobody stands aside.
  teamParty({{1, 3, 2}, {2, 1, 1}, {4, 3, 2}});
  loadStage();
  frames(1);
  // Figures stand for podium places, not seats: place 1 goes to team 2 and place 2 to team 1, each
  // in the material of the seat with the team's number.
  EXPECT_EQ(bodyMaterial(1), "Seat2");
  EXPECT_EQ(bodyMaterial(2), "Seat1");
  // find() passes over inactive objects, so null means hidden here, not destroyed.
  EXPECT_EQ(rt().find("Player3"), nullptr);
  for (int f = 4; f <= 8; ++f) EXPECT_EQ(bodyMaterial(f), "Plain") << f;
  EXPECT_TRUE(cue(kVictoryMusic).isPlaying());
  EXPECT_EQ(rt().find("PanelEnglish"), nullptr);
}

TEST_F(VictoryStageTest, SingleModeWithAnEmptyThirdPlaceFillsTheFiguresAside) {
  singleParty({{1, 10}, {2, 9}, {3, 8}, {4, 8}});
  loadStage();
  frames(1);
  // The scores rank 1, 2, 4, 4, since a tie takes the worse place. Nobody is third, so figure 3
  // stays Plain. Seats 3 to 8 then compete for figures 4 to 8 in seat order, and seat 8 is left
  // without one.
  const char* expected[8] = {"Seat1", "Seat2", "Plain", "Seat3", "Seat4", "Seat5", "Seat6", "Seat7"};
  for (int f = 1; f <= 8; ++f) EXPECT_EQ(bodyMaterial(f), expected[f - 1]) << f;
  ASSERT_NE(rt().find("Player3"), nullptr);
}

TEST_F(VictoryStageTest, PanelAndLabelsAfterThirtySecondsThenButtonLeavesOneSecondLater) {
  singleParty({{1, 10}, {3, 4}, {6, 7}});
  loadStage();
  cue(kVictoryMusic).setLoop(true);  // as the scene's victory music does
  frames(1);
  // Labels for the three members only, named by seat index, hidden.
  auto& made = labels().oActiveScoreArray;
  // Stops the test here if the size is wrong, before the loop indexes into the array.
  ASSERT_EQ(made.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    // Indices 0, 2 and 5 are seats 1, 3 and 6.
    const bool member = i == 0 || i == 2 || i == 5;
    ASSERT_EQ(static_cast<bool>(made[static_cast<size_t>(i)]), member) << i;
    if (member) {
      EXPECT_EQ(made[static_cast<size_t>(i)]->name(), "PlayerScore" + std::to_string(i));
      EXPECT_FALSE(made[static_cast<size_t>(i)]->activeSelf());
      EXPECT_EQ(made[static_cast<size_t>(i)]->parent()->name(), "LabelPoint" + std::to_string(i + 1));
    }
  }

  // Buttons during the celebration do nothing.
  advance(10.0);
  pads().tap(3, engine::InputControl::Button0);
  // Brings the total to just over 29 s, still short of the 30 s at which the panel appears.
  advance(19.0);
  EXPECT_EQ(rt().sceneName(), "7_VictoryStage");
  EXPECT_EQ(rt().find("PanelEnglish"), nullptr);
  EXPECT_FALSE(manager().bShowInfoOnce);

  advance(1.1);  // past 30 s
  EXPECT_TRUE(manager().bShowInfoOnce);
  EXPECT_NE(rt().find("PanelEnglish"), nullptr);
  EXPECT_EQ(rt().find("PanelGerman"), nullptr);
  for (int i : {0, 2, 5}) EXPECT_TRUE(made[static_cast<size_t>(i)]->activeSelf()) << i;

  // Seat 6's button (a seat outside the party counts too: any seat's button leaves).
  pads().tap(8, engine::InputControl::Button0);
  frames(2);
  EXPECT_EQ(rt().find("PanelEnglish"), nullptr);
  EXPECT_TRUE(cue(kMaskDisapear).isPlaying());
  // One frame of 1/60 s below 30. The expected value is worked out in float, as a double would not
  // match it as closely.
  EXPECT_FLOAT_EQ(manager().timeLimit, 30.0f - static_cast<float>(1.0 / 60.0));
  // With the two frames above, about 0.93 s have passed since the press. The next 0.2 s cross the
  // one second mark.
  advance(0.9);
  EXPECT_EQ(rt().sceneName(), "7_VictoryStage");
  EXPECT_TRUE(cue(kVictoryMusic).isPlaying());
  advance(0.2);
  EXPECT_EQ(rt().sceneName(), "0_MainMenu");
  // The source was set to loop and would not end by itself, so it must have been stopped on the
  // way out.
  EXPECT_FALSE(cue(kVictoryMusic).isPlaying());
  EXPECT_FALSE(cue(kFirework1).loop());
}

TEST_F(VictoryStageTest, LabelTextsAndPanelByLanguage) {
  struct Case {
    bool german;
    const char* score;
    const char* rank;
    int size;
    const char* panel;
  };
  for (const Case& c : {Case{false, "SCORE: 4", "RANK: 2", 40, "PanelEnglish"},
                        Case{true, "PUNKTE: 4", "PLATZ: 2", 27, "PanelGerman"}}) {
    SCOPED_TRACE(c.panel);
    reset();
    CommonValues::bGermanLanguage = c.german;
    singleParty({{1, 10}, {2, 4}});
    loadStage();
    // The labels and the panel are inactive until 30 s have passed, and find() would return null
    // for them before that.
    advance(30.1);
    EXPECT_NE(rt().find(c.panel), nullptr);
    EXPECT_EQ(rt().find(c.german ? "PanelEnglish" : "PanelGerman"), nullptr);
    // Labels count from zero, so this one belongs to seat 2. Its child texts are fetched through
    // it because every label has children of the same names.
    SceneObject* label = rt().find("PlayerScore1");
    ASSERT_NE(label, nullptr);
    const auto* score = label->findChild("PlayerScore")->get<engine::ui::Text>();
    const auto* rank = label->findChild("PlayerText")->get<engine::ui::Text>();
    EXPECT_EQ(score->text, c.score);
    EXPECT_EQ(rank->text, c.rank);
    EXPECT_EQ(score->fontSize, c.size);
    EXPECT_EQ(rank->fontSize, c.size);
    EXPECT_EQ(score->color, CommonValues::player(2)->color);
  }
}

TEST_F(VictoryStageTest, FireworksAppearAfterTheirDelaysAndTheSoundStopsLooping) {
  loadScene("7_VictoryStage", [](engine::Runtime& rt) {
    addSoundBoard(rt);
    auto& rockets = rt.createObject("Rockets").add<game::score::RocketHandler>();
    // Pointers to the four fields let the loop below fill them by index.
    engine::Ref<SceneObject>* displays[4] = {&rockets.displayOne, &rockets.displayTwo, &rockets.displayThree,
                                              &rockets.displayFour};
    for (int k = 0; k < 4; ++k) {
      auto& d = rt.createObject("Display" + std::to_string(k + 1));
      // Displays must start inactive, or the count below would include them from the beginning.
      d.setActive(false);
      *displays[k] = &d;
    }
    rockets.delayOne = 0.5f;
    rockets.delayTwo = 1.0f;
    rockets.delayThree = 1.5f;
    rockets.delayFour = 2.0f;
    // The fifth delay has no display. It sets when the firework sound stops looping.
    rockets.delayFive = 3.0f;
  });
  frames(1);
  EXPECT_TRUE(cue(kFirework1).isPlaying());
  EXPECT_TRUE(cue(kFirework1).loop());
  struct Step {
    double at;  ///< seconds since the scene started
    int shown;  ///< displays active by then
  };
  int active = 0;
  for (const Step& s : {Step{0.4, 0}, Step{0.6, 1}, Step{1.1, 2}, Step{1.6, 3}, Step{2.1, 4}}) {
    // Advances by what is left up to the step's time. Frame rounding therefore does not add up
    // from step to step: with 1/60 s gone, the first call advances about 0.38 s.
    advance(s.at - rt().time().time);
    active = 0;
    for (int k = 1; k <= 4; ++k) active += rt().find("Display" + std::to_string(k)) != nullptr;
    EXPECT_EQ(active, s.shown) << s.at;
  }
  EXPECT_TRUE(cue(kFirework1).loop());
  // Reaches about 3.1 s, just past the fifth delay of 3 s.
  advance(1.0);
  EXPECT_FALSE(cue(kFirework1).loop());
}

TEST_F(VictoryStageTest, SpotlightsTurnThirtyDegreesPerSecondKeepingTheirTilt) {
  loadScene("7_VictoryStage", [](engine::Runtime& rt) {
    auto& rig = rt.createObject("SpotLights");
    rig.add<game::score::SpotLightManager>();
    for (int k = 1; k <= 4; ++k) {
      auto& light = rt.createObject("SpotLight" + std::to_string(k), &rig);
      // The lights start a quarter turn apart with the same 50 degree tilt, so a change to the
      // tilt or a mix-up between lights would show.
      light.transform().setEulerAngles({50, 90.0f * static_cast<float>(k - 1), 0});
    }
  });
  frames(1);  // 1/60 s: the lights are found, no physics step yet
  const auto stepsBefore = rt().time().physicsStepCount;
  advance(1.0);
  // Each physics step of 0.02 s turns a light by 0.6 degrees, so 50 steps make 30. Counting the
  // steps that really ran keeps the check exact even if one more or less falls into the second.
  const double turned = 30.0 * 0.02 * static_cast<double>(rt().time().physicsStepCount - stepsBefore);
  // Guards the loop below: with no physics steps the expected turn would be 0 and lights that
  // never move would pass.
  EXPECT_GT(turned, 25.0);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const engine::Vec3 e = rt().find("SpotLight" + std::to_string(k))->transform().eulerAngles();
    EXPECT_NEAR(angleGap(e.x, 50.0), 0.0, 1e-3);
    EXPECT_NEAR(angleGap(e.z, 0.0), 0.0, 1e-3);
    // The fourth light goes from 270 to about 300 degrees, which may be read back as -60.
    // angleGap() treats the two as equal.
    EXPECT_NEAR(angleGap(e.y, 90.0 * (k - 1) + turned), 0.0, 1e-2);
  }
}

}  // namespace
