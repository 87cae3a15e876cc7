#include "game/frame/CanvasGameController.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/CountdownController.h"
#include "game/frame/detail/Trigger.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"

namespace game::frame {

using game::state::CommonValues;

std::string CanvasGameController::formatTime(float seconds) {
  // Whole seconds, halves away from zero.
  return std::to_string(std::lround(static_cast<double>(seconds)));
}

bool& CanvasGameController::infoSeen() const { return CommonValues::bSceneInfoArray[static_cast<size_t>(5 + iMinigame)]; }

void CanvasGameController::hidePanel() {
  for (auto& item : canvasObjectArray)
    if (item) item->setActive(false);
  if (mask)
    detail::fireTrigger(mask->object(), "ClearMask");
  else
    engine::log::warnOnce("CanvasGameController.mask." + object().name(), "'" + object().name() + "': no mask");
}

void CanvasGameController::setCountdownRunning(bool running) {
  if (countdownController)
    countdownController->bCountdownRunning = running;
  else
    engine::log::warnOnce("CanvasGameController.Countdown." + object().name(),
                          "'" + object().name() + "': no object \"Countdown\" with a countdown");
}

void CanvasGameController::onCreate() {
  if (engine::SceneObject* am = find("AudioManager")) audioManager = am->get<sound::AudioManager>();
  if (!audioManager) audioManager = sound::AudioManager::instance();
  if (engine::SceneObject* cd = find("Countdown")) countdownController = cd->get<CountdownController>();

  if (infoSeen()) {
    hidePanel();
    setCountdownRunning(true);
    return;
  }
  if (audioManager) audioManager->playGameInfoApear();
  const size_t shown = CommonValues::bGermanLanguage ? 1 : 0;
  if (shown < canvasObjectArray.size() && canvasObjectArray[shown])
    canvasObjectArray[shown]->setActive(true);
  else
    engine::log::warnOnce("CanvasGameController.panel." + object().name(),
                          "'" + object().name() + "': no information panel item " + std::to_string(shown));
  setCountdownRunning(false);
}

void CanvasGameController::onFrame() {
  const std::string shown = formatTime(managerTime());
  if (timeText) timeText->text = shown;
  if (time2Text) time2Text->text = shown;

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
