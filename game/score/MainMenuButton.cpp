#include "game/score/MainMenuButton.h"

#include "game/score/CanvasGameController6.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;

void MainMenuButton::ClickButton() {
  if (!CommonValues::bSceneInfoArray[kScoreOverviewScene] || CommonValues::bPopUpActive) return;
  loadScene(CommonValues::sSceneArray[0]);
}

}  // namespace game::score
