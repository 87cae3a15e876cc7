#pragma once
// The OK and back buttons of the seat menus and the rounds menu. Each acts only once the
// information panel of its own scene has been closed and while no pop-up is open.
//   OkButton2 / OkButton3  with a party that may start (two seats; in team mode also two
//                          teams): remember this menu in sLastScene, on to "4_GameMenu1".
//   BackButton2 / 3        back to "1_ModeMenu".
//   OkButton4              on to the game wheel "4_GameMenu2".
//   BackButton4            back to the seat menu named by sLastScene.

#include <string>

#include "engine/core/Component.h"
#include "game/state/CommonValues.h"

namespace game::menus {

/// OK of a seat menu; the team menu also needs two teams.
class SeatMenuOkButton : public engine::Component {
 public:
  void ClickButton();

 protected:
  SeatMenuOkButton(int sceneIndex, bool needsTwoTeams) : iSceneIndex(sceneIndex), bNeedsTwoTeams(needsTwoTeams) {}

 private:
  int iSceneIndex;
  bool bNeedsTwoTeams;
};

/// Back to target() once the panel of its own scene is closed.
class MenuBackButton : public engine::Component {
 public:
  void ClickButton();

 protected:
  explicit MenuBackButton(int sceneIndex) : iSceneIndex(sceneIndex) {}
  /// The scene to go back to.
  virtual std::string target() const = 0;

 private:
  int iSceneIndex;
};

class OkButton2 final : public SeatMenuOkButton {
 public:
  OkButton2() : SeatMenuOkButton(state::scene::kSingleMenu, false) {}
};
class OkButton3 final : public SeatMenuOkButton {
 public:
  OkButton3() : SeatMenuOkButton(state::scene::kTeamMenu, true) {}
};

class BackButton2 final : public MenuBackButton {
 public:
  BackButton2() : MenuBackButton(state::scene::kSingleMenu) {}

 protected:
  std::string target() const override { return state::CommonValues::sceneName(state::scene::kModeMenu); }
};
class BackButton3 final : public MenuBackButton {
 public:
  BackButton3() : MenuBackButton(state::scene::kTeamMenu) {}

 protected:
  std::string target() const override { return state::CommonValues::sceneName(state::scene::kModeMenu); }
};

class OkButton4 final : public engine::Component {
 public:
  void ClickButton();
};
class BackButton4 final : public MenuBackButton {
 public:
  BackButton4() : MenuBackButton(state::scene::kRoundsMenu) {}

 protected:
  std::string target() const override { return state::CommonValues::sLastScene; }
};

}  // namespace game::menus
