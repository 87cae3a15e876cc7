#include "game/menus/ComputerSeatTag.h"

#include "engine/core/Partners.h"
#include "game/state/SeatCommands.h"

namespace game::menus {

bool ComputerSeatTag::shows(int seat) { return state::computerSeat(seat); }

void ComputerSeatTag::onFrame() {
  engine::SceneObject* tag = oTag.get();
  if (!tag) {
    engine::setupError(*this, "no tag object");
    return;
  }
  const bool show = shows(iSeat);
  if (tag->activeSelf() != show) tag->setActive(show);
}

}  // namespace game::menus
