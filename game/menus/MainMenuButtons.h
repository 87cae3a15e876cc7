#pragma once
// The main menu's party buttons. Each does nothing while a pop-up is open.
//   NewGameButton   a new party: every seat record cleared (index = seat, colours kept),
//                   both counts of every team 0, no round played; on to "1_ModeMenu".
//   ContinueButton  interactable exactly while a party has started and is not over
//                   (0 < iNumberOfRounds < iMaxNumberOfRounds); resumes it at the score
//                   overview, which knows the main menu as the scene it came from.
//   ExitButton      saves "MusicDeactive" and "InfoDeactive" again and ends the program.

#include "engine/core/Component.h"

namespace game::menus {

class NewGameButton : public engine::Component {
 public:
  void ClickButton();
};

class ContinueButton : public engine::Component {
 public:
  void onCreate() override;
  void ClickButton();
};

class ExitButton : public engine::Component {
 public:
  void ClickButton();
};

}  // namespace game::menus
