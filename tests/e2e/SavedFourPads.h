#pragma once
// A run with the game's scenes that starts as after an earlier session: four controllers
// plugged in and saved at seats 1 … 4, seats 5 … 8 saved without one, panels switched off.

#include <string>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "game/menus/SavedSettings.h"
#include "game/state/CommonValues.h"
#include "tests/testkit/TestRuntime.h"

namespace e2e {

class SavedFourPadsTest : public testkit::RuntimeTest {
 protected:
  /// `menuController` > 0 is also saved as the controller that drives the menus.
  explicit SavedFourPadsTest(int menuController = 0) {
    using game::state::CommonValues;
    CommonValues::resetToDefaults();
    rt().scenes().addAll(content::scenes());
    content::install(rt());
    for (int c = 1; c <= 4; ++c) pads().connect(c);
    rt().store().setInt("InfoDeactive", 1);
    rt().store().setInt("PlayerAssignment", 1);
    for (int s = 1; s <= 8; ++s) rt().store().setInt("PlayerPosition" + std::to_string(s), s <= 4 ? s : 9);
    if (menuController > 0) rt().store().setInt("EventSystemPlayer", menuController);
    game::menus::loadSavedSettings(rt().store());  // as the program does at its start
  }
  ~SavedFourPadsTest() override {
    runtime_.reset();
    game::state::CommonValues::resetToDefaults();
  }
};

}  // namespace e2e
