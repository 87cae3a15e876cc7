/*
 * Leads from the score overview to the game wheel while rounds remain. onFrame compares the round
 * count with the limit and, once it is reached, disables this button and moves the focus to the
 * main-menu button.
 */
#include "game/score/ContinueButton2.h"

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuInput.h"
#include "game/score/CanvasGameController6.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;

void ContinueButton2::onCreate() {
  oMainMenuButton = engine::partnerObject(*this, "MainMenuButton");
}

void ContinueButton2::onFrame() {
  // At 19 of 20 rounds nothing changes; at 20 of 20 the switch below runs each frame.
  if (CommonValues::iNumberOfRounds < CommonValues::iMaxNumberOfRounds) return;
  if (auto* own = object().get<engine::ui::Button>()) own->interactable = false;
  if (!oMainMenuButton) return;
  oMainMenuButton->setActive(true);
  auto* menu = oMainMenuButton->get<engine::ui::Button>();
  if (!menu) return;
  menu->interactable = true;
  // Selects only when the focus is elsewhere, avoiding a fresh selection every frame.
  if (auto* input = engine::ui::MenuInput::find(runtime()); input && input->selected() != menu) input->setSelected(menu);
}

void ContinueButton2::ClickButton() {
  if (!CommonValues::bSceneInfoArray[state::scene::kScoreOverview] || CommonValues::bPopUpActive) return;
  loadScene(CommonValues::sceneName(state::scene::kGameWheel));
}

}  // namespace game::score
