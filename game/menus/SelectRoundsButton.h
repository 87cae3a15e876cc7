#pragma once
// The rounds button of "4_GameMenu1": 10, 20 or 30 rounds (pictures 0, 1, 2). Every
// seat's own button changes it as well as the on-screen button, once the menu's panel
// has been closed and while no pop-up is open; every change makes "OkButton"
// interactable and focused.
//
// selectCounter starts at the party's number of rounds (20 after a mode was chosen);
// when the menu opens with its panel already closed it starts at 0 without changing the
// picture, so the first change shows 20 again.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/menus/MenuSupport.h"

namespace engine::ui {
class Image;
}

namespace game::menus {

class SelectRoundsButton : public engine::Component {
 public:
  /// Pictures for 10, 20 and 30 rounds (scene data).
  PictureList RoundsArray;
  int selectCounter = 1;
  engine::Ref<engine::ui::Image> buttonImage;
  engine::Ref<engine::SceneObject> OkButton;

  void onCreate() override;
  void onFrame() override;
  void ClickButton();
  void ChangeNumberOfRounds();
  void SetOkButtonActive();

  /// Choices 0, 1, 2 are 10, 20, 30 rounds.
  static constexpr int kChoices = 3;
};

}  // namespace game::menus
