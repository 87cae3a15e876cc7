/*
 * Shows the remaining time and holds the countdown back while the information panel is open.
 * Creation either uncovers the arena at once or shows the panel in the chosen language, depending
 * on this minigame's seen flag. From then on each frame refreshes the time and, while the flag is
 * unset, waits for a seat button to close the panel. The flag is shared state that outlives the
 * scene, so a knock-out replay of the same minigame starts without the panel.
 */
#include "game/frame/CanvasGameController.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/CountdownController.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"

namespace game::frame {

using game::state::CommonValues;

std::string CanvasGameController::formatTime(float seconds) {
  // Whole seconds, halves away from zero.
  return std::to_string(std::lround(static_cast<double>(seconds)));
}

bool& CanvasGameController::infoSeen() const {
  // Returned by reference so that onFrame can set the flag through it; at() throws on an index
  // outside the array.
  return CommonValues::bSceneInfoArray.at(static_cast<size_t>(game::state::scene::minigame(iMinigame)));
}

void CanvasGameController::hidePanel() {
  // Both language items are switched off, so this need not know which one was shown.
  for (auto& item : canvasObjectArray)
    if (item) item->setActive(false);
  if (mask)
    engine::anim::fireTrigger(*this, mask->object(), "ClearMask");
  else
    engine::setupError(*this, "no mask");
}

void CanvasGameController::setCountdownRunning(bool running) {
  if (countdownController) countdownController->bCountdownRunning = running;
}

void CanvasGameController::onCreate() {
  audioManager = sound::AudioManager::of(*this);
  countdownController = engine::partner<CountdownController>(*this, "Countdown");

  if (infoSeen()) {
    hidePanel();
    setCountdownRunning(true);
    return;
  }
  if (audioManager) audioManager->playGameInfoApear();
  const size_t shown = CommonValues::bGermanLanguage ? 1 : 0;
  if (auto panel = engine::partnerAt(*this, canvasObjectArray, shown, "the information panel items")) panel->setActive(true);
  // The countdown's flag starts out true, so it has to be held explicitly while the panel is open.
  setCountdownRunning(false);
}

void CanvasGameController::onFrame() {
  const std::string shown = formatTime(managerTime());
  if (timeText) timeText->text = shown;
  if (time2Text) time2Text->text = shown;

  // Presses made while a pop-up is active do not close the panel.
  if (infoSeen() || CommonValues::bPopUpActive) return;
  // Every seat is looked at, also after one has closed the panel in this frame.
  for (int seat = 1; seat <= game::state::kSeatCount; ++seat) {
    if (!input().buttonDown(CommonValues::seatButton(seat))) continue;
    hidePanel();
    if (audioManager) audioManager->playMaskDisapear();
    setCountdownRunning(true);
    infoSeen() = true;
  }
}

}  // namespace game::frame
