// Entries, result lines and the dressing of the victory figures, from the shared state.

#include <gtest/gtest.h>

#include "game/score/ScoreRules.h"
#include "tests/game/score/ScoreFixture.h"

namespace {

using namespace scoretest;
using game::score::ScoreEntryContent;
using Anim = ScoreEntryContent::Animation;

class ScoreRulesTest : public ScoreTest {};

TEST_F(ScoreRulesTest, SingleEntriesShowScoreRankAndTheirAnimation) {
  // 10, 10, 5: ranks 2, 2, 3 — nobody pulses, the last place shakes.
  singleParty({{1, 10}, {2, 10}, {4, 5}});
  struct Case {
    int seat;
    const char* score;
    const char* rank;
    Anim anim;
  };
  const Case cases[] = {{1, "SCORE: 10", "RANK: 2", Anim::None},
                        {2, "SCORE: 10", "RANK: 2", Anim::None},
                        {4, "SCORE: 5", "RANK: 3", Anim::Shaking}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seat);
    auto e = game::score::overviewEntry(c.seat);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->sScoreLine, c.score);
    EXPECT_EQ(e->sRankLine, c.rank);
    EXPECT_EQ(e->animation, c.anim);
    EXPECT_EQ(e->color, CommonValues::player(c.seat)->color);
    EXPECT_EQ(e->iFontSize, 0);
  }
  for (int seat : {3, 5, 6, 7, 8}) EXPECT_FALSE(game::score::overviewEntry(seat)) << seat;

  // A single winner pulses; German texts at size 27.
  CommonValues::player(1)->score = 11;
  CommonMethods::setPlayerRanking();
  CommonValues::bGermanLanguage = true;
  auto e = game::score::overviewEntry(1);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->sScoreLine, "PUNKTE: 11");
  EXPECT_EQ(e->sRankLine, "PLATZ: 1");
  EXPECT_EQ(e->animation, Anim::Pulsing);
  EXPECT_EQ(e->iFontSize, 27);
}

TEST_F(ScoreRulesTest, TeamEntriesTakeTheColourOfTheSeatNumberedLikeTheTeam) {
  teamParty({{1, 4, 1}, {2, 2, 3}, {5, 4, 1}, {6, 2, 3}});
  for (int seat : {2, 6}) {
    SCOPED_TRACE(seat);
    auto e = game::score::overviewEntry(seat);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->color, CommonValues::player(3)->color);
    EXPECT_EQ(e->sScoreLine, "SCORE: 2");
    EXPECT_EQ(e->sRankLine, "RANK: 2");
    EXPECT_EQ(e->animation, Anim::Shaking);  // last of two teams
  }
  auto winner = game::score::overviewEntry(5);
  ASSERT_TRUE(winner);
  EXPECT_EQ(winner->color, CommonValues::player(1)->color);
  EXPECT_EQ(winner->animation, Anim::Pulsing);
  EXPECT_FALSE(game::score::overviewEntry(3));  // seat 3 lends its colour but plays no part
}

TEST_F(ScoreRulesTest, VictoryLabelsCoverEveryMemberIncludingKnockOutSeats) {
  singleParty({{1, 10}, {2, 9}, {3, 9}});
  CommonValues::player(2)->mode = 3;
  CommonValues::player(3)->mode = 3;
  for (int seat : {1, 2, 3}) {
    auto e = game::score::victoryLabel(seat);
    ASSERT_TRUE(e) << seat;
    EXPECT_EQ(e->animation, Anim::None);
  }
  EXPECT_EQ(game::score::victoryLabel(2)->sRankLine, "RANK: 3");
  EXPECT_FALSE(game::score::victoryLabel(4));
  EXPECT_FALSE(game::score::overviewEntry(2));  // the overview lists mode 1 only
  CommonValues::setGameMode(0);
  EXPECT_FALSE(game::score::victoryLabel(1));
}

TEST_F(ScoreRulesTest, ResultLinesByHowTheMinigameEnded) {
  struct Case {
    const char* name;
    int mode;
    State state;
    bool german;
    std::vector<int> inPlay;
    bool clearHeadline;
    std::string winner;
    int fontSize;
    int colourSeat;  ///< 0: no colour
  };
  const Case cases[] = {
      {"time-up", 1, State::TIMEUP, false, {1, 2}, true, "DRAWN", 0, 0},
      {"drawn german", 1, State::DRAWN, true, {}, true, "UNENTSCHIEDEN", 80, 0},
      {"team drawn", 2, State::DRAWN, false, {}, true, "DRAWN", 0, 0},
      {"single winner", 1, State::GAMEOVER, false, {2}, false, "BLUE", 0, 2},
      // Seats 5 and 6 of team 3 survive: the line names seat 3's colour.
      {"team winner", 2, State::GAMEOVER, true, {5, 6}, false, "GREEN", 0, 3},
      {"still playing", 1, State::PLAY, false, {1, 2}, false, "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    if (c.mode == 1)
      singleParty({{1, 3}, {2, 4}});
    else
      teamParty({{1, 3, 1}, {2, 3, 1}, {5, 4, 3}, {6, 4, 3}});
    CommonValues::bGermanLanguage = c.german;
    endedWith(c.state, c.inPlay);
    auto r = game::score::resultLines();
    EXPECT_EQ(r.bClearHeadline, c.clearHeadline);
    EXPECT_EQ(r.bSetWinner, !c.winner.empty());
    EXPECT_EQ(r.sWinnerLine, c.winner);
    EXPECT_EQ(r.iWinnerFontSize, c.fontSize);
    EXPECT_EQ(r.bWinnerColor, c.colourSeat != 0);
    if (c.colourSeat) {
      EXPECT_EQ(r.winnerColor, CommonValues::player(c.colourSeat)->color);
    }
  }
}

TEST_F(ScoreRulesTest, VictoryFiguresFollowThePodiumAndTheSeatOrder) {
  using Plan = std::array<std::optional<int>, 8>;
  constexpr std::nullopt_t none = std::nullopt;
  struct Case {
    const char* name;
    int mode;
    std::vector<Member> members;
    Plan material;
    bool hideThird;
  };
  const Case cases[] = {
      // Two members: the podium's third place is hidden, nobody stands aside.
      {"single, two members", 1, {{3, 5}, {6, 8}}, {5, 2, none, none, none, none, none, none}, true},
      // Ranks 1, 2, 3, 4: the rank-4 member and the four non-members fill the figures aside.
      {"single, four ranked", 1, {{1, 10}, {2, 9}, {3, 8}, {4, 7}}, {0, 1, 2, 3, 4, 5, 6, 7}, false},
      // 10, 9, 8, 8 ranks 1, 2, 4, 4: place 3 stays empty, six seats look for five figures.
      {"single, third place empty", 1, {{1, 10}, {2, 9}, {3, 8}, {4, 8}}, {0, 1, none, 2, 3, 4, 5, 6}, false},
      // Two teams: every winner dresses figure 0 in the colour of seat 2 (team 2).
      {"team, two teams", 2, {{1, 3, 2}, {2, 1, 1}, {4, 3, 2}}, {1, 0, none, none, none, none, none, none}, true},
      // Three teams: the rest stands aside in the figures' own materials.
      {"team, three teams", 2, {{1, 5, 1}, {2, 4, 2}, {3, 3, 3}, {4, 3, 3}}, {0, 1, 2, 3, 4, 5, 6, none}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    if (c.mode == 1)
      singleParty(c.members);
    else
      teamParty(c.members);
    auto plan = game::score::planVictoryFigures();
    EXPECT_EQ(plan.material, c.material);
    EXPECT_EQ(plan.bHideThirdPlace, c.hideThird);
  }
}

}  // namespace
