#pragma once
// The menu input module (on the scene object "EventSystem"): a controller moves the
// focus between buttons and clicks the focused one.
//
// Four input names, settable at run time: a horizontal and a vertical axis, a submit
// and a cancel button. Every frame (onFrame):
//   1. Submit pressed in this frame (buttonDown) clicks the focused button if it is
//      clickable.
//   2. The axes, each rounded to one decimal place (halves to even) like every stick,
//      give a direction: the larger non-zero one wins, horizontal on a tie. A new
//      direction moves the focus at once; held, it moves again after
//      `firstRepeatDelay` and then every `repeatDelay` seconds (game time).
//   A move goes to the nearest clickable button of the same root canvas in that
//   direction: among buttons whose centre lies ahead (positive along the direction),
//   the highest along / distance² (near and in line), ties to the smaller sideways
//   offset, then hierarchy order. With no button ahead the focus stays.
// Cancel pressed in this frame is reported by cancelPressed(); it does nothing else.
// With no focused button, the axes do nothing (the game gives the focus).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class Button;

class MenuInput : public Component {
 public:
  std::string horizontalAxis = "P1_Horizontal";
  std::string verticalAxis = "P1_Vertical";
  std::string submitButton = "P1_Button1";
  std::string cancelButton = "P1_Button0";
  /// Seconds a held direction waits before its first repeat, then between repeats.
  double firstRepeatDelay = 0.5;
  double repeatDelay = 0.1;

  void setInputNames(std::string horizontal, std::string vertical, std::string submit, std::string cancel);

  /// Gives the focus to `button` (null: none). Any button may be focused, also an
  /// inactive or non-interactable one; it is clicked only once clickable.
  void setSelected(Button* button);
  Button* selected() const { return selected_.get(); }
  bool cancelPressed() const { return cancelPressed_; }

  /// The button a move from `from` in `direction` (canvas space) would focus, or null.
  Button* neighbour(const Button& from, Vec2 direction) const;

  /// The MenuInput on the active object "EventSystem", or null (logged once).
  static MenuInput* find(Runtime& rt);

  void onFrame() override;
  void onRemove() override { setSelected(nullptr); }

 private:
  /// An input name as last bound; bound again when the name changes.
  struct Bound {
    std::string name;
    InputBinding binding;
    bool made = false;
  };
  const InputBinding& bound(Bound& b, const std::string& name, bool axis) const;
  /// 0 none, else 1 right, 2 left, 3 up, 4 down.
  int direction() const;
  void move(int dir);
  mutable Bound horizontal_, vertical_, submit_, cancel_;
  Ref<Button> selected_;
  int heldDirection_ = 0;
  double nextMove_ = 0.0;
  bool cancelPressed_ = false;
};

using engine::roundStick;  // stick values are rounded as everywhere (engine/core/Math.h)

}  // namespace engine::ui
