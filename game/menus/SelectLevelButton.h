#pragma once
// The difficulty button of a seat menu: cycles 0 → 1 → … → (pictures − 1) → 0 and writes
// iDifficultyLevel. It acts once the panel of its menu (iMenuScene: the single menu, or the
// team menu when it carries one) has been closed and no pop-up is open.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menus/MenuSupport.h"
#include "game/state/CommonValues.h"

namespace engine::ui {
class Image;
}

namespace game::menus {

class SelectLevelButton : public engine::Component {
 public:
  /// One picture per difficulty level; its length is the number of levels (scene data).
  PictureList oLevelArray;
  int DifficultyLevel = 0;
  engine::Ref<engine::ui::Image> DifficultyButtonImage;
  /// Build index of the menu the button sits in (scene data).
  int iMenuScene = state::scene::kSingleMenu;

  void onCreate() override;
  void ClickButton();
};

}  // namespace game::menus
