/*
 * Resets the shared set-up state for the chosen mode and then loads that mode's seat menu, or
 * returns to the main menu on a seat button. The reset has to come before the load, because the
 * seat and difficulty buttons read that state in their onCreate.
 */
#include "game/menus/ModeMenu.h"

#include "game/menus/MenuSupport.h"
#include "game/state/CommonValues.h"

namespace game::menus {

using game::state::CommonValues;
namespace scene = game::state::scene;

namespace {
constexpr int kRoundsOfANewSetUp = 20;

void startSetUp(int mode) {
  CommonValues::setGameMode(mode);
  CommonValues::iDifficultyLevel = 0;
  for (auto& p : CommonValues::PlayerParameterArray) {
    p.mode = 0;
    // The team number is cleared here for mode 2 only; in mode 1 this loop leaves it as it was.
    if (mode == 2) p.team = 0;
  }
  CommonValues::iMaxNumberOfRounds = kRoundsOfANewSetUp;
}
}  // namespace

void CanvasMenuController1::onFrame() {
  if (CommonValues::bPopUpActive) return;
  if (anySeatButtonDown(*this)) loadScene(CommonValues::sceneName(scene::kMainMenu));
}

void SingleButton::ClickButton() {
  if (CommonValues::bPopUpActive) return;
  startSetUp(1);
  loadScene(CommonValues::sceneName(scene::kSingleMenu));
}

void TeamButton::ClickButton() {
  if (CommonValues::bPopUpActive) return;
  startSetUp(2);
  loadScene(CommonValues::sceneName(scene::kTeamMenu));
}

}  // namespace game::menus
