#pragma once
// Which seats the computer plays, and the input names it plays them through.
//
// A seat of the party whose row of sControllerInputArray is the no-controller row ("P9_…")
// is played by the computer: at the start of every minigame its row is pointed at the
// seat's command names ("C<seat>_…", see engine::Input::commands), which only a computer
// player writes. Every component keeps reading the seat's row as before, so the rules run
// the same for a human and for the computer. The saved assignment (the store's
// "PlayerPosition" keys) never changes; a controller assignment writes fresh rows, and a
// seat given a controller there is a human's again.
//
// In an unattended run (autoplay) every seat of the party is the computer's.

#include <array>
#include <string>

#include "game/state/CommonValues.h"

namespace game::state {

/// The command names of seat 1 … 8 in column order (horizontal, vertical, Button1, Button0).
std::array<std::string, kControllerColumns> computerRow(int seat);

/// Seat 1 … 8's row points at its command names.
bool playedByComputer(int seat);

/// Seat 1 … 8 will be played by the computer in the next minigame: a member of the party
/// (mode 1 or 3) whose row is the no-controller row or its command names, or any member
/// in autoplay.
bool computerSeat(int seat);

/// Points the row of every seat that computerSeat() names at its command names.
void claimComputerSeats();

/// The whole run is unattended (--autoplay): every member is the computer's and the
/// computer also advances the panels, the wheel, the score overview and the victory stage.
bool autoplay();
void setAutoplay(bool on);

/// The computer players' skill 0 … 2 from the party's difficulty (iDifficultyLevel 0, 1, ≥ 2).
int computerSkill();

}  // namespace game::state
