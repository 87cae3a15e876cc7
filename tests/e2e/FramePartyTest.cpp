// --party, --difficulty and --rounds: the shared game state the set-up menus would leave,
// and clear errors naming the bad value.

#include <gtest/gtest.h>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "game/state/CommonValues.h"

namespace {

using game::state::CommonValues;

// No scene is loaded: the tests call applyParty directly and read the result from static
// CommonValues, which is why both ends reset it.
class FramePartyTest : public ::testing::Test {
 protected:
  FramePartyTest() { CommonValues::resetToDefaults(); }
  ~FramePartyTest() override { CommonValues::resetToDefaults(); }
  // An omitted argument stands for an option that was not given. The error is cleared first, so a
  // message can only come from this call.
  bool apply(const std::string& party, std::optional<int> difficulty = {}, std::optional<int> rounds = {}) {
    error.clear();
    return content::applyParty({party, difficulty, rounds}, rt, error);
  }
  engine::Runtime rt;
  std::string error;
};

TEST_F(FramePartyTest, SingleModeSeatsTheGivenSeats) {
  // Leftovers of an earlier party are cleared as a new game does.
  CommonValues::player(5)->mode = 1;
  // Seat 5 is outside the new party, so the loop below catches a leftover score of 9 or mode of 1.
  CommonValues::player(5)->score = 9;
  CommonValues::iNumberOfRounds = 4;
  ASSERT_TRUE(apply("single:1,2,3,4", 2)) << error;
  EXPECT_EQ(CommonValues::GameMode(), 1);
  EXPECT_EQ(CommonValues::iDifficultyLevel, 2);
  // No rounds were given, so this is the default.
  EXPECT_EQ(CommonValues::iMaxNumberOfRounds, 20);
  EXPECT_EQ(CommonValues::iNumberOfRounds, 0);
  EXPECT_EQ(CommonValues::NumberOfPlayers(), 4);
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(s);
    const auto& p = *CommonValues::player(s);
    EXPECT_EQ(p.index, s);
    EXPECT_EQ(p.mode, s <= 4 ? 1 : 0);
    EXPECT_EQ(p.team, 0);
    EXPECT_EQ(p.score, 0);
  }
}

TEST_F(FramePartyTest, TeamModeGivesEachSeatItsTeam) {
  // Seats 1 and 2 share team 1, seat 3 is in team 2 and seat 6 in team 4. That makes three teams,
  // although the highest number is 4: team 3 stays empty and is not counted.
  ASSERT_TRUE(apply("team:1=1,2=1,3=2,6=4", std::nullopt, 30)) << error;
  EXPECT_EQ(CommonValues::GameMode(), 2);
  EXPECT_EQ(CommonValues::iMaxNumberOfRounds, 30);
  EXPECT_EQ(CommonValues::iDifficultyLevel, 0);
  EXPECT_EQ(CommonValues::NumberOfPlayers(), 4);
  EXPECT_EQ(CommonValues::NumberOfTeams(), 3);
  // Indexed by seat minus one; 0 marks a seat outside the party, which must also have mode 0.
  const int teams[8] = {1, 1, 2, 0, 0, 4, 0, 0};
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(CommonValues::player(s)->team, teams[s - 1]);
    EXPECT_EQ(CommonValues::player(s)->mode, teams[s - 1] ? 1 : 0);
  }
  EXPECT_EQ(CommonValues::teamRecord(1)->member, 2);
  EXPECT_EQ(CommonValues::teamRecord(3)->member, 0);
}

TEST_F(FramePartyTest, NoPartyChangesNothing) {
  // An empty party without other options is a success, not an error.
  EXPECT_TRUE(apply(""));
  EXPECT_EQ(CommonValues::GameMode(), 0);
}

TEST_F(FramePartyTest, BadValuesAreNamedInTheError) {
  struct Case {
    std::string party;
    std::optional<int> difficulty, rounds;
    const char* named;  // the part of the message that names the bad value
  };
  // The rows cover the form of the text first, then the limits. An empty entry, as in "1,,2", is
  // an error rather than skipped. In the last two rows the missing party is what fails.
  const Case cases[] = {
      {"duo:1,2", {}, {}, "\"duo:1,2\""},
      {"single:", {}, {}, "no seats"},
      {"single:1,9", {}, {}, "seat \"9\""},
      {"single:1,x", {}, {}, "seat \"x\""},
      {"single:1,,2", {}, {}, "seat \"\""},
      {"single:1,1", {}, {}, "seat 1 is given twice"},
      {"single:3", {}, {}, "at least two seats"},
      {"team:1=1,2", {}, {}, "\"2\" is not SEAT=TEAM"},
      {"team:1=1,2=5", {}, {}, "team \"5\""},
      {"team:1=1,2=1", {}, {}, "at least two teams"},
      {"single:1,2", 3, {}, "--difficulty 3"},
      {"single:1,2", -1, {}, "--difficulty -1"},
      {"single:1,2", {}, 15, "--rounds 15"},
      {"", 1, {}, "--difficulty needs --party"},
      {"", {}, 10, "--rounds needs --party"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.party);
    // The state is static and outlives a row, so without this a value written by one row could
    // fail the next.
    CommonValues::resetToDefaults();
    EXPECT_FALSE(apply(c.party, c.difficulty, c.rounds));
    // Only the part naming the bad value is searched for, so the wording around it may change.
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    // Mode 0 is the reset value, so a refused party must fail before the mode is set.
    EXPECT_EQ(CommonValues::GameMode(), 0);  // nothing half-written
  }
}

}  // namespace
