#pragma once
// The score overview's way back to the main menu; the party stays as it is and can be
// resumed from there.

#include "engine/core/Component.h"

namespace game::score {

class MainMenuButton : public engine::Component {
 public:
  /// Bound to the button: loads the main menu while the scene is ready and no pop-up is open.
  void ClickButton();
};

}  // namespace game::score
