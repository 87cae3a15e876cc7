#pragma once
// Seats a party in the shared game state the way the set-up menus leave it, for the game's
// test fixtures.

#include <vector>

#include "game/frame/ArenaPlayerManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace gametest {

/// A new party of `seats` (seat numbers) in `mode` 1 (single) or 2 (team); `teams[k]` is the
/// team of seats[k] in team mode. Records are cleared, seat `index`es set, counts taken.
inline void seatParty(int mode, const std::vector<int>& seats, const std::vector<int>& teams = {}) {
  using game::state::CommonMethods;
  using game::state::CommonValues;
  CommonValues::setGameMode(mode);
  for (int s = 1; s <= 8; ++s) {
    auto& p = *CommonValues::player(s);
    p = {};
    p.index = s;
  }
  for (size_t k = 0; k < seats.size(); ++k) {
    auto& p = *CommonValues::player(seats[k]);
    p.mode = 1;
    p.team = mode == 2 ? teams.at(k) : 0;
  }
  CommonMethods::countNumberOfPlayer();
  CommonMethods::countNumberOfTeams();
}

/// An arena player manager that seats the party by the arenas' own rules (seat refresh,
/// participation test) on its first frame and spawns nothing, for frame tests that
/// eliminate seats by hand.
class SeatingPlayerManager : public game::frame::ArenaPlayerManager {
 public:
  void onFirstFrame() override {
    refreshSeats();
    for (int i = 0; i < seatSlots(); ++i)
      if (takesPart(i)) seatPlayer(i);
  }
};

}  // namespace gametest
