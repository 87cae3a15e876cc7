// The shared minigame canvas template in a headless minigame scene: the scene contract
// the frame looks up, both panel languages, the countdown into play, the exit bar and the
// end of the minigame at time-up.

#include <gtest/gtest.h>

#include "content/minigame/MinigameFrame.h"
#include "engine/anim/AnimationController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager3.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "tests/game/PartyFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::InputControl;
using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

// Each test starts with seats 1 to 3 in a single-mode party and four registered scenes at most:
// three empty ones to move on to, and the minigame that load() builds. The party lives in static
// CommonValues, so it is reset before and after each test.
class FrameCanvasTest : public testkit::RuntimeTest {
 protected:
  FrameCanvasTest() {
    CommonValues::resetToDefaults();
    for (const char* name : {"0_MainMenu", "6_ScoreOverview", "7_VictoryStage"}) rt().scenes().add(name, [](engine::Runtime&) {});
    // single:1,2,3
    CommonValues::setGameMode(1);
    for (int s = 1; s <= 8; ++s) CommonValues::player(s)->index = s;
    for (int s : {1, 2, 3}) CommonValues::player(s)->mode = 1;
    CommonMethods::countNumberOfPlayer();
  }
  // The runtime is destroyed by hand first. Left to the base class, it would go only after this
  // body, and scene objects would be torn down against already reset values.
  ~FrameCanvasTest() override {
    runtime_.reset();
    CommonValues::resetToDefaults();
  }
  void load() {
    loadScene("5_Minigame3", [](engine::Runtime& r) {
      r.createObject("PlayerManager").add<gametest::SeatingPlayerManager>();
      content::minigame::MinigamePanel panel{{"TANKS", {"Drive and shoot.", "Last tank wins."}},
                                             {"PANZER", {"Fahre und schieße.", "Der letzte Panzer gewinnt."}}};
      // The limit is set while the scene is being built; the waits in the first test are worked
      // out from these 60 s.
      content::minigame::buildMinigameFrame<game::frame::GameManager3>(r, 3, panel).timeLimit = 60.0f;
    });
  }
  // Paths are relative to CanvasGame, with a slash between levels. Call load() first and name an
  // existing child, since both lookups are dereferenced directly.
  engine::SceneObject& obj(const char* path) {
    auto* canvas = rt().find("CanvasGame");
    return *canvas->findChild(path);
  }
  std::string text(const char* path) { return obj(path).get<engine::ui::Text>()->text; }
};

TEST_F(FrameCanvasTest, TheTemplateCarriesEverythingTheFrameLooksUp) {
  // Capturing starts before load(), so warnings raised while the scene is built also count in the
  // zero check below.
  engine::log::Capture log;
  load();
  for (const char* name : {"GameManager", "AudioManager", "PlayerManager", "MainMenuBar", "Countdown", "CanvasGame"})
    EXPECT_NE(rt().find(name), nullptr) << name;
  EXPECT_TRUE(obj("InfoPanelEnglish").activeSelf());
  EXPECT_FALSE(obj("InfoPanelGerman").activeSelf());
  EXPECT_EQ(text("InfoPanelEnglish/Title"), "TANKS");
  // The German panel is inactive here, yet its texts are filled in and can be looked up.
  EXPECT_EQ(text("InfoPanelGerman/Line2"), "Der letzte Panzer gewinnt.");
  EXPECT_EQ(text("CountdownSides/Countdown"), "OK");

  // Seat 2 closes the panel; the mask clears, the countdown runs into play.
  pads().tap(2, InputControl::Button0);
  advance(1.0);
  EXPECT_FALSE(obj("InfoPanelEnglish").activeSelf());
  EXPECT_EQ(obj("Mask").get<engine::anim::AnimationController>()->currentStateName(), "Cleared");
  advance(2.0);
  EXPECT_EQ(text("CountdownSides/Countdown"), "LET'S");
  EXPECT_EQ(CommonValues::getGameState(), State::SET);
  advance(3.5);
  EXPECT_EQ(CommonValues::getGameState(), State::PLAY);
  EXPECT_EQ(text("TimeText"), "60");
  EXPECT_TRUE(game::sound::AudioManager::instance()->sources()[13]->isPlaying());  // tank music
  EXPECT_EQ(log.count(engine::log::Level::Warning), 0) << log.text();

  // The exit bar fills while controller 1 holds both buttons.
  pads().press(1, InputControl::Button0);
  pads().press(1, InputControl::Button1);
  // Half of the 3 s hold, so the bar stands at 0.5 and the scene is not left.
  advance(1.5);
  EXPECT_NEAR(rt().find("MainMenuBar")->get<engine::ui::Image>()->fillAmount(), 0.5f, 0.02f);
  pads().release(1, InputControl::Button1);
  // One frame is enough: letting go of either button empties the bar at once instead of draining
  // it.
  frames(1);
  EXPECT_EQ(rt().find("MainMenuBar")->get<engine::ui::Image>()->fillAmount(), 0.0f);

  // Time-up after the scene's 60 s, the score overview 4 s later.
  advance(58.3);
  EXPECT_EQ(CommonValues::getGameState(), State::TIMEUP);
  EXPECT_EQ(text("TimeText2"), "0");
  advance(4.1);
  EXPECT_EQ(rt().sceneName(), "6_ScoreOverview");
  // Nobody was eliminated, so time-up gives every seat in the party a point.
  for (int s : {1, 2, 3}) EXPECT_EQ(CommonValues::player(s)->score, 1);
}

TEST_F(FrameCanvasTest, GermanPanel) {
  // Set before load(), because the panel is expected to be right without any further frame being
  // run.
  CommonValues::bGermanLanguage = true;
  load();
  EXPECT_FALSE(obj("InfoPanelEnglish").activeSelf());
  EXPECT_TRUE(obj("InfoPanelGerman").activeSelf());
  // This text is not among those passed in load(); the template supplies it.
  EXPECT_EQ(text("InfoPanelGerman/PressHint"), "DRÜCKE DEINEN KNOPF ZUM STARTEN");
}

}  // namespace
