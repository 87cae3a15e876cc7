#pragma once
// One seat's button in the single menu (SelectPlayerButton: in / out of the party) or the
// team menu (SelectPlayerButton3: no team → team 1 → … → team 4 → no team). The seat is
// the last digit of the object's name. The on-screen button and a press of the seat's
// own button change it, also while the menu's panel or a pop-up is shown; every change
// is written into the seat's record and recounts whether the party may start (the OK
// button "OkButton" is then interactable and focused).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/menus/MenuSupport.h"

namespace engine::ui {
class Image;
}

namespace game::menus {

class SeatMenuButton : public engine::Component {
 public:
  /// The pictures of the seat's states (scene data); see the two variants.
  PictureList oPlayerModeArray;
  /// The seat's mode: 0 out of the party, 1 in it.
  int PlayerMode = 0;
  /// Seat number 1 … 8, from the object's name.
  int PlayerIndex = 0;
  engine::Ref<engine::ui::Image> PlayerButtonImage;
  engine::Ref<engine::SceneObject> OkButton;

  void onCreate() override;
  void onFrame() override;
  void ClickButton();
  /// Recounts the party; the OK button is interactable (and focused) when it may start.
  void SetOkButtonActive();

 protected:
  /// The picture shown for the seat's record.
  virtual int pictureOfRecord() const = 0;
  /// Takes the seat's record into the fields.
  virtual void readRecord() = 0;
  /// One step of the seat's choice, written into its record; false when nothing changed.
  virtual bool step() = 0;
  /// Whether the party as now counted may start.
  virtual bool partyMayStart() const = 0;
  virtual int shownPicture() const = 0;
};

/// Single menu: picture 0 out of the party, 1 in it. A mode other than 0 or 1 (a K.O.
/// seat's 3) is left alone.
class SelectPlayerButton : public SeatMenuButton {
 protected:
  int pictureOfRecord() const override;
  void readRecord() override;
  bool step() override;
  bool partyMayStart() const override;
  int shownPicture() const override { return PlayerMode; }
};

/// Team menu: picture 0 no team, picture t team t (five pictures for four teams).
class SelectPlayerButton3 : public SeatMenuButton {
 public:
  /// The seat's team: 0 none, 1 … 4.
  int PlayerTeam = 0;

 protected:
  int pictureOfRecord() const override;
  void readRecord() override;
  bool step() override;
  bool partyMayStart() const override;
  int shownPicture() const override { return PlayerTeam; }
};

}  // namespace game::menus
