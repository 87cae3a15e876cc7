#pragma once
// The score overview's result and entries: the result panel's headline and winner line
// for the minigame just finished, and one score entry per party seat at its seat's place.

#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"

namespace game::score {

class ScoreManager : public engine::Component {
 public:
  static constexpr const char* kTriggerPulsing = "TriggerPulsing";
  static constexpr const char* kTriggerShaking = "TriggerShaking";

  /// Scene data: where the entry of seat s goes, index s − 1 (each faces its seat).
  std::vector<engine::Ref<engine::SceneObject>> oPlayerScoreSpawnPointArray;
  /// Scene data: item 0 is the entry template (texts "PlayerText", "PlayerScore", an
  /// animation controller with the triggers "TriggerPulsing" and "TriggerShaking").
  std::vector<engine::TemplateRef> oPlayerScore;
  /// The entries made, index seat − 1; empty for seats without one.
  std::vector<engine::Ref<engine::SceneObject>> oActiveScoreArray;
  engine::Ref<engine::SceneObject> oVictoryPanelObj;
  engine::Ref<engine::anim::AnimationController> oVictoryPanelAnimator;
  engine::Ref<engine::ui::Text> oVictoryTextComp;        ///< headline ("VictoryText")
  engine::Ref<engine::ui::Text> oVictoryPlayerTextComp;  ///< winner line ("PlayerText")

  void onCreate() override;
  void onFirstFrame() override;

 private:
  void showResult();
};

}  // namespace game::score
