/*
 * Runs the victory stage off one countdown. The first frame resolves the partner objects, dresses
 * the figures as planVictoryFigures decides and starts the music; later frames count timeLimit
 * down. At zero the closing panel and labels appear once and the seat buttons are polled. A press
 * rewinds the countdown, which shuts the polling off, and starts the routine that silences the
 * stage and loads the main menu.
 */
#include "game/score/VictoryManager.h"

#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/score/ScoreRules.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;

void VictoryManager::onFirstFrame() {
  oAudioManager = sound::AudioManager::of(*this);
  ScoreManager = engine::partner<ScoreManager2>(*this, "ScoreManager");
  Player.clear();
  // A figure that is not found still takes its slot as null, so index k − 1 stays figure k.
  for (int k = 1; k <= kFigureCount; ++k) Player.emplace_back(engine::partnerObject(*this, "Player" + std::to_string(k)));

  const FigurePlan plan = planVictoryFigures();
  if (plan.bHideThirdPlace && Player[2]) Player[2]->setActive(false);
  for (int figure = 0; figure < kFigureCount; ++figure)
    if (plan.material[static_cast<size_t>(figure)]) dressFigure(figure, *plan.material[static_cast<size_t>(figure)]);

  if (oAudioManager) oAudioManager->startVictoryMusic();
  showPanel(0, false);
}

void VictoryManager::dressFigure(int figure, int material) {
  engine::SceneObject* f = Player[static_cast<size_t>(figure)].get();
  if (!f) return;
  auto* renderer = engine::partnerIn<engine::MeshRenderer>(*this, *f, "body");
  // A negative index would wrap to a huge size_t in the cast, so it becomes "no material" first.
  const engine::MaterialPtr dress =
      material >= 0 ? engine::partnerAt(*this, PlayerMaterial, static_cast<size_t>(material), "PlayerMaterial") : nullptr;
  if (renderer && dress) renderer->setSharedMaterial(dress);
}

void VictoryManager::showPanel(int item, bool active) {
  if (auto panel = engine::partnerAt(*this, CanvasObjectArray, static_cast<size_t>(item), "CanvasObjectArray"))
    panel->setActive(active);
}

void VictoryManager::onFrame() {
  timeLimit -= static_cast<float>(time().delta());
  // The countdown stays at or below zero after it expires, so the buttons are polled every frame
  // until one is pressed.
  if (timeLimit > 0.0f) return;

  if (!bShowInfoOnce) {
    showPanel(CommonValues::bGermanLanguage ? 1 : 0, true);
    if (ScoreManager)
      for (auto& label : ScoreManager->oActiveScoreArray)
        if (label) label->setActive(true);
    bShowInfoOnce = true;
  }

  for (int seat = 1; seat <= CommonValues::MaxNumberOfPlayers(); ++seat) {
    if (!input().buttonDown(CommonValues::seatButton(seat))) continue;
    if (oAudioManager) oAudioManager->playMaskDisapear();
    showPanel(0, false);
    showPanel(1, false);
    // The rewound 30 s outlast the 1 s leave delay, so a second press cannot start the routine
    // again.
    timeLimit = kCelebrationSeconds;  // no further input while the stage is being left
    startRoutine(delayedSceneChange());
    break;  // one press leaves; others in the same frame change nothing more
  }
}

engine::Routine VictoryManager::delayedSceneChange() {
  co_await engine::waitSeconds(kLeaveDelaySeconds);
  if (oAudioManager) {
    oAudioManager->stopVictoryMusic();
    oAudioManager->stopFirework();
  }
  loadScene(CommonValues::sceneName(state::scene::kMainMenu));
}

}  // namespace game::score
