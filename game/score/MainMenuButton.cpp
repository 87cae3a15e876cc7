/*
 * A click loads the main menu without changing party data, provided the overview is ready and no
 * pop-up is active.
 */
#include "game/score/MainMenuButton.h"

#include "game/score/CanvasGameController6.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;

void MainMenuButton::ClickButton() {
  if (!CommonValues::bSceneInfoArray[state::scene::kScoreOverview] || CommonValues::bPopUpActive) return;
  loadScene(CommonValues::sceneName(state::scene::kMainMenu));
}

}  // namespace game::score
