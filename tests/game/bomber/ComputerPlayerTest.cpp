// The computer's bombers on the bare stage with real physics: seat 1 is the computer's,
// seat 2 a human's who stays put in the far corner.

#include "game/arenas/bomber/ComputerPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/state/SeatCommands.h"
#include "tests/game/bomber/BomberFixture.h"

namespace {

using namespace bombertest;
using Cell = std::pair<int, int>;

class ComputerPlayerTest : public BomberTest {
 protected:
  /// Seats 1 and 2 on a stage without random blocks; seat 1 played by the computer at
  /// `skill`, standing on `at`; `blocks` placed; then PLAY.
  void start(int skill, Cell at, const std::vector<Cell>& blocks = {}) {
    party({1, 2});
    CommonValues::sControllerInputArray[0] = game::state::computerRow(1);
    loadScene("5_Minigame2", [](engine::Runtime& r) {
      buildArena(r);
      r.createObject("ComputerPlayers").add<game::bomber::ComputerPlayer>();
    });
    manager().blockRate = 0.0f;
    computer().iSkillArray[0] = skill;
    frames(2);
    for (auto [x, z] : blocks) placeBlock(x, z);
    putOn(1, static_cast<float>(at.first), static_cast<float>(at.second));
    putOn(2, 9, 7);
    CommonValues::setGameState(State::PLAY);
  }
  game::bomber::ComputerPlayer& computer() {
    return *rt().find("ComputerPlayers")->get<game::bomber::ComputerPlayer>();
  }
  bool bombOfSeat1() { return !rt().findAllWithTag("Player1Bomb").empty(); }
};

TEST_F(ComputerPlayerTest, EverySkillLeavesTheBlastLineOfARivalsBomb) {
  for (int skill = 0; skill <= 2; ++skill) {
    SCOPED_TRACE(skill);
    start(skill, {3, 1});
    // Seat 2's long bomb in the corner covers row 1 up to x = 5; then seat 2 walks off.
    bombAt(2, 1, 1, 4);
    putOn(2, 9, 7);
    advance(3.7);  // the fuse and the flames
    EXPECT_EQ(CommonValues::player(1)->state, 1);
  }
}

TEST_F(ComputerPlayerTest, DropsABombBesideABlockOnlyWithAWayOut) {
  struct Case {
    const char* what;
    std::vector<Cell> blocks;  ///< around seat 1 on (1, 1)
    bool bombs;
  };
  const Case cases[] = {
      {"a block beside it, the column open", {{2, 1}}, true},  // (here, or beside the rival)
      {"shut in by two blocks", {{2, 1}, {1, 2}}, false},
      {"a pocket of two cells", {{2, 1}, {1, 3}}, false},
  };
  for (const Case& c : cases) {
    for (int skill : {0, 2}) {
      SCOPED_TRACE(testing::Message() << c.what << ", skill " << skill);
      start(skill, {1, 1}, c.blocks);
      bool dropped = false;
      for (int f = 0; f < 6 * 60 && !dropped; ++f) {
        frames(1);
        dropped = bombOfSeat1();
      }
      EXPECT_EQ(dropped, c.bombs);
      advance(4.0);
      EXPECT_EQ(CommonValues::player(1)->state, 1);
    }
  }
}

TEST_F(ComputerPlayerTest, TakesAPickUpWithinReach) {
  for (int skill = 0; skill <= 2; ++skill) {
    SCOPED_TRACE(skill);
    start(skill, {1, 1});
    const auto item = itemTemplate("ItemFire");
    rt().spawn(*item, {3.0f, 0.0f, 1.0f}, engine::identityRotation());
    advance(2.0);  // two cells away: 0.7 s of walking
    EXPECT_EQ(controller(1).fireMagnitude, 2);
  }
}

}  // namespace
