/*
 * Fills the score overview on its first frame: an entry for each seat that overviewEntry gives
 * content for, then the result panel's texts from resultLines. onCreate must run first, because it
 * sizes oActiveScoreArray, which sets how many seats are visited, and finds the panel's labels.
 */
#include "game/score/ScoreManager.h"

#include <string>

#include "engine/core/Partners.h"
#include "game/score/ScoreEntry.h"
#include "game/score/ScoreRules.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;

void ScoreManager::onCreate() {
  oActiveScoreArray.assign(static_cast<size_t>(CommonValues::MaxNumberOfPlayers()), nullptr);
  oVictoryPanelObj = engine::partnerObject(*this, "VictoryPanel");
  if (!oVictoryPanelObj) return;
  oVictoryPanelAnimator = oVictoryPanelObj->get<engine::anim::AnimationController>();
  // Searched inside the panel only, as the score entries have a child named "PlayerText" too.
  oVictoryTextComp = engine::partnerIn<engine::ui::Text>(*this, *oVictoryPanelObj, "VictoryText");
  oVictoryPlayerTextComp = engine::partnerIn<engine::ui::Text>(*this, *oVictoryPanelObj, "PlayerText");
}

void ScoreManager::onFirstFrame() {
  const int mode = CommonValues::GameMode();
  if (mode != 1 && mode != 2) return;
  // Without a template the entries are skipped, but showResult still runs.
  if (engine::partnerAt(*this, oPlayerScore, 0, "oPlayerScore")) {
    for (int i = 0; i < static_cast<int>(oActiveScoreArray.size()); ++i) {
      // Seats count from 1 and arrays from 0: i = 2 asks for seat 3 and uses spawn point 2.
      const auto content = overviewEntry(i + 1);
      if (!content) continue;
      const auto spawnPoint =
          engine::partnerAt(*this, oPlayerScoreSpawnPointArray, static_cast<size_t>(i), "oPlayerScoreSpawnPointArray");
      engine::SceneObject* entry = spawnScoreEntry(*this, oPlayerScore[0], spawnPoint, i, *content);
      if (!entry) continue;
      oActiveScoreArray[static_cast<size_t>(i)] = entry;
      if (content->animation == ScoreEntryContent::Animation::None) continue;
      engine::anim::fireTrigger(*this, *entry,
                                content->animation == ScoreEntryContent::Animation::Pulsing ? kTriggerPulsing
                                                                                           : kTriggerShaking);
    }
  }
  showResult();
}

void ScoreManager::showResult() {
  const ResultLines r = resultLines();
  if (r.bClearHeadline && oVictoryTextComp) oVictoryTextComp->text.clear();
  // The headline may be cleared even when there is no winner line to write.
  if (!r.bSetWinner || !oVictoryPlayerTextComp) return;
  oVictoryPlayerTextComp->text = r.sWinnerLine;
  // Colour and size are replaced only when given; otherwise the label keeps its own.
  if (r.bWinnerColor) oVictoryPlayerTextComp->color = r.winnerColor;
  if (r.iWinnerFontSize > 0) oVictoryPlayerTextComp->fontSize = r.iWinnerFontSize;
}

}  // namespace game::score
