#pragma once
// The mode menu ("1_ModeMenu"): single or team mode. Choosing a mode starts its set-up
// from scratch: every seat outside the party (and without team), difficulty 0, 20 rounds.
// Any seat's own button leads back to the main menu. Nothing acts while a pop-up is open.

#include "engine/core/Component.h"

namespace game::menus {

class CanvasMenuController1 : public engine::Component {
 public:
  void onFrame() override;
};

class SingleButton : public engine::Component {
 public:
  void ClickButton();
};

class TeamButton : public engine::Component {
 public:
  void ClickButton();
};

}  // namespace game::menus
