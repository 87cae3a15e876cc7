#pragma once
// The main menu ("0_MainMenu"): loads the saved settings, shows the three setting buttons
// in the chosen language, runs the introduction pages on the first visit of a program
// run and hands over to the controller assignment pop-up after the last page, and
// starts the menu music once no pop-up is open.
//
// Introduction pages: positions 5 (the language choice, the same page in both lists)
// down to 0 (the last). The logo button and the British flag move on through a 2 s page
// change (further page inputs are ignored meanwhile); the German flag moves on at once.
// On the last page any controller's own button ("P1_Button0" … "P8_Button0", whatever
// seat it drives) closes the pages.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace game::sound {
class AudioManager;
}

namespace game::menus {

class CanvasMenuController : public engine::Component {
 public:
  /// The English pages, positions 0 … 5 (scene data).
  std::vector<engine::Ref<engine::SceneObject>> oCanvasObjectArray;
  /// The German pages, same positions; position 5 is the same language page.
  std::vector<engine::Ref<engine::SceneObject>> oCanvasObjectGermanArray;
  /// Darkening mask over the menu: triggers "ClearMask" (fade out) and "SetMask" (back).
  engine::Ref<engine::ui::Image> mask;
  engine::Ref<engine::SceneObject> audioManagerObj;
  engine::Ref<sound::AudioManager> audioManagerComp;
  engine::Ref<engine::ui::Text> gameMusicText;   ///< on "GameMusic"
  engine::Ref<engine::ui::Text> gameInfoText;    ///< on "GameInfo"
  engine::Ref<engine::ui::Text> gamePlayerText;  ///< on "GamePlayer"
  /// Children "PopUpPlayerAssignment" and "Mask" of "CanvasSceneless".
  engine::Ref<engine::SceneObject> popUpPlayerAssignment;
  engine::Ref<engine::SceneObject> maskPopUpPlayerAssignment;
  /// A page change is under way (set when it starts, cleared fPageChangeSeconds later).
  bool isCoroutineStarted = false;
  bool isMenuMusicStarted = false;
  /// The page shown: 5 … 0, −1 once the pages are closed.
  int iPopUpCounter = 5;
  /// Seconds a page change blocks further page inputs.
  float fPageChangeSeconds = 2.0f;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  void ClickTorvaLogoButton();
  void ClickBritishFlagButton();
  void ClickGermanFlagButton();
  void ClickMusicButton();
  void ClickInfoButton();
  void ClickJoystickSettingButton();
  /// The child "NewGameButton" becomes interactable, focused and active.
  void SetNewGameButtonActive();
  /// The persistent settings into the shared state, and the setting texts.
  void GetSavedSettings();
  engine::Routine delayedPopUpChange();

  // Texts of the setting buttons.
  static const char* musicText(bool off, bool german);
  static const char* infoText(bool off, bool german);
  static const char* playerText(bool german);

 private:
  const std::vector<engine::Ref<engine::SceneObject>>& currentPages() const;
  /// Page `index` of `pages`, or null (no page at that position).
  static engine::SceneObject* page(const std::vector<engine::Ref<engine::SceneObject>>& pages, int index);
  static void setPage(const std::vector<engine::Ref<engine::SceneObject>>& pages, int index, bool active);
  void fireMask(const char* trigger);
  void startPageChange();
  /// After a page change: the logo button takes the focus when the focused button went
  /// away with its page, so that the menu controller's submit button leads on.
  void keepFocusOnPages();
  void setTexts();
};

}  // namespace game::menus
