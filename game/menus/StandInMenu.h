#pragma once
// Stand-in for the main menu and the game wheel while those scenes are still to be built,
// so that a party plays round after round: the wheel always picks the ball arena, and the
// main menu starts the same seats over as a new party. Any controller's own button
// (Button0) goes on.

#include "engine/core/Component.h"

namespace game::menus {

class StandInMenu : public engine::Component {
 public:
  enum class Role { MainMenu, GameWheel };
  Role role = Role::GameWheel;
  /// Seconds before a press counts, so that the press that left the last scene does not
  /// also skip this one.
  float fInputDelay = 0.75f;

  void onFirstFrame() override;
  void onFrame() override;

  /// A new party with the seats (and teams) of the last one, or seats 1 … 4 when there was none.
  static void restartParty();

 private:
  double fShownAt_ = 0.0;
  bool bLeaving_ = false;
};

}  // namespace game::menus
