// Eliminations, end of a minigame, draws, time-up and team points.

#include <gtest/gtest.h>

#include "tests/game/state/StateFixture.h"

namespace statetest {
namespace {

class RoundRulesTest : public StateTest {};

TEST_F(RoundRulesTest, EliminationOrderScoresAndEndsTheMinigame) {
  struct Case {
    const char* name;
    int mode;
    std::vector<int> seats;
    std::vector<int> teams;
    /// Seats eliminated together in one physics step; the end check runs after each step.
    std::vector<std::vector<int>> steps;
    std::vector<int> scores;          // per seat of `seats`
    std::vector<int> lastGamePlaces;  // ranking_last_game per seat
    State end;
  };
  const Case cases[] = {
      // Seats A..D = 1..4: out in the order C, A, D; B is left.
      {"single C,A,D", 1, {1, 2, 3, 4}, {}, {{3}, {1}, {4}}, {1, 3, 0, 2}, {3, 1, 4, 2}, State::GAMEOVER},
      // The last two seats go within one step: nobody left, one point each.
      {"single draw in one step", 1, {1, 2, 3}, {}, {{2}, {1, 3}}, {1, 1, 1}, {1, 1, 1}, State::DRAWN},
      {"single everyone at once", 1, {2, 5}, {}, {{5, 2}}, {1, 1}, {1, 1}, State::DRAWN},
      // A1 = 1, A2 = 2 (team 1), B1 = 3, B2 = 4 (team 2): B1, A1, B2 out; A2 is left.
      {"team B1,A1,B2", 2, {1, 2, 3, 4}, {1, 1, 2, 2}, {{3}, {1}, {4}}, {1, 3, 0, 2}, {3, 1, 4, 2}, State::GAMEOVER},
      // Both survivors of a team get the survivor award.
      {"team two survivors", 2, {1, 2, 3, 4}, {1, 1, 2, 2}, {{3}, {4}}, {2, 2, 0, 1}, {2, 2, 4, 3}, State::GAMEOVER},
      {"team draw in one step", 2, {1, 2, 3, 4}, {1, 1, 2, 2}, {{1}, {2, 3, 4}}, {1, 1, 1, 1}, {1, 1, 1, 1}, State::DRAWN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seatParty(c.mode, c.seats, c.teams);
    for (size_t k = 0; k < c.steps.size(); ++k) {
      ASSERT_EQ(CommonValues::getGameState(), State::PLAY) << "ended early, before step " << k;
      for (int seat : c.steps[k]) CommonMethods::recordPlayerDeath(seat);
      CommonMethods::checkGameIsOver();
    }
    EXPECT_EQ(CommonValues::getGameState(), c.end);
    EXPECT_EQ(scoresOf(c.seats), c.scores);
    std::vector<int> places;
    for (int s : c.seats) places.push_back(CommonValues::player(s)->ranking_last_game);
    EXPECT_EQ(places, c.lastGamePlaces);
    EXPECT_EQ(CommonValues::iNumberOfDeaths, 0);
  }
}

TEST_F(RoundRulesTest, ASeatIsRecordedOnceAndBadSeatsAreIgnored) {
  seatParty(2, {1, 2, 3}, {1, 1, 2});
  CommonMethods::recordPlayerDeath(2);
  CommonMethods::recordPlayerDeath(2);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
  EXPECT_EQ(CommonValues::TeamParameterArray[0].active_member, 1);
  engine::log::Capture log;
  CommonMethods::recordPlayerDeath(0);
  CommonMethods::recordPlayerDeath(9);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 1);
  EXPECT_EQ(log.count(engine::log::Level::Warning), 2);
}

TEST_F(RoundRulesTest, TimeUpGivesEveryMemberExactlyOnePoint) {
  seatParty(1, {1, 2, 3, 4});
  for (int s = 1; s <= 4; ++s) CommonValues::player(s)->score = 10 * s;  // earlier rounds
  CommonMethods::recordPlayerDeath(4);  // 0 points
  CommonMethods::recordPlayerDeath(2);  // 1 point
  CommonMethods::checkGameIsOver();
  ASSERT_EQ(CommonValues::getGameState(), State::PLAY);
  // What the minigame manager does when its play timer runs out.
  CommonValues::setGameState(State::TIMEUP);
  CommonMethods::awardDraw();
  CommonValues::iNumberOfDeaths = 0;
  EXPECT_EQ(scoresOf({1, 2, 3, 4}), (std::vector<int>{11, 21, 31, 41}));
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(CommonValues::player(s)->death_ranking, 1);
    EXPECT_EQ(CommonValues::player(s)->ranking_last_game, 1);
  }
  // Seats not in the party are left alone.
  EXPECT_EQ(CommonValues::player(5)->score, 0);
  EXPECT_EQ(CommonValues::player(5)->death_ranking, 0);
}

TEST_F(RoundRulesTest, CheckGameIsOverIsInertOutsidePlay) {
  struct Case {
    int mode;
    State state;
  };
  const State notPlay[] = {State::INIT, State::START, State::SET, State::TIMEUP, State::DRAWN, State::GAMEOVER};
  std::vector<Case> cases;
  for (State s : notPlay)
    for (int mode : {1, 2}) cases.push_back({mode, s});
  cases.push_back({0, State::PLAY});  // no mode chosen
  cases.push_back({3, State::PLAY});
  for (const Case& c : cases) {
    for (int left : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " state " << CommonValues::stateName(c.state)
                                        << " left " << left);
      seatParty(c.mode == 2 ? 2 : 1, {1, 2, 3}, {1, 2, 3});
      CommonValues::setGameMode(c.mode);
      CommonMethods::recordPlayerDeath(1);
      CommonMethods::recordPlayerDeath(2);
      if (left == 0) CommonMethods::recordPlayerDeath(3);
      CommonValues::setGameState(c.state);
      const auto before = scoresOf({1, 2, 3});
      const int deaths = CommonValues::iNumberOfDeaths;
      CommonMethods::checkGameIsOver();
      EXPECT_EQ(CommonValues::getGameState(), c.state);
      EXPECT_EQ(scoresOf({1, 2, 3}), before);
      EXPECT_EQ(CommonValues::iNumberOfDeaths, deaths);
    }
  }
}

TEST_F(RoundRulesTest, TeamPointsOfTheLastMinigame) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> steps;  // over A1 = 1, A2 = 2 (team 1), B1 = 3, B2 = 4 (team 2)
    bool timeUp;
    int pointsA, pointsB;
    int rankA, rankB;
  };
  const Case cases[] = {
      // ⌊(1 + 3) ÷ 2⌋ = 2 and ⌊(0 + 2) ÷ 2⌋ = 1.
      {"B1,A1,B2", {{3}, {1}, {4}}, false, 2, 1, 1, 2},
      // Two survivors: ⌊(2 + 2 + 2 × (2 − 1)) ÷ 2⌋ = 3; team B ⌊(0 + 1) ÷ 2⌋ = 0.
      {"both of A survive", {{3}, {4}}, false, 3, 0, 1, 2},
      // Time-up: every death_ranking is 1; one point per surviving member, at least 1.
      {"time-up, nobody out", {}, true, 2, 2, 2, 2},
      {"time-up, B1 out", {{3}}, true, 2, 1, 1, 2},
      {"draw", {{1, 2, 3, 4}}, false, 1, 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seatParty(2, {1, 2, 3, 4}, {1, 1, 2, 2});
    for (const auto& step : c.steps) {
      for (int seat : step) CommonMethods::recordPlayerDeath(seat);
      CommonMethods::checkGameIsOver();
    }
    if (c.timeUp) {
      CommonValues::setGameState(State::TIMEUP);
      CommonMethods::awardDraw();
    }
    CommonMethods::setPlayerRanking();
    CommonMethods::setTeamRanking();
    for (int seat : {1, 2}) {
      EXPECT_EQ(CommonValues::player(seat)->team_score_last_game, c.pointsA);
      EXPECT_EQ(CommonValues::player(seat)->team_score, c.pointsA);
      EXPECT_EQ(CommonValues::player(seat)->team_ranking, c.rankA);
      EXPECT_EQ(CommonValues::player(seat)->team_ranking_last_game, c.rankA);
    }
    for (int seat : {3, 4}) {
      EXPECT_EQ(CommonValues::player(seat)->team_score_last_game, c.pointsB);
      EXPECT_EQ(CommonValues::player(seat)->team_ranking, c.rankB);
    }
  }
}

TEST_F(RoundRulesTest, TeamScoresAddUpAndTheLastGameRankStandsApart) {
  seatParty(2, {1, 2, 3}, {1, 2, 3});
  CommonValues::player(1)->team_score = 5;  // team 1 ahead from earlier rounds
  // This minigame: team 3 wins, team 2 second, team 1 out first.
  for (int seat : {1, 2}) {
    CommonMethods::recordPlayerDeath(seat);
    CommonMethods::checkGameIsOver();
  }
  CommonMethods::setTeamRanking();
  EXPECT_EQ(CommonValues::player(1)->team_score, 5);
  EXPECT_EQ(CommonValues::player(2)->team_score, 1);
  EXPECT_EQ(CommonValues::player(3)->team_score, 2);
  EXPECT_EQ(CommonValues::player(1)->team_ranking, 1);
  EXPECT_EQ(CommonValues::player(3)->team_ranking, 2);
  EXPECT_EQ(CommonValues::player(2)->team_ranking, 3);
  EXPECT_EQ(CommonValues::player(1)->team_ranking_last_game, 3);
  EXPECT_EQ(CommonValues::player(3)->team_ranking_last_game, 1);
}

TEST_F(RoundRulesTest, Counting) {
  seatParty(2, {1, 2, 4, 7}, {1, 3, 3, 4});
  CommonValues::player(8)->team = 9;  // not a team: ignored
  CommonValues::player(6)->mode = 3;  // a K.O. seat is not counted as mode 1
  CommonMethods::countNumberOfPlayer();
  CommonMethods::countNumberOfTeams();
  EXPECT_EQ(CommonValues::NumberOfPlayers(), 4);
  EXPECT_EQ(CommonValues::NumberOfTeams(), 3);
  EXPECT_EQ(CommonValues::TeamParameterArray[2].member, 2);
  EXPECT_EQ(CommonValues::TeamParameterArray[2].active_member, 0);  // cleared by the recount
  CommonValues::TeamParameterArray[0].active_member = 1;
  CommonValues::TeamParameterArray[3].active_member = 2;
  CommonMethods::countNumberOfActiveTeams();
  EXPECT_EQ(CommonValues::NumberOfActiveTeams(), 2);
  CommonValues::player(3)->state = 1;  // any non-zero state is in play
  CommonMethods::countNumberOfActivePlayer();
  EXPECT_EQ(CommonValues::NumberOfActivePlayers(), 5);
}

}  // namespace
}  // namespace statetest
