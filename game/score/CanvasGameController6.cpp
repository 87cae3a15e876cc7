/*
 * Decides how the score overview opens and keeps its round counter up to date. The first frame
 * reads sLastScene to choose between playing the result panel and being ready at once, then
 * replaces it with this scene's name. From then on onFrame waits for the kScoreOverview flag,
 * which is set either here or by ClearMask, before showing and filling the texts.
 */
#include "game/score/CanvasGameController6.h"

#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;

void CanvasGameController6::onCreate() {
  oAudioManager = sound::AudioManager::of(*this);
  oRoundsTextComp = engine::partner<engine::ui::Text>(*this, "RoundsText");
  oRoundsText2Comp = engine::partner<engine::ui::Text>(*this, "RoundsText2");
  oRoundsText3Comp = engine::partner<engine::ui::Text>(*this, "RoundsText3");
  oRoundsText4Comp = engine::partner<engine::ui::Text>(*this, "RoundsText4");
  oVictoryPanelObj = engine::partnerObject(*this, "VictoryPanel");
}

void CanvasGameController6::showRoundsTexts(bool show) {
  // Loops over pointers to the Ref members, skipping labels that were not found.
  for (auto* t : {&oRoundsTextComp, &oRoundsText2Comp, &oRoundsText3Comp, &oRoundsText4Comp})
    if (*t) (*t)->object().setActive(show);
}

void CanvasGameController6::onFirstFrame() {
  // Hidden until onFrame sees the ready flag, so the counter does not show during the result
  // panel.
  showRoundsTexts(false);
  if (oVictoryPanelObj) oVictoryPanelObj->setActive(false);
  if (CommonValues::sLastScene != CommonValues::sceneName(state::scene::kMainMenu)) {
    // After a minigame: the result panel plays; ClearMask makes the scene ready at its end.
    if (oVictoryPanelObj) oVictoryPanelObj->setActive(true);
  } else {
    // Resumed from the main menu: no result to show, ready at once.
    if (oAudioManager) oAudioManager->stopGameMenuMusic();
    CommonValues::bSceneInfoArray[state::scene::kScoreOverview] = true;
    if (oAudioManager) oAudioManager->startGameMenuMusic2();
  }
  // Has to follow the test above, which still needs the name of the scene the player came from.
  CommonValues::sLastScene = runtime().sceneName();
}

void CanvasGameController6::onFrame() {
  // A pop-up only pauses the updates; texts already shown stay visible.
  if (!CommonValues::bSceneInfoArray[state::scene::kScoreOverview] || CommonValues::bPopUpActive) return;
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
