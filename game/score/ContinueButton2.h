#pragma once
// The score overview's continue button: on to the game wheel once the scene is ready.
// When the party has played all its rounds it gives way to the main-menu button.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::score {

class ContinueButton2 : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> oMainMenuButton;

  void onCreate() override;
  void onFrame() override;
  /// Bound to the button: loads the game wheel while the scene is ready and no pop-up is open.
  void ClickButton();
};

}  // namespace game::score
