#include "game/score/CanvasGameController6.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/score/SoundBoard.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;

namespace {

engine::ui::Text* findText(const engine::Component& who, const char* name) {
  engine::SceneObject* o = who.find(name);
  auto* text = o ? o->get<engine::ui::Text>() : nullptr;
  if (!text)
    engine::log::warnOnce(who.object().name() + "." + name, who.object().name() + ": no text \"" + name + "\"");
  return text;
}

}  // namespace

void CanvasGameController6::onCreate() {
  oAudioManager = findAudioManager(*this);
  oRoundsTextComp = findText(*this, "RoundsText");
  oRoundsText2Comp = findText(*this, "RoundsText2");
  oRoundsText3Comp = findText(*this, "RoundsText3");
  oRoundsText4Comp = findText(*this, "RoundsText4");
  oVictoryPanelObj = find("VictoryPanel");
  if (!oVictoryPanelObj)
    engine::log::warnOnce(object().name() + ".VictoryPanel", object().name() + ": no \"VictoryPanel\"");
}

void CanvasGameController6::showRoundsTexts(bool show) {
  for (auto* t : {&oRoundsTextComp, &oRoundsText2Comp, &oRoundsText3Comp, &oRoundsText4Comp})
    if (*t) (*t)->object().setActive(show);
}

void CanvasGameController6::onFirstFrame() {
  showRoundsTexts(false);
  if (oVictoryPanelObj) oVictoryPanelObj->setActive(false);
  if (CommonValues::sLastScene != CommonValues::sSceneArray[0]) {
    // After a minigame: the result panel plays; ClearMask makes the scene ready at its end.
    if (oVictoryPanelObj) oVictoryPanelObj->setActive(true);
  } else {
    // Resumed from the main menu: no result to show, ready at once.
    if (oAudioManager) oAudioManager->stopGameMenuMusic();
    CommonValues::bSceneInfoArray[kScoreOverviewScene] = true;
    if (oAudioManager) oAudioManager->startGameMenuMusic2();
  }
  CommonValues::sLastScene = runtime().sceneName();
}

void CanvasGameController6::onFrame() {
  if (!CommonValues::bSceneInfoArray[kScoreOverviewScene] || CommonValues::bPopUpActive) return;
  showRoundsTexts(true);
  const std::string counter = std::to_string(CommonValues::iNumberOfRounds) + "/" +
                              std::to_string(CommonValues::iMaxNumberOfRounds);
  const char* word = CommonValues::bGermanLanguage ? "RUNDE" : "ROUND";
  if (oRoundsTextComp) oRoundsTextComp->text = counter;
  if (oRoundsText3Comp) oRoundsText3Comp->text = counter;
  if (oRoundsText2Comp) oRoundsText2Comp->text = word;
  if (oRoundsText4Comp) oRoundsText4Comp->text = word;
}

}  // namespace game::score
