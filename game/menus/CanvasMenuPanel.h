#pragma once
// The information panel of a set-up menu scene: shown on the first visit of a program
// run (English item 0, German item 1) unless bSceneInfoArray of the scene says it was
// seen; any seat's own button closes it, uncovers the menu ("ClearMask" on the mask)
// and marks it seen.
//
// CanvasMenuController2 (single menu), 3 (team menu) and 4 (rounds menu) are this panel
// for their scene index; the game wheel (CanvasMenuController5) uses its two steps.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/state/CommonValues.h"

namespace engine::ui {
class Image;
}
namespace game::sound {
class AudioManager;
}

namespace game::menus {

class CanvasMenuPanel : public engine::Component {
 public:
  /// The information panel: item 0 English, item 1 German (scene data).
  std::vector<engine::Ref<engine::SceneObject>> oCanvasObjectArray;
  /// The darkening mask; its animation controller's trigger "ClearMask" fades it out.
  engine::Ref<engine::ui::Image> mask;
  engine::Ref<engine::SceneObject> oAudioManagerObj;
  engine::Ref<sound::AudioManager> oAudioManagerComp;

  void onCreate() override;
  void onFrame() override;

  /// Build index of the scene whose panel this is.
  int sceneIndex() const { return iSceneIndex; }

 protected:
  explicit CanvasMenuPanel(int sceneIndex) : iSceneIndex(sceneIndex) {}
  /// On creation: finds the sound board, then hides the panel (seen) or shows it.
  void openPanel();
  /// While the panel is open and no pop-up is: every seat whose button was pressed closes
  /// it. True when the panel was closed in this frame.
  bool closePanelOnSeatButton();
  bool& infoSeen() const;
  void hidePanel();

 private:
  int iSceneIndex;
};

template <int K>
class CanvasMenuPanelOf : public CanvasMenuPanel {
 public:
  CanvasMenuPanelOf() : CanvasMenuPanel(K) {}
};

/// "2_SingleMenu".
class CanvasMenuController2 final : public CanvasMenuPanelOf<state::scene::kSingleMenu> {};
/// "3_TeamMenu"; its panel list goes by the name CanvasObjectArray.
class CanvasMenuController3 final : public CanvasMenuPanelOf<state::scene::kTeamMenu> {
 public:
  std::vector<engine::Ref<engine::SceneObject>>& CanvasObjectArray = oCanvasObjectArray;
};
/// "4_GameMenu1", the rounds menu.
class CanvasMenuController4 final : public CanvasMenuPanelOf<state::scene::kRoundsMenu> {
 public:
  std::vector<engine::Ref<engine::SceneObject>>& CanvasObjectArray = oCanvasObjectArray;
};

}  // namespace game::menus
