// The game wheel: its panel, the stepping highlight, stopping and resuming by any seat,
// OK by the minigame table (stage variants drawn for the bomber and tank arenas), and a
// pick whose minigame is not built yet.

#include <gtest/gtest.h>

#include <set>

#include "game/menus/CanvasMenuController5.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using namespace menutest;
using game::menus::CanvasMenuController5;

// The tests build the wheel scene by hand, with a component that refers to two buttons, two
// language panels and four game entries, and then drive it with seat presses, clicks and passing
// time. The component steps a highlight and keeps its own iGameIndex, a stopping press copies that
// pick into CommonValues, and OK loads the scene from the copy. Setting bSceneInfoArray[5] before
// loadWheel() skips the panel, so the wheel can step at once. The scenes that OK leads to must be
// registered before the click.
class GameWheelTest : public MenuTest {
 protected:
  GameWheelTest() { addScenes(); }
  void addScenes() {
    // One marker object is enough for these scenes, since the tests only read the name of the
    // scene that was loaded.
    for (int k = 1; k <= 4; ++k)
      rt().scenes().add("5_Minigame" + std::to_string(k), [](engine::Runtime& rt) { rt.createObject("Arena"); });
    rt().scenes().add("4_GameMenu1", [](engine::Runtime& rt) { rt.createObject("Rounds"); });
  }
  void loadWheel() {
    loadScene("4_GameMenu2", [](engine::Runtime& rt) {
      addSoundBoard(rt);
      addEventSystem(rt);
      auto& canvas = addCanvas(rt, "Canvas");
      auto& ok = addButton(rt, "OkButton", &canvas);
      // OK starts disabled, so a test that finds it enabled knows that the stopping press did it.
      ok.interactable = false;
      auto& back = addButton(rt, "BackButton", &canvas);
      auto& wheel = addElement(rt, "Wheel", &canvas).add<CanvasMenuController5>();
      ok.bind(wheel, &CanvasMenuController5::ClickOkButton);
      back.bind(wheel, &CanvasMenuController5::ClickBackButton);
      wheel.mask = engine::Ref<Image>(&addMask(rt, &canvas));
      // Both panels are created inactive, English first and German second. find() passes over
      // inactive objects, so the tests use it to ask whether a panel is shown.
      wheel.oCanvasObjectArray.emplace_back(&addElement(rt, "PanelEnglish", &canvas, false));
      wheel.oCanvasObjectArray.emplace_back(&addElement(rt, "PanelGerman", &canvas, false));
      // The array counts from 0 but iGameIndex counts from 1: entry 0 is Game1, shown as index 1.
      // Index 0 means that no step has happened yet.
      for (int k = 1; k <= 4; ++k) wheel.oCanvasGameWheelArray.emplace_back(&addElement(rt, "Game" + std::to_string(k), &canvas));
      for (auto& e : wheel.oCanvasGameWheelArray) e->add<Image>();
    });
  }
  CanvasMenuController5& wheel() { return *rt().find("Wheel")->get<CanvasMenuController5>(); }
  Button& ok() { return *rt().find("OkButton")->get<Button>(); }
  /// The entries tinted as highlighted (1 … 4).
  std::vector<int> highlighted() {
    // Collecting all tinted entries, not just the first, lets the test notice a step that forgets
    // to untint the previous entry.
    std::vector<int> out;
    for (int k = 1; k <= 4; ++k)
      if (rt().find("Game" + std::to_string(k))->get<Image>()->color == wheel().oColorSelected) out.push_back(k);
    return out;
  }
};

TEST_F(GameWheelTest, PanelHoldsTheWheelAndAnySeatClosesIt) {
  CommonValues::bGermanLanguage = true;
  loadWheel();
  EXPECT_TRUE(rt().find("PanelGerman"));
  EXPECT_FALSE(rt().find("BackButton")->get<Button>()->interactable) << "no way back from the wheel";
  advance(0.5);
  EXPECT_EQ(wheel().iGameIndex, 0) << "no step while the panel is shown";
  EXPECT_TRUE(cue(kGameMenuMusic2).isPlaying());
  pressSeat(6);
  EXPECT_FALSE(rt().find("PanelGerman"));
  EXPECT_TRUE(CommonValues::bSceneInfoArray[5]);
  EXPECT_FALSE(wheel().bStopGameWheel) << "the press that closes the panel does not stop the wheel";
  EXPECT_EQ(wheel().iGameIndex, 0);
  // 0.16 s is just over one step of 0.15 s and well short of the second at 0.30 s, so the index is
  // exactly 1.
  advance(0.16);
  EXPECT_EQ(wheel().iGameIndex, 1) << "from the next frame on the wheel runs";
}

TEST_F(GameWheelTest, HighlightRunsRoundAndTheStoppingPressPicksIt) {
  CommonValues::bSceneInfoArray[5] = true;
  loadWheel();
  frames(1);
  EXPECT_EQ(wheel().iGameIndex, 0);
  // Step k happens in the first frame at which more than 0.15 s × k have passed.
  std::vector<int> seen;
  for (int f = 0; f < 60; ++f) {
    frames(1);
    // Before the first step there is no pick to compare with a highlight, so these frames are
    // skipped.
    if (wheel().iGameIndex == 0) continue;
    if (seen.empty() || seen.back() != wheel().iGameIndex) seen.push_back(wheel().iGameIndex);
    EXPECT_EQ(highlighted(), std::vector<int>{wheel().iGameIndex}) << "iGameIndex names the highlighted entry";
  }
  // Sixty frames are one second. Step 6 falls at 0.90 s and step 7 only at 1.05 s, which gives six
  // entries and shows the wrap from 4 back to 1.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 1, 2}));
  EXPECT_TRUE(cue(kSpinningWheel).isPlaying());

  const int at = wheel().iGameIndex;
  pressSeat(8);
  EXPECT_TRUE(wheel().bStopGameWheel);
  EXPECT_EQ(CommonValues::iGameIndex, at);
  EXPECT_TRUE(ok().interactable);
  EXPECT_EQ(menuInput(rt()).selected(), &ok());
  EXPECT_TRUE(cue(kSpinningWheelStop).isPlaying());
  advance(1.0);
  EXPECT_EQ(wheel().iGameIndex, at) << "stopped";
  pressSeat(2);
  EXPECT_FALSE(wheel().bStopGameWheel);
  EXPECT_FALSE(ok().interactable);
  EXPECT_NE(wheel().iGameIndex, at) << "a resumed wheel steps at once: its time kept running down";
}

TEST_F(GameWheelTest, StopBeforeTheFirstStepRecordsGameZeroAndOkDoesNothing) {
  CommonValues::bSceneInfoArray[5] = true;
  loadWheel();
  // A tap and a single frame put the press before 0.15 s, while the index is still 0.
  pads().tap("P1_Button0");
  frames(1);
  EXPECT_TRUE(wheel().bStopGameWheel);
  EXPECT_EQ(CommonValues::iGameIndex, 0);
  EXPECT_TRUE(ok().interactable);
  // OK is enabled although the pick is 0. No entry has that number, so the click must leave the
  // scene as it is.
  ok().click();
  frames(1);
  EXPECT_EQ(rt().sceneName(), "4_GameMenu2");
  pressSeat(1);
  EXPECT_FALSE(wheel().bStopGameWheel) << "the next press resumes";
}

TEST_F(GameWheelTest, TwoSeatsInOneFrameStopAndResume) {
  CommonValues::bSceneInfoArray[5] = true;
  loadWheel();
  advance(0.2);
  // Both taps wait for the same frame and each one toggles the wheel: the first stops it and
  // records the pick, the second resumes it. The recorded pick stays behind as proof of the stop.
  pads().tap("P3_Button0");
  pads().tap("P5_Button0");
  frames(1);
  EXPECT_FALSE(wheel().bStopGameWheel);
  EXPECT_FALSE(ok().interactable);
  EXPECT_GE(CommonValues::iGameIndex, 1) << "the first press did stop it";
}

TEST_F(GameWheelTest, OkLoadsThePickWithItsStageVariant) {
  struct Case {
    int game;
    bool drawn;
  };
  for (const Case c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.game);
    std::set<int> variants;
    // With a fair draw of four variants, 24 runs miss one of them in about 0.4 % of cases (4 ×
    // 0.75^24). Each run restarts with its own number.
    for (int run = 0; run < 24; ++run) {
      restart(static_cast<std::uint64_t>(run + 1));
      CommonValues::resetToDefaults();
      addScenes();
      CommonValues::bSceneInfoArray[5] = true;
      // Level 9 lies outside 0 … 3, so a click that leaves the level alone shows up in the set of
      // variants.
      CommonValues::setGameLevel(9);
      loadWheel();
      // The pick is written straight into CommonValues and OK is enabled by hand, which replaces
      // waiting for the wheel to reach this entry.
      CommonValues::iGameIndex = c.game;
      ok().interactable = true;
      ok().click();
      frames(1);
      EXPECT_EQ(rt().sceneName(), "5_Minigame" + std::to_string(c.game));
      variants.insert(CommonValues::GameLevel());
    }
    if (c.drawn) {
      EXPECT_EQ(variants, (std::set<int>{0, 1, 2, 3})) << "a uniform draw of 0 … 3";
    } else {
      EXPECT_EQ(variants, std::set<int>{0});
    }
  }
}

TEST_F(GameWheelTest, APickThatIsNotBuiltYetIsRefusedAndTheWheelStays) {
  rt().scenes().addPlaceholder("5_Minigame3", [](engine::Runtime& rt) { rt.createObject("Placeholder"); });
  CommonValues::bSceneInfoArray[5] = true;
  CommonValues::setGameLevel(2);
  loadWheel();
  advance(0.2);
  pressSeat(1);
  // After 0.2 s the press has stopped the wheel on entry 1. The pick is replaced afterwards,
  // because the stopping press would overwrite an earlier value.
  CommonValues::iGameIndex = 3;
  testing::internal::CaptureStderr();
  ok().click();
  frames(2);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(rt().sceneName(), "4_GameMenu2");
  EXPECT_NE(log.find("5_Minigame3"), std::string::npos) << log;
  EXPECT_NE(log.find("not built"), std::string::npos) << log;
  EXPECT_EQ(CommonValues::GameLevel(), 2) << "no variant drawn for a refused pick";
  EXPECT_TRUE(wheel().bStopGameWheel);
  EXPECT_TRUE(ok().interactable);
  pressSeat(1);
  EXPECT_FALSE(wheel().bStopGameWheel) << "the wheel goes on as before";
}

TEST_F(GameWheelTest, ReenteringKeepsTheRunningMusicAndStopsTheMenuMusic) {
  CommonValues::bSceneInfoArray[5] = true;
  loadWheel();
  frames(1);
  cue(kGameMenuMusic).play();
  // The play position is taken before the wait. After half a second a continued track is more than
  // 0.4 s further on, while a restarted one would be back near zero.
  const double playedBefore = cue(kGameMenuMusic2).time();
  advance(0.5);
  rt().loadSceneNow("4_GameMenu2");
  frames(1);
  EXPECT_FALSE(cue(kGameMenuMusic).isPlaying());
  EXPECT_TRUE(cue(kGameMenuMusic2).isPlaying());
  EXPECT_GT(cue(kGameMenuMusic2).time(), playedBefore + 0.4) << "not restarted";
}

}  // namespace
