#pragma once
// The "CPU" tag of a seat: shown while the seat is chosen for the party but has no
// controller, so the computer will play it (SeatCommands.h: computerSeat). It follows the
// choice and the assignment every frame.
//
// On a seat marker of the controller-assignment pop-up (oAssignment set) it follows the
// assignment being made instead: a member of the party whose turn has passed without a
// controller claiming it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::menus {

class PlayerAssignment;

class ComputerSeatTag : public engine::Component {
 public:
  /// Seat 1 … 8 (scene data).
  int iSeat = 0;
  /// The tag (scene data); shown or hidden. Not the tag's own object's parent chain, which
  /// must stay active for this component to run.
  engine::Ref<engine::SceneObject> oTag;
  /// The pop-up whose assignment in the making the tag follows (scene data), or none.
  engine::Ref<PlayerAssignment> oAssignment;

  /// Whether seat 1 … 8's tag shows now, by the current assignment.
  static bool shows(int seat);
  /// Whether it shows by the assignment `pa` is making.
  static bool showsIn(int seat, const PlayerAssignment& pa);

  void onCreate() override { onFrame(); }
  void onFrame() override;
};

}  // namespace game::menus
