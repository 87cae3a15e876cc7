#pragma once
// The score overview's canvas: the round counter (four texts, two facing each long side
// of the display) and whether the result panel plays. The scene is ready, and the
// counter shows, once CommonValues::bSceneInfoArray[scene::kScoreOverview] is set: by ClearMask at the end
// of the result panel, or at once when the overview was resumed from the main menu.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/sound/AudioManager.h"

namespace game::score {

class CanvasGameController6 : public engine::Component {
 public:
  engine::Ref<sound::AudioManager> oAudioManager;
  /// "RoundsText" and "RoundsText3": "3/20"; "RoundsText2" and "RoundsText4": "ROUND".
  engine::Ref<engine::ui::Text> oRoundsTextComp;
  engine::Ref<engine::ui::Text> oRoundsText2Comp;
  engine::Ref<engine::ui::Text> oRoundsText3Comp;
  engine::Ref<engine::ui::Text> oRoundsText4Comp;
  engine::Ref<engine::SceneObject> oVictoryPanelObj;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  void showRoundsTexts(bool show);
};

}  // namespace game::score
