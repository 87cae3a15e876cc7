#pragma once
// The controller assignment, on the pop-up "PopUpPlayerAssignment": the seats 1 … 8 are
// walked in order; for each, an unclaimed controller c claims it with its own button
// "P<c>_Button0", or the no-player button leaves the seat without controller ("P9_"
// names, bound to nothing). The first controller that claims a seat drives the menus
// from then on. Each seat's choice is saved as it is made ("PlayerPosition<seat>": the
// controller, 9 none; "EventSystemPlayer"); at the end the new grid becomes
// sControllerInputArray, "PlayerAssignment" = 1 is saved and the pop-up closes.
//
// Every opening starts again at seat 1 with an empty grid. bPopUpActive holds from the
// opening to the end, so the menus ignore their buttons meanwhile. While it is open the
// no-player button has the focus of the menu input, so the menu controller's submit
// button presses it.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/state/CommonValues.h"

namespace engine::ui {
class MenuInput;
class Text;
}  // namespace engine::ui
namespace game::sound {
class AudioManager;
}

namespace game::menus {

class PlayerAssignment : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mask;
  engine::Ref<engine::ui::Text> titelMessage;
  /// The prompt for the current seat: a text, and an animation bool "Play".
  engine::Ref<engine::SceneObject> joystickMessage;
  /// Label of the no-player button.
  engine::Ref<engine::ui::Text> notConnectedMessage;
  /// One marker per seat (index seat − 1); animation bool "Play" marks the current seat.
  std::vector<engine::Ref<engine::SceneObject>> joystickInfoArray;
  /// Colour of seat s at index s − 1.
  std::vector<engine::Vec4> playerColorArray;
  engine::Ref<engine::SceneObject> audioManagerObj;
  engine::Ref<sound::AudioManager> audioManagerComp;
  engine::Ref<engine::ui::MenuInput> eventSystemPlayer;
  /// The seat being assigned, 1 … 8; 9 when every seat is done.
  int joystickCounter = 1;
  state::ControllerGrid joystickNewArray{};
  /// Index c − 1: controller c has claimed a seat in this assignment.
  std::array<bool, state::kSeatCount> joystickSetArray{};
  bool setEventSystemPlayer = false;

  void onActivate() override;
  void onFirstFrame() override;
  void onFrame() override;

  void ClickNoJoystick();
  void SetJoystickInfo();
  void SetNumberOfJoysticks();
  void SetButtonActive();
  void SetEventSystemPlayer();

  // Texts for seat n in the chosen language.
  static std::string titleText(bool german);
  static std::string promptText(int n, bool german);
  static std::string noPlayerText(int n, bool german);
  /// The button focused at the end of an assignment in scene `sceneIndex`, or empty.
  static std::string buttonToFocus(int sceneIndex);

 private:
  void nextSeat();
  void finish();
  void setPlay(const engine::SceneObject* obj, bool play);
};

}  // namespace game::menus
