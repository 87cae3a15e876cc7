#pragma once
// The "CPU" tag of a seat button in the seat menus: shown while the seat is chosen for
// the party but has no controller, so the computer will play it (SeatCommands.h:
// computerSeat). It follows the choice and the assignment every frame.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::menus {

class ComputerSeatTag : public engine::Component {
 public:
  /// Seat 1 … 8 (scene data).
  int iSeat = 0;
  /// The tag, a child of the seat's button (scene data); shown or hidden.
  engine::Ref<engine::SceneObject> oTag;

  /// Whether seat 1 … 8's tag shows now.
  static bool shows(int seat);

  void onCreate() override { onFrame(); }
  void onFrame() override;
};

}  // namespace game::menus
