// The main menu's idle clock: it calls its idle action once a full minute has passed
// without input, starts counting again after it, and holds while a pop-up waits for a
// person or the computer drives an unattended run.

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/menus/AttractTimer.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using game::state::CommonValues;

class AttractTimerTest : public testkit::RuntimeTest {
 protected:
  AttractTimerTest() { CommonValues::resetToDefaults(); }
  ~AttractTimerTest() override {
    game::state::setAutoplay(false);
    CommonValues::resetToDefaults();
  }
  void load() {
    loadScene("0_MainMenu", [this](engine::Runtime& rt) {
      rt.createObject("MainMenu").add<game::menus::AttractTimer>().onIdle = [this](engine::Runtime&) { ++idle; };
    });
  }
  int idle = 0;
};

TEST_F(AttractTimerTest, AMinuteWithoutInputCallsTheIdleActionOnceAMinute) {
  load();
  advance(59.9);
  EXPECT_EQ(idle, 0);
  advance(0.2);
  EXPECT_EQ(idle, 1);
  advance(59.7);
  EXPECT_EQ(idle, 1) << "the count starts again after the call";
  advance(0.4);
  EXPECT_EQ(idle, 2);
}

TEST_F(AttractTimerTest, APopUpOrAnUnattendedRunHoldsTheClock) {
  struct Case {
    const char* what;
    bool popUp;
    bool autoplay;
  };
  for (const Case& c : {Case{"pop-up open", true, false}, Case{"autoplay", false, true}}) {
    SCOPED_TRACE(c.what);
    restart(1);
    idle = 0;
    load();
    CommonValues::bPopUpActive = c.popUp;
    game::state::setAutoplay(c.autoplay);
    advance(130.0);
    EXPECT_EQ(idle, 0);
    CommonValues::bPopUpActive = false;  // the pop-up closes: a full minute from then
    game::state::setAutoplay(false);
    advance(59.5);
    EXPECT_EQ(idle, 0);
    advance(1.0);
    EXPECT_EQ(idle, 1);
  }
}

}  // namespace
