// Seat ranks from the bottom, the ranking table and the K.O. decision.

#include <gtest/gtest.h>

#include "tests/game/state/StateFixture.h"

namespace statetest {
namespace {

class RankingTest : public StateTest {};

std::vector<int> seatsWithMode3() {
  std::vector<int> out;
  for (int s = 1; s <= 8; ++s)
    if (CommonValues::player(s)->mode == 3) out.push_back(s);
  return out;
}

TEST_F(RankingTest, SingleModeRanksAndKnockOutDecision) {
  struct Case {
    std::vector<int> scores;  // seats 1 … n
    std::vector<int> ranks;
    std::vector<int> knockOut;  // seats given mode 3
  };
  const Case cases[] = {
      {{10, 10, 5}, {2, 2, 3}, {1, 2}},         // a tie for first shows at place 2
      {{10, 9, 9, 8}, {1, 3, 3, 4}, {2, 3}},    // place 3 is looked at first
      {{10, 9, 8, 8}, {1, 2, 4, 4}, {}},        // the shared place is 4: no K.O. match
      {{7, 7, 7}, {3, 3, 3}, {1, 2, 3}},
      {{3, 8}, {2, 1}, {}},
      {{5, 5, 9, 1, 5}, {4, 4, 1, 5, 4}, {}},
      {{4, 6, 6, 2, 6}, {4, 3, 3, 5, 3}, {2, 3, 5}},
      {{6, 6, 4, 2}, {2, 2, 3, 4}, {1, 2}},
      // Four or more share the best score: no place 1 to 3 exists, yet the party needs a
      // winner, so the seats of that best place play it out.
      {{7, 7, 7, 7}, {4, 4, 4, 4}, {1, 2, 3, 4}},
      {{10, 10, 10, 10, 10, 10, 10, 10}, {8, 8, 8, 8, 8, 8, 8, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
      {{9, 9, 9, 9, 3}, {4, 4, 4, 4, 5}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.scores));
    std::vector<int> seats;
    for (size_t k = 0; k < c.scores.size(); ++k) seats.push_back(static_cast<int>(k) + 1);
    seatParty(1, seats);
    for (size_t k = 0; k < c.scores.size(); ++k) CommonValues::player(seats[k])->score = c.scores[k];
    CommonMethods::setPlayerRanking();
    std::vector<int> ranks;
    for (int s : seats) ranks.push_back(CommonValues::player(s)->score_ranking);
    EXPECT_EQ(ranks, c.ranks);
    EXPECT_EQ(CommonMethods::markKnockOutSeats(), !c.knockOut.empty());
    EXPECT_EQ(seatsWithMode3(), c.knockOut);
  }
}

TEST_F(RankingTest, NonMembersNeitherRankNorCount) {
  seatParty(1, {2, 4, 6});
  CommonValues::player(1)->score = 50;  // not in the party
  CommonValues::player(1)->score_ranking = 0;
  CommonValues::player(2)->score = 3;
  CommonValues::player(4)->score = 3;
  CommonValues::player(6)->score = 1;
  CommonMethods::setPlayerRanking();
  EXPECT_EQ(CommonValues::player(1)->score_ranking, 0);
  EXPECT_EQ(CommonValues::player(2)->score_ranking, 2);
  EXPECT_EQ(CommonValues::player(6)->score_ranking, 3);
  const auto table = CommonMethods::countRankings();
  ASSERT_EQ(table.size(), 3u);
  ASSERT_EQ(table[0].size(), 10u);
  EXPECT_EQ(table[0][8], 0);
  EXPECT_EQ(table[1], (std::vector<int>{2, 4, 0, 0, 0, 0, 0, 0, 2, 0}));
  EXPECT_EQ(table[2], (std::vector<int>{6, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
  // A K.O. seat keeps mode 3 and stays a member.
  ASSERT_TRUE(CommonMethods::markKnockOutSeats());
  CommonValues::player(2)->score = 4;
  CommonMethods::setPlayerRanking();
  EXPECT_EQ(CommonValues::player(2)->score_ranking, 1);
  EXPECT_EQ(CommonValues::player(2)->mode, 3);
}

TEST_F(RankingTest, TeamModeDecidesByDistinctTeams) {
  struct Case {
    const char* name;
    std::vector<int> teams;        // team of seats 1 … n
    std::vector<int> teamScores;   // team_score of teams 1 … 4
    std::vector<int> knockOut;
  };
  const Case cases[] = {
      // One team of two at the top: two seats at place 1 but one team: no K.O. match.
      {"one winning pair", {1, 1, 2, 2}, {5, 3, 0, 0}, {}},
      // Two teams tied for first: both at place 2, every seat of both teams plays.
      {"two teams tied", {1, 1, 2, 2, 3}, {5, 5, 2, 0}, {1, 2, 3, 4}},
      // Teams 2 and 3 tied behind team 1 share place 3.
      {"tie for second", {1, 2, 3, 3}, {9, 4, 4, 0}, {2, 3, 4}},
      {"all different", {1, 2, 3, 4}, {4, 3, 2, 1}, {}},
      // Four teams tied: all at place 4, no place 1 to 3; every seat plays it out.
      {"four teams tied", {1, 2, 3, 4, 1}, {6, 6, 6, 6}, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> seats;
    for (size_t k = 0; k < c.teams.size(); ++k) seats.push_back(static_cast<int>(k) + 1);
    seatParty(2, seats, c.teams);
    // Scores from an earlier minigame; setTeamRanking adds nothing new (every death_ranking 0).
    for (int s : seats) {
      auto& p = *CommonValues::player(s);
      p.team_score = c.teamScores[static_cast<size_t>(p.team - 1)];
      p.death_ranking = 0;
    }
    for (auto& t : CommonValues::TeamParameterArray) t.active_member = 0;
    CommonMethods::setTeamRanking();
    EXPECT_EQ(CommonMethods::markKnockOutSeats(), !c.knockOut.empty());
    EXPECT_EQ(seatsWithMode3(), c.knockOut);
  }
}

TEST_F(RankingTest, TeamTableCountsSeatsAndTeamsPerPlace) {
  seatParty(2, {1, 2, 3, 5}, {2, 2, 1, 3});
  for (int s : {1, 2}) CommonValues::player(s)->team_ranking = 1;
  CommonValues::player(3)->team_ranking = 3;
  CommonValues::player(5)->team_ranking = 3;
  const auto table = CommonMethods::countRankings();
  EXPECT_EQ(table[0], (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 2, 1}));
  EXPECT_EQ(table[1], (std::vector<int>(10, 0)));
  EXPECT_EQ(table[2], (std::vector<int>{3, 5, 0, 0, 0, 0, 0, 0, 2, 2}));
}

}  // namespace
}  // namespace statetest
