/*
 * Steps through the difficulty pictures on each accepted click and keeps the shared level equal to
 * the picture shown. The level is read back from CommonValues on creation, so a choice survives
 * leaving and re-entering the menu.
 */
#include "game/menus/SelectLevelButton.h"

#include "engine/core/Partners.h"
#include "engine/ui/Image.h"

namespace game::menus {

using game::state::CommonValues;

void SelectLevelButton::onCreate() {
  DifficultyButtonImage = engine::partnerOn<engine::ui::Image>(*this, object());
  DifficultyLevel = CommonValues::iDifficultyLevel;
  showPicture(*this, DifficultyButtonImage.get(), oLevelArray, DifficultyLevel);
}

void SelectLevelButton::ClickButton() {
  if (!menuReady(iMenuScene) || oLevelArray.empty()) return;
  DifficultyLevel += 1;
  // With three pictures the level runs 0, 1, 2 and then back to 0.
  if (DifficultyLevel >= static_cast<int>(oLevelArray.size())) DifficultyLevel = 0;
  showPicture(*this, DifficultyButtonImage.get(), oLevelArray, DifficultyLevel);
  CommonValues::iDifficultyLevel = DifficultyLevel;
}

}  // namespace game::menus
