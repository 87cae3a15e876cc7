/*
 * Builds the victory stage's score labels on the first frame and hides each one straight away.
 * onCreate sizes oActiveScoreArray beforehand, and that size bounds the loop over the seats.
 */
#include "game/score/ScoreManager2.h"

#include "engine/core/Partners.h"
#include "game/score/ScoreEntry.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;

void ScoreManager2::onCreate() {
  oActiveScoreArray.assign(static_cast<size_t>(CommonValues::MaxNumberOfPlayers()), nullptr);
}

void ScoreManager2::onFirstFrame() {
  if (!engine::partnerAt(*this, oPlayerScore, 0, "oPlayerScore")) return;
  const int seats = static_cast<int>(oActiveScoreArray.size());
  for (int i = 0; i < seats; ++i) {
    const auto content = victoryLabel(i + 1);
    // A seat without content leaves its slot null, so users of the array must check each item.
    if (!content) continue;
    const auto spawnPoint =
        engine::partnerAt(*this, oPlayerScoreSpawnPointArray, static_cast<size_t>(i), "oPlayerScoreSpawnPointArray");
    engine::SceneObject* label = spawnScoreEntry(*this, oPlayerScore[0], spawnPoint, i, *content);
    if (!label) continue;
    // Kept at the seat's index, so the label can be found and activated later.
    oActiveScoreArray[static_cast<size_t>(i)] = label;
    // Shown with the closing panel, once the celebration is over.
    label->setActive(false);
  }
}

}  // namespace game::score
