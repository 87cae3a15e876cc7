#include "game/score/ScoreManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/score/ScoreEntry.h"
#include "game/score/ScoreRules.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;

void ScoreManager::onCreate() {
  oActiveScoreArray.assign(static_cast<size_t>(CommonValues::MaxNumberOfPlayers()), nullptr);
  oVictoryPanelObj = find("VictoryPanel");
  if (!oVictoryPanelObj) {
    engine::log::warnOnce(object().name() + ".VictoryPanel", object().name() + ": no \"VictoryPanel\"");
    return;
  }
  oVictoryPanelAnimator = oVictoryPanelObj->get<engine::anim::AnimationController>();
  for (auto [child, text] : {std::pair{"VictoryText", &oVictoryTextComp}, std::pair{"PlayerText", &oVictoryPlayerTextComp}}) {
    engine::SceneObject* o = oVictoryPanelObj->findChild(child);
    *text = o ? o->get<engine::ui::Text>() : nullptr;
    if (!*text)
      engine::log::warnOnce(object().name() + ".VictoryPanel." + child,
                            object().name() + ": \"VictoryPanel\" has no text \"" + child + "\"");
  }
}

void ScoreManager::onFirstFrame() {
  const int mode = CommonValues::GameMode();
  if (mode != 1 && mode != 2) return;
  if (oPlayerScore.empty() || !oPlayerScore[0]) {
    engine::log::warnOnce(object().name() + ".oPlayerScore", object().name() + ": ScoreManager has no entry template");
  } else {
    for (int i = 0; i < static_cast<int>(oActiveScoreArray.size()); ++i) {
      const auto content = overviewEntry(i + 1);
      if (!content) continue;
      const auto spawnPoint = static_cast<size_t>(i) < oPlayerScoreSpawnPointArray.size()
                                  ? oPlayerScoreSpawnPointArray[static_cast<size_t>(i)]
                                  : engine::Ref<engine::SceneObject>{};
      engine::SceneObject* entry = spawnScoreEntry(*this, oPlayerScore[0], spawnPoint, i, *content);
      if (!entry) continue;
      oActiveScoreArray[static_cast<size_t>(i)] = entry;
      if (content->animation == ScoreEntryContent::Animation::None) continue;
      auto* animator = entry->get<engine::anim::AnimationController>();
      if (!animator) {
        engine::log::warnOnce(object().name() + ".entry.animator",
                              object().name() + ": the score entry template has no animation controller");
        continue;
      }
      animator->setTrigger(content->animation == ScoreEntryContent::Animation::Pulsing ? kTriggerPulsing
                                                                                      : kTriggerShaking);
    }
  }
  showResult();
}

void ScoreManager::showResult() {
  const ResultLines r = resultLines();
  if (r.bClearHeadline && oVictoryTextComp) oVictoryTextComp->text.clear();
  if (!r.bSetWinner || !oVictoryPlayerTextComp) return;
  oVictoryPlayerTextComp->text = r.sWinnerLine;
  if (r.bWinnerColor) oVictoryPlayerTextComp->color = r.winnerColor;
  if (r.iWinnerFontSize > 0) oVictoryPlayerTextComp->fontSize = r.iWinnerFontSize;
}

}  // namespace game::score
