#pragma once
// The victory stage's score labels (on the scene object "ScoreManager"): one label per
// party member at its seat's place, built on the first frame and kept hidden until the
// VictoryManager shows them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::score {

class ScoreManager2 : public engine::Component {
 public:
  /// Scene data: where the label of seat s stands, index s − 1.
  std::vector<engine::Ref<engine::SceneObject>> oPlayerScoreSpawnPointArray;
  /// Scene data: item 0 is the label template (child texts "PlayerText", "PlayerScore").
  std::vector<engine::TemplateRef> oPlayerScore;
  /// The labels made, index seat − 1; empty for seats outside the party.
  std::vector<engine::Ref<engine::SceneObject>> oActiveScoreArray;

  void onCreate() override;
  void onFirstFrame() override;
};

}  // namespace game::score
