/*
 * Decides who plays a seat by comparing its row of input names with the known rows, so the grid
 * itself is the record of ownership. The autoplay switch is the one value kept here, and it
 * overrides the comparison for members.
 */
#include "game/state/SeatCommands.h"

#include <algorithm>

namespace game::state {

namespace {
bool autoplayOn = false;

bool member(int seat) {
  const sPlayer* p = CommonValues::player(seat);
  return p && (p->mode == 1 || p->mode == 3);
}
}  // namespace

std::array<std::string, kControllerColumns> computerRow(int seat) {
  const std::string c = "C" + std::to_string(seat) + "_";
  return {c + "Horizontal", c + "Vertical", c + "Button1", c + "Button0"};
}

bool playedByComputer(int seat) {
  if (seat < 1 || seat > kSeatCount) return false;
  // Asked by the computer players every frame: the rows are made once, not per question.
  static const ControllerGrid rows = [] {
    ControllerGrid g;
    for (int s = 1; s <= kSeatCount; ++s) g[static_cast<size_t>(s - 1)] = computerRow(s);
    return g;
  }();
  const auto i = static_cast<size_t>(seat - 1);
  return CommonValues::sControllerInputArray[i] == rows[i];
}

bool computerSeat(int seat) {
  if (!member(seat)) return false;
  if (autoplayOn || playedByComputer(seat)) return true;
  return CommonValues::sControllerInputArray[static_cast<size_t>(seat - 1)] == controllerRow(9);
}

void claimComputerSeats() {
  // Running this twice is harmless, since a claimed row still counts as a computer seat. Seats
  // claimed under autoplay keep their command names after it is switched off, until something
  // writes their rows again.
  for (int seat = 1; seat <= kSeatCount; ++seat)
    if (computerSeat(seat)) CommonValues::sControllerInputArray[static_cast<size_t>(seat - 1)] = computerRow(seat);
}

bool autoplay() { return autoplayOn; }
void setAutoplay(bool on) { autoplayOn = on; }

int computerSkill() { return std::clamp(CommonValues::iDifficultyLevel, 0, 2); }

}  // namespace game::state
