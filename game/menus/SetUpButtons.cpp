/*
 * Guards the scene changes of the seat and rounds menus: a click counts only once menuReady
 * accepts the button's scene.
 */
#include "game/menus/SetUpButtons.h"

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "game/menus/MenuSupport.h"

namespace game::menus {

using game::state::CommonValues;

void SeatMenuOkButton::ClickButton() {
  if (!menuReady(iSceneIndex)) return;
  if (CommonValues::NumberOfPlayers() < 2) return;
  if (bNeedsTwoTeams && CommonValues::NumberOfTeams() < 2) return;
  // Must be stored before leaving, since BackButton4 reads it to return to this seat menu.
  CommonValues::sLastScene = runtime().sceneName();
  loadScene(CommonValues::sceneName(state::scene::kRoundsMenu));
}

void MenuBackButton::ClickButton() {
  if (!menuReady(iSceneIndex)) return;
  const std::string to = target();
  // An unknown target is reported and the player stays in this menu.
  if (!runtime().scenes().isBuilt(to)) {
    engine::setupError(*this, "no scene \"" + to + "\" to go back to");
    return;
  }
  loadScene(to);
}

void OkButton4::ClickButton() {
  if (!menuReady(state::scene::kRoundsMenu)) return;
  loadScene(CommonValues::sceneName(state::scene::kGameWheel));
}

}  // namespace game::menus
