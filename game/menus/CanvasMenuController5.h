#pragma once
// The game wheel ("4_GameMenu2"): four pictures, one per minigame, highlighted in turn,
// one step every 0.15 s. A seat's own button stops it on the highlighted entry (the OK
// button "OkButton" then takes clicks) and the next press sets it going again; OK loads
// the stopped entry's minigame, drawing the stage variant of the bomber and tank arenas.
//
// iGameIndex is 0 until the first step (a stop before it records game 0, for which OK
// does nothing), then the highlighted entry 1 … 4. A pick whose minigame scene is still
// a placeholder is refused with a set-up error; the wheel stays as it is.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/menus/CanvasMenuPanel.h"
#include "game/menus/MenuSupport.h"

namespace game::menus {

class CanvasMenuController5 : public CanvasMenuPanelOf<state::scene::kGameWheel> {
 public:
  /// The wheel entries; position k − 1 shows minigame k (scene data).
  PictureList oCanvasGameWheelArray;
  engine::Ref<engine::SceneObject> oOkButtonObj;    ///< "OkButton"
  engine::Ref<engine::SceneObject> oBackButtonObj;  ///< "BackButton"
  engine::Vec4 oColorUnselected{1.0f, 1.0f, 1.0f, 1.0f};
  /// The highlighted entry: darkened, 80 % opaque.
  engine::Vec4 oColorSelected{0.2f, 0.2f, 0.2f, 0.8f};
  /// Seconds until the next step; keeps running down while the wheel is stopped.
  float fTime = kStepSeconds;
  int iGameIndex = 0;
  bool bStopGameWheel = false;

  static constexpr float kStepSeconds = 0.15f;
  static constexpr int kEntries = 4;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  void ClickOkButton();
  void ClickBackButton();
  /// The OK button becomes interactable, focused and active.
  void activateOkButton();

 private:
  void step();
  void tint(int entry, engine::Vec4 colour);
};

}  // namespace game::menus
