#pragma once
// The victory stage: dresses the eight figures in the winners' colours, starts the victory
// music, and after 30 s shows the closing panel and the score labels; then the first
// seat's button returns to the main menu, 1 s later.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "game/score/ScoreManager2.h"
#include "game/sound/AudioManager.h"

namespace game::score {

class VictoryManager : public engine::Component {
 public:
  static constexpr float kCelebrationSeconds = 30.0f;
  static constexpr double kLeaveDelaySeconds = 1.0;
  static constexpr int kFigureCount = 8;

  /// Scene data: the closing panel, item 0 English, item 1 German.
  std::vector<engine::Ref<engine::SceneObject>> CanvasObjectArray;
  /// Scene data: material of seat s at index s − 1.
  std::vector<engine::MaterialPtr> PlayerMaterial;
  engine::Ref<sound::AudioManager> oAudioManager;
  engine::Ref<ScoreManager2> ScoreManager;
  /// "Player1" … "Player8": podium places 1 … 3, then five figures aside.
  std::vector<engine::Ref<engine::SceneObject>> Player;
  /// seconds left before the panel shows; set back to 30 when the stage is left
  float timeLimit = kCelebrationSeconds;
  bool bShowInfoOnce = false;

  void onFirstFrame() override;
  void onFrame() override;

  engine::Routine delayedSceneChange();

 private:
  void dressFigure(int figure, int material);
  void showPanel(int item, bool active);
};

}  // namespace game::score
