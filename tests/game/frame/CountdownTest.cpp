// The information panel, the countdown and the time display of a minigame.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/CanvasGameController.h"
#include "game/frame/CountdownController.h"
#include "tests/game/frame/FrameFixture.h"

namespace frametest {
namespace {

using engine::InputControl;
using game::frame::CanvasGameController;
using game::frame::CountdownController;

// Two states per graph: waiting, and cleared once the trigger fires.
std::shared_ptr<const engine::anim::AnimationGraph> clearGraph(const char* trigger) {
  // The trigger's name links the graph to the code that fires it, so the mask and the countdown
  // each need their own. No transition leads back from "Cleared", so a test can still see the
  // change long after the trigger fired.
  auto g = std::make_shared<engine::anim::AnimationGraph>();
  g->trigger(trigger);
  const int wait = g->addState("Waiting");
  const int done = g->addState("Cleared");
  g->addTransition(wait, done).when(trigger);
  return g;
}

// Builds the same display for each minigame; the template arguments supply its manager, canvas
// controller and countdown, which must belong to the same minigame.
template <class Manager, class Canvas, class Countdown>
void buildDisplay(engine::Runtime& r) {
  r.createObject("GameManager").add<Manager>();
  auto& canvas = r.createObject("Canvas");
  auto& english = r.createObject("PanelEnglish", &canvas);
  auto& german = r.createObject("PanelGerman", &canvas);
  // Both panels start hidden, so a visible panel in a test was shown by the canvas controller.
  english.setActive(false);
  german.setActive(false);
  auto& maskObj = r.createObject("Mask", &canvas);
  auto& mask = maskObj.add<engine::ui::Image>();
  maskObj.add<engine::anim::AnimationController>(clearGraph("ClearMask"));
  auto& t1 = r.createObject("TimeText", &canvas).add<engine::ui::Text>();
  auto& t2 = r.createObject("TimeText2", &canvas).add<engine::ui::Text>();
  auto& countdown = r.createObject("Countdown", &canvas);
  countdown.add<engine::ui::Text>();
  countdown.add<engine::anim::AnimationController>(clearGraph("ClearCountdown"));
  countdown.add<Countdown>();
  // Added last, when the panels, the mask and the texts it refers to all exist.
  auto& c = canvas.add<Canvas>();
  // The order sets the numbering: 0 is English and 1 is German, as panelShown() assumes.
  c.canvasObjectArray = {engine::Ref<engine::SceneObject>(english), engine::Ref<engine::SceneObject>(german)};
  c.mask = engine::Ref<engine::ui::Image>(mask);
  c.timeText = engine::Ref<engine::ui::Text>(t1);
  c.time2Text = engine::Ref<engine::ui::Text>(t2);
}

class CountdownTest : public FrameTest {
 protected:
  // The number passed to loadMinigame must match the template arguments, as it decides the scene's
  // name and with it the entry in bSceneInfoArray. Any number other than 1 to 3 loads minigame 4.
  void loadDisplay(int k) {
    using namespace game::frame;
    switch (k) {
      case 1: loadMinigame(1, buildDisplay<GameManager, CanvasGameController1, CountdownController1>); break;
      case 2: loadMinigame(2, buildDisplay<GameManager2, CanvasGameController2, CountdownController2>); break;
      case 3: loadMinigame(3, buildDisplay<GameManager3, CanvasGameController3, CountdownController3>); break;
      default: loadMinigame(4, buildDisplay<GameManager4, CanvasGameController4, CountdownController4>); break;
    }
  }
  static engine::SceneObject& obj(const char* name) {
    // find() does not return hidden objects, so a hidden panel is looked up as a child of the
    // canvas instead. The name must exist in one of the two places, as the result is dereferenced
    // unchecked.
    auto* o = engine::Runtime::current().find(name);
    if (!o) o = engine::Runtime::current().find("Canvas")->findChild(name);
    return *o;
  }
  static std::string countdownText() { return obj("Countdown").get<engine::ui::Text>()->text; }
  static int countdownSize() { return obj("Countdown").get<engine::ui::Text>()->fontSize; }
  // Asks for the common base type, so the same helper works with all four variants.
  static CountdownController& countdown() { return *obj("Countdown").get<CountdownController>(); }
  static std::string animState(const char* name) {
    return obj(name).get<engine::anim::AnimationController>()->currentStateName();
  }
  static bool panelShown(int item) { return obj(item == 0 ? "PanelEnglish" : "PanelGerman").activeSelf(); }
};

TEST_F(CountdownTest, TimelineOfEveryVariant) {
  struct Case {
    int k;
    const char* first;
    // True for the variants that move the game state to SET when "LET'S" appears; the others stay
    // in INIT until the start.
    bool setsSet;
  };
  for (const Case& c : {Case{1, "OK", false}, Case{2, "K.O. MATCH", true}, Case{3, "OK", true}, Case{4, "K.O. MATCH", false}}) {
    SCOPED_TRACE(c.k);
    fresh();
    // Entry 5 + k belongs to minigame k, so minigame 1 uses entry 6. It must be set after fresh(),
    // which resets the values, and before the scene loads.
    CommonValues::bSceneInfoArray[static_cast<size_t>(5 + c.k)] = true;  // panel seen: runs at once
    CommonValues::sCanvasSuddenDeathText = c.first;
    loadDisplay(c.k);
    EXPECT_EQ(countdownText(), c.first);
    EXPECT_EQ(countdownSize(), 200);
    EXPECT_TRUE(countdown().bCountdownRunning);
    frames(1);
    EXPECT_EQ(animState("Mask"), "Cleared");  // no panel: the mask clears at once

    struct Step {
      double at;  // seconds since the countdown started
      const char* text;
      State state;
    };
    const State letsState = c.setsSet ? State::SET : State::INIT;
    // The samples lie on both sides of each change: the text switches between 1.5 and 2.5 s and
    // again between 3.9 and 4.5 s, and at 5.9 s the game has still not started.
    const Step steps[] = {{0.5, c.first, State::INIT},   {1.5, c.first, State::INIT}, {2.5, "LET'S", letsState},
                          {3.9, "LET'S", letsState},     {4.5, "TORVA!", letsState},  {5.9, "TORVA!", letsState}};
    // The single frame above has already used 1/60 s of the countdown. Each step then advances
    // only by the difference to the last one, so the times stay measured from the start.
    double now = 1.0 / 60.0;
    for (const Step& s : steps) {
      SCOPED_TRACE(s.at);
      advance(s.at - now);
      now = s.at;
      EXPECT_EQ(countdownText(), s.text);
      EXPECT_EQ(CommonValues::getGameState(), s.state);
      // The time shows the full limit until play starts.
      EXPECT_EQ(obj("TimeText").get<engine::ui::Text>()->text, "200");
      EXPECT_EQ(obj("TimeText2").get<engine::ui::Text>()->text, "200");
    }
    EXPECT_EQ(countdownSize(), 200);
    EXPECT_FALSE(playing(kGameStart));
    // Moves from 5.9 to 6.1 s, the window in which the countdown has to end.
    advance(0.2);
    // START, and the manager's next physics step turns it into PLAY.
    EXPECT_TRUE(CommonValues::getGameState() == State::START || CommonValues::getGameState() == State::PLAY);
    EXPECT_FALSE(countdown().bCountdownRunning);
    EXPECT_EQ(countdown().fStartTime, 0.0f);
    EXPECT_TRUE(playing(kGameStart));
    EXPECT_EQ(countdownText(), "TORVA!");  // the last text stays while the countdown clears
    EXPECT_EQ(animState("Countdown"), "Cleared");
    advance(1.0);
    EXPECT_EQ(CommonValues::getGameState(), State::PLAY);
    // Play has lasted between about 1.0 and 1.2 s, so 198.8 to 199.0 s are left, which rounds to
    // 199.
    EXPECT_EQ(obj("TimeText").get<engine::ui::Text>()->text, "199");
  }
}

TEST_F(CountdownTest, PanelWaitsForAnySeatButNotOneWithoutController) {
  CommonValues::bGermanLanguage = true;
  // Seat 3 has no controller; controller 3 drives no seat.
  CommonValues::sControllerInputArray[2] = game::state::controllerRow(9);
  loadDisplay(2);
  EXPECT_TRUE(panelShown(1));
  EXPECT_FALSE(panelShown(0));
  EXPECT_TRUE(playing(kGameInfoApear));
  EXPECT_FALSE(countdown().bCountdownRunning);
  // Longer than the whole countdown of about 6 s, so a game state still at INIT shows that nothing
  // starts while the panel waits.
  advance(8.0);
  EXPECT_EQ(CommonValues::getGameState(), State::INIT);
  EXPECT_EQ(animState("Mask"), "Waiting");

  // Controller 3 drives no seat, so its press must not close the panel.
  pads().tap(3, InputControl::Button0);
  frames(3);
  EXPECT_TRUE(panelShown(1));
  // A pop-up over the scene blocks the panel's buttons.
  CommonValues::bPopUpActive = true;
  pads().tap(5, InputControl::Button0);
  frames(3);
  EXPECT_TRUE(panelShown(1));
  CommonValues::bPopUpActive = false;
  // The action button is not the seat's button.
  pads().tap(5, InputControl::Button1);
  frames(3);
  EXPECT_TRUE(panelShown(1));

  // The same press that was ignored under the pop-up now closes the panel, which shows that only
  // the pop-up held it back.
  pads().tap(5, InputControl::Button0);
  frames(2);
  EXPECT_FALSE(panelShown(0));
  EXPECT_FALSE(panelShown(1));
  // Only the entry of this minigame, 5 + 2 = 7, is marked as seen; entry 6 belongs to minigame 1.
  EXPECT_TRUE(CommonValues::bSceneInfoArray[7]);
  EXPECT_FALSE(CommonValues::bSceneInfoArray[6]);
  EXPECT_TRUE(playing(kGameInfoDisapear));
  EXPECT_EQ(animState("Mask"), "Cleared");
  EXPECT_TRUE(countdown().bCountdownRunning);
  advance(6.2);
  EXPECT_EQ(CommonValues::getGameState(), State::PLAY);

  // Second visit in this run: no panel, the countdown runs at once.
  cue(kGameInfoApear)->stop();
  // The first visit left the state at PLAY, so it is set back before the scene loads again. The
  // cue was stopped so that a playing one could only come from the second visit.
  CommonValues::setGameState(State::INIT);
  // Loads the scene registered by loadDisplay(2) again without calling fresh(), so the entry
  // marked as seen is kept.
  rt().loadSceneNow("5_Minigame2");
  EXPECT_FALSE(panelShown(0));
  EXPECT_FALSE(panelShown(1));
  EXPECT_FALSE(playing(kGameInfoApear));
  EXPECT_TRUE(countdown().bCountdownRunning);
  advance(6.2);
  EXPECT_EQ(CommonValues::getGameState(), State::PLAY);
}

TEST_F(CountdownTest, EnglishPanelAndPanelsSwitchedOff) {
  loadDisplay(1);
  EXPECT_TRUE(panelShown(0));
  EXPECT_FALSE(panelShown(1));
  // Information panels switched off mark every scene's panel as seen.
  fresh();
  // Must follow fresh(), which would otherwise reset the entries.
  CommonValues::bSceneInfoArray.fill(true);
  loadDisplay(4);
  EXPECT_FALSE(panelShown(0));
  EXPECT_TRUE(countdown().bCountdownRunning);
}

TEST_F(CountdownTest, TimeIsShownInWholeSeconds) {
  struct Case {
    float seconds;
    const char* shown;
  };
  // The time is rounded to the nearest second, not cut off: 199.6 shows "200" and 199.4 shows
  // "199". The display can therefore read "0" while 0.4 s are still left.
  for (const Case& c : {Case{200.0f, "200"}, Case{199.6f, "200"}, Case{199.4f, "199"}, Case{0.4f, "0"}, Case{0.0f, "0"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(CanvasGameController::formatTime(c.seconds), c.shown);
  }
}

}  // namespace
}  // namespace frametest
