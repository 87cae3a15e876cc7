#include "game/score/VictoryManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "game/score/ScoreRules.h"
#include "game/score/SoundBoard.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;

void VictoryManager::onFirstFrame() {
  oAudioManager = findAudioManager(*this);
  if (engine::SceneObject* o = find("ScoreManager")) ScoreManager = o->get<ScoreManager2>();
  if (!ScoreManager)
    engine::log::warnOnce(object().name() + ".ScoreManager", object().name() + ": no ScoreManager2 on \"ScoreManager\"");
  Player.clear();
  for (int k = 1; k <= kFigureCount; ++k) {
    const std::string name = "Player" + std::to_string(k);
    engine::SceneObject* figure = find(name);
    if (!figure) engine::log::warnOnce(object().name() + "." + name, object().name() + ": no figure \"" + name + "\"");
    Player.emplace_back(figure);
  }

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
  engine::SceneObject* body = f->findChild("body");
  auto* renderer = body ? body->get<engine::MeshRenderer>() : nullptr;
  if (!renderer || material >= static_cast<int>(PlayerMaterial.size()) || !PlayerMaterial[static_cast<size_t>(material)]) {
    engine::log::warnOnce(object().name() + ".dress." + f->name(),
                          object().name() + ": cannot dress \"" + f->name() + "\" (body renderer or material " +
                              std::to_string(material) + " missing)");
    return;
  }
  renderer->setSharedMaterial(PlayerMaterial[static_cast<size_t>(material)]);
}

void VictoryManager::showPanel(int item, bool active) {
  if (item < static_cast<int>(CanvasObjectArray.size()) && CanvasObjectArray[static_cast<size_t>(item)])
    CanvasObjectArray[static_cast<size_t>(item)]->setActive(active);
  else
    engine::log::warnOnce(object().name() + ".panel." + std::to_string(item),
                          object().name() + ": closing panel item " + std::to_string(item) + " is missing");
}

void VictoryManager::onFrame() {
  timeLimit -= static_cast<float>(time().delta());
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
  loadScene(CommonValues::sSceneArray[0]);
}

}  // namespace game::score
