/*
 * Switches a seat's tag on or off each frame, judging by the assignment in progress when
 * oAssignment is set and by the shared game state otherwise.
 */
#include "game/menus/ComputerSeatTag.h"

#include "engine/core/Partners.h"
#include "game/menus/PlayerAssignment.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"

namespace game::menus {

using state::CommonValues;

bool ComputerSeatTag::shows(int seat) { return state::computerSeat(seat); }

bool ComputerSeatTag::showsIn(int seat, const PlayerAssignment& pa) {
  const state::sPlayer* p = CommonValues::player(seat);
  // At joystickCounter 4 only seats 1 to 3 have had their turn. The grid starts out filled with
  // the row for no controller, so without this test the seats still waiting would show the tag
  // too.
  if (!p || (p->mode != 1 && p->mode != 3) || seat >= pa.joystickCounter) return false;
  return pa.joystickNewArray[static_cast<size_t>(seat - 1)] == state::controllerRow(9);
}

void ComputerSeatTag::onFrame() {
  engine::SceneObject* tag = oTag.get();
  if (!tag) {
    engine::setupError(*this, "no tag object");
    return;
  }
  const PlayerAssignment* pa = oAssignment.get();
  const bool show = pa ? showsIn(iSeat, *pa) : shows(iSeat);
  // The object is touched only when its state has to change, not in every frame.
  if (tag->activeSelf() != show) tag->setActive(show);
}

}  // namespace game::menus
