#pragma once
// A headless runtime with the shared state back at its program-start values, and a
// helper that seats a party the way the menus and player managers would.

#include <vector>

#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "tests/game/PartyFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace statetest {

using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

class StateTest : public testkit::RuntimeTest {
 protected:
  StateTest() { CommonValues::resetToDefaults(); }
  ~StateTest() override { CommonValues::resetToDefaults(); }

  /// A new party of `seats` (seat numbers) in `mode` 1 (single) or 2 (team); `teams[k]` is the
  /// team of seats[k] in team mode. Every seat is in play and the game state is PLAY.
  static void seatParty(int mode, const std::vector<int>& seats, const std::vector<int>& teams = {}) {
    gametest::seatParty(mode, seats, teams);
    startMinigame();
  }

  /// What a minigame's set-up does: every member in play, team counts refilled, PLAY.
  static void startMinigame() {
    for (auto& t : CommonValues::TeamParameterArray) t.active_member = 0;
    for (auto& p : CommonValues::PlayerParameterArray) {
      p.state = 0;
      p.death_ranking = 0;
      if (p.mode == 1 || p.mode == 3) {
        p.state = 1;
        if (auto* t = CommonValues::teamRecord(p.team)) ++t->active_member;
      }
    }
    CommonValues::iNumberOfDeaths = 0;
    CommonValues::setGameState(State::PLAY);
  }

  static std::vector<int> scoresOf(const std::vector<int>& seats) {
    std::vector<int> out;
    for (int s : seats) out.push_back(CommonValues::player(s)->score);
    return out;
  }
};

}  // namespace statetest
