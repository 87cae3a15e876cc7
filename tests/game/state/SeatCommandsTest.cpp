// Which seats the computer plays: members of the party without a controller (every
// member in autoplay); their rows point at their command names, other rows stay.

#include <gtest/gtest.h>

#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"

namespace {

using game::state::CommonValues;
using game::state::controllerRow;

class SeatCommandsTest : public ::testing::Test {
 protected:
  SeatCommandsTest() { CommonValues::resetToDefaults(); }
  ~SeatCommandsTest() override {
    game::state::setAutoplay(false);
    CommonValues::resetToDefaults();
  }
  static void seat(int s, int mode, int controller) {
    CommonValues::player(s)->mode = mode;
    CommonValues::sControllerInputArray[static_cast<size_t>(s - 1)] = controllerRow(controller);
  }
};

TEST_F(SeatCommandsTest, MembersWithoutAControllerAreTheComputers) {
  struct Case {
    int seat, mode, controller;
    bool computer;
  };
  const Case cases[] = {
      {1, 1, 1, false},  // a member with its controller
      {2, 1, 9, true},   // a member with none
      {3, 3, 9, true},   // in the next K.O. match, with none
      {4, 0, 9, false},  // no controller, but not in the party: its row stays
      {5, 1, 7, false},  // another controller's row is still a human's
  };
  for (const auto& c : cases) seat(c.seat, c.mode, c.controller);
  game::state::claimComputerSeats();
  for (const auto& c : cases) {
    const auto& row = CommonValues::sControllerInputArray[static_cast<size_t>(c.seat - 1)];
    EXPECT_EQ(game::state::playedByComputer(c.seat), c.computer) << "seat " << c.seat;
    EXPECT_EQ(row, c.computer ? game::state::computerRow(c.seat) : controllerRow(c.controller)) << "seat " << c.seat;
    EXPECT_EQ(game::state::computerSeat(c.seat), c.computer) << "seat " << c.seat;
  }
  EXPECT_EQ(CommonValues::seatButton(2), "C2_Button0");
  game::state::claimComputerSeats();  // twice changes nothing
  EXPECT_EQ(CommonValues::sControllerInputArray[1], game::state::computerRow(2));

  // A controller assignment gives seat 2 a controller: a human's again.
  CommonValues::sControllerInputArray[1] = controllerRow(2);
  game::state::claimComputerSeats();
  EXPECT_FALSE(game::state::playedByComputer(2));
}

TEST_F(SeatCommandsTest, AutoplayTakesEveryMember) {
  seat(1, 1, 1);
  seat(2, 0, 2);
  game::state::setAutoplay(true);
  game::state::claimComputerSeats();
  EXPECT_TRUE(game::state::playedByComputer(1));
  EXPECT_FALSE(game::state::playedByComputer(2)) << "not a member";
}

TEST_F(SeatCommandsTest, SkillFollowsTheDifficulty) {
  const int expected[] = {0, 1, 2, 2};
  for (int d = 0; d < 4; ++d) {
    CommonValues::iDifficultyLevel = d;
    EXPECT_EQ(game::state::computerSkill(), expected[d]) << d;
  }
}

}  // namespace
