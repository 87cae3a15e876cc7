// The minigame manager frame: play timer and time-up, end of a minigame, the next scene,
// and the exit bar, on a fixture minigame whose player manager spawns nothing.

#include <gtest/gtest.h>

#include "game/frame/GameManager.h"
#include "game/frame/GameManager2.h"
#include "game/frame/GameManager3.h"
#include "game/frame/GameManager4.h"
#include "tests/game/frame/FrameFixture.h"

namespace frametest {
namespace {

using engine::InputControl;
using game::frame::MinigameManager;

engine::Ref<MinigameManager> gManager;

MinigameManager& addManager(engine::SceneObject& obj, int k) {
  switch (k) {
    case 1: return obj.add<game::frame::GameManager>();
    case 2: return obj.add<game::frame::GameManager2>();
    case 3: return obj.add<game::frame::GameManager3>();
    default: return obj.add<game::frame::GameManager4>();
  }
}

class GameManagerTest : public FrameTest {
 protected:
  /// Minigame k with its manager; `timeLimit` set on the component when given.
  void loadManager(int k, float timeLimit = -1.0f) {
    loadMinigame(k, [k, timeLimit](engine::Runtime& r) {
      auto& m = addManager(r.createObject("GameManager"), k);
      if (timeLimit > 0) m.timeLimit = timeLimit;
      gManager = engine::Ref<MinigameManager>(&m);
    });
  }
  MinigameManager& manager() { return *gManager; }
  /// What the countdown does at its end.
  void startPlay() {
    CommonValues::setGameState(State::START);
    frames(2);
  }
};

TEST_F(GameManagerTest, CreationClearsTheMinigameBookkeepingAndStopsTheMenuMusic) {
  seatParty(1, {1, 2, 3});
  CommonValues::player(2)->death_ranking = 2;
  CommonValues::iNumberOfDeaths = 2;
  CommonValues::setGameState(State::GAMEOVER);
  CommonValues::iDifficultyLevel = 1;
  CommonValues::setNumberOfBalls(4);
  loadManager(1);
  EXPECT_EQ(CommonValues::getGameState(), State::INIT);
  EXPECT_EQ(CommonValues::player(2)->death_ranking, 0);
  EXPECT_EQ(CommonValues::iNumberOfDeaths, 0);
  EXPECT_EQ(CommonValues::NumberOfBalls(), 0);
  EXPECT_EQ(CommonValues::MaxNumberOfItems(), 2);
  EXPECT_EQ(CommonValues::MaxNumberOfBalls(), 1);
  EXPECT_FALSE(playing(kGameMenuMusic));
  EXPECT_FALSE(playing(kGameMenuMusic2));
  // Nothing runs before the countdown's START.
  advance(5.0);
  EXPECT_EQ(CommonValues::getGameState(), State::INIT);
  EXPECT_FLOAT_EQ(game::frame::GameManager::time, 200.0f);
}

TEST_F(GameManagerTest, BallArenaLimitsFollowTheDifficulty) {
  struct Case {
    int difficulty, items, balls;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{1, 2, 1}, Case{2, 3, 3}, Case{7, 3, 3}}) {
    SCOPED_TRACE(c.difficulty);
    fresh();
    CommonValues::iDifficultyLevel = c.difficulty;
    loadManager(1);
    EXPECT_EQ(CommonValues::MaxNumberOfItems(), c.items);
    EXPECT_EQ(CommonValues::MaxNumberOfBalls(), c.balls);
  }
}

TEST_F(GameManagerTest, BomberManagerRecountsTheParty) {
  seatParty(1, {1, 2, 5});
  CommonValues::setNumberOfPlayers(0);
  loadManager(2);
  EXPECT_EQ(CommonValues::NumberOfPlayers(), 3);
}

// Each manager: its music at PLAY, its own play time, the time-up with its even award,
// and the score overview 4 s later.
TEST_F(GameManagerTest, TimeUpEndsEveryMinigameWithOnePointForEveryMember) {
  struct Case {
    int k;
    float sceneLimit;  // set on the component; only minigames 1 and 3 take it
    float expectLimit;
    int gameLevel;
    int music;
  };
  const Case cases[] = {{1, -1.0f, 200.0f, 0, kGameMusic1}, {1, 30.0f, 30.0f, 0, kGameMusic1},
                        {2, 30.0f, 200.0f, 0, kGameMusic2}, {2, -1.0f, 200.0f, 3, kGameMusic2Christmas},
                        {3, 45.0f, 45.0f, 0, kGameMusic3},  {4, 30.0f, 200.0f, 0, kGameMusic4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("minigame " + std::to_string(c.k) + " limit " + std::to_string(c.sceneLimit));
    fresh();
    seatParty(1, {1, 2, 3, 4});
    CommonValues::player(3)->score = 7;
    CommonValues::setGameLevel(c.gameLevel);
    loadManager(c.k, c.sceneLimit);
    startPlay();
    ASSERT_EQ(CommonValues::getGameState(), State::PLAY);
    EXPECT_TRUE(playing(c.music));
    EXPECT_NEAR(manager().remainingTime(), c.expectLimit, 0.05f);

    // Two seats out: 0 and 1 points, both taken back at time-up.
    FixturePlayerManager::eliminate(2);
    FixturePlayerManager::eliminate(4);
    EXPECT_EQ(score(4), 1);

    advance(c.expectLimit - 0.1);
    EXPECT_EQ(CommonValues::getGameState(), State::PLAY);
    EXPECT_GT(manager().remainingTime(), 0.0f);
    advance(0.2);
    EXPECT_EQ(CommonValues::getGameState(), State::TIMEUP);
    EXPECT_EQ(manager().remainingTime(), 0.0f);  // clamped, not below
    EXPECT_EQ(CommonValues::iNumberOfDeaths, 0);
    for (int s : {1, 2, 4}) EXPECT_EQ(score(s), 1) << "seat " << s;
    EXPECT_EQ(score(3), 8);
    EXPECT_EQ(rt().runningRoutineCount(), 1);

    advance(3.8);
    EXPECT_EQ(rt().sceneName(), CommonValues::sSceneArray[static_cast<size_t>(5 + c.k)]);
    advance(0.2);
    EXPECT_EQ(rt().sceneName(), "6_ScoreOverview");
    EXPECT_FALSE(playing(c.music));
    EXPECT_EQ(CommonValues::iNumberOfRounds, 1);
    EXPECT_EQ(CommonValues::sCanvasSuddenDeathText, "OK");
    EXPECT_EQ(CommonValues::iCanvasSuddenDeathTextSize, 200);
    EXPECT_EQ(CommonValues::player(3)->score_ranking, 1);
  }
}

TEST_F(GameManagerTest, GameOverStartsTheEndRoutineOnce) {
  seatParty(1, {1, 2, 3, 4});
  loadManager(3);
  startPlay();
  // Eliminations C, A, D leave B.
  for (int s : {3, 1, 4}) FixturePlayerManager::eliminate(s);
  frames(2);
  EXPECT_EQ(CommonValues::getGameState(), State::GAMEOVER);
  EXPECT_TRUE(manager().isCoroutineStarted);
  EXPECT_EQ(score(2), 3);
  advance(3.0);
  EXPECT_EQ(rt().runningRoutineCount(), 1);
  // Further eliminations or state changes after the end do not start it again.
  CommonValues::setGameState(State::DRAWN);
  advance(0.5);
  EXPECT_EQ(rt().runningRoutineCount(), 1);
  advance(0.6);
  EXPECT_EQ(rt().sceneName(), "6_ScoreOverview");
  EXPECT_EQ(CommonValues::iNumberOfRounds, 1);
}

TEST_F(GameManagerTest, TheLastRoundDecidesBetweenKnockOutMatchAndVictoryStage) {
  struct Case {
    const char* what;
    std::vector<int> before;  // scores of seats 1 … 4 before the minigame
    int roundsPlayed;
    const char* scene;
    const char* text;
    std::vector<int> knockOut;  // seats given mode 3
  };
  // Eliminations 4, 3, 2 give 0, 1, 2 points; seat 1 survives with 3.
  const Case cases[] = {
      {"rounds remain", {7, 6, 7, 3}, 5, "6_ScoreOverview", "OK", {}},
      {"tie for second place", {7, 6, 7, 3}, 9, "5_Minigame4", "K.O. MATCH", {2, 3}},
      {"tie for first place", {7, 8, 0, 0}, 9, "5_Minigame4", "K.O. MATCH", {1, 2}},
      {"no shared place among 1 to 3", {7, 5, 5, 0}, 9, "7_VictoryStage", "OK", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    seatParty(1, {1, 2, 3, 4});
    CommonValues::iMaxNumberOfRounds = 10;
    CommonValues::iNumberOfRounds = c.roundsPlayed;
    CommonValues::sCanvasSuddenDeathText = "something else";
    for (int s = 1; s <= 4; ++s) CommonValues::player(s)->score = c.before[static_cast<size_t>(s - 1)];
    loadManager(4);
    startPlay();
    for (int s : {4, 3, 2}) FixturePlayerManager::eliminate(s);
    advance(4.1);
    EXPECT_EQ(rt().sceneName(), c.scene);
    EXPECT_EQ(CommonValues::sCanvasSuddenDeathText, c.text);
    EXPECT_EQ(CommonValues::iNumberOfRounds, c.roundsPlayed + 1);
    for (int s = 1; s <= 4; ++s) {
      const bool ko = std::find(c.knockOut.begin(), c.knockOut.end(), s) != c.knockOut.end();
      EXPECT_EQ(CommonValues::player(s)->mode, ko ? 3 : 1) << "seat " << s;
    }
    if (!c.knockOut.empty()) {
      // The K.O. match: a fresh run of the same minigame with only the tied seats in play.
      EXPECT_EQ(CommonValues::getGameState(), State::INIT);
      frames(1);
      for (int s = 1; s <= 4; ++s) EXPECT_EQ(CommonValues::player(s)->state, CommonValues::player(s)->mode == 3 ? 1 : 0);
    }
  }
}

TEST_F(GameManagerTest, KnockOutMatchesFollowEachOtherUntilDecided) {
  seatParty(1, {1, 2, 3});
  CommonValues::iMaxNumberOfRounds = 10;
  CommonValues::iNumberOfRounds = 10;
  for (int s : {1, 2}) CommonValues::player(s)->mode = 3;
  CommonValues::player(1)->score = 9;
  CommonValues::player(2)->score = 9;
  loadManager(1);
  startPlay();
  FixturePlayerManager::eliminate(2);  // 0 points; seat 1 wins with 1
  advance(4.1);
  EXPECT_EQ(rt().sceneName(), "7_VictoryStage");
  EXPECT_EQ(CommonValues::iNumberOfRounds, 11);  // K.O. matches count as rounds too
}

TEST_F(GameManagerTest, ExitBarHeldThreeSecondsLeavesForTheMainMenu) {
  seatParty(1, {1, 2, 3});
  CommonValues::iEventSystemPlayer = 2;
  CommonValues::iNumberOfRounds = 3;
  loadManager(1);
  startPlay();
  FixturePlayerManager::eliminate(1);

  // Another controller's buttons do nothing: the menus are driven by controller 2.
  pads().press(1, InputControl::Button0);
  pads().press(1, InputControl::Button1);
  advance(3.5);
  EXPECT_EQ(rt().sceneName(), "5_Minigame1");
  EXPECT_EQ(exitBarFill(), 0.0f);

  pads().press(2, InputControl::Button0);
  pads().press(2, InputControl::Button1);
  advance(2.5);
  EXPECT_NEAR(manager().timeExit, 0.5f, 0.05f);
  EXPECT_NEAR(exitBarFill(), 2.5f / 3.0f, 0.02f);
  // One frame without either button empties the bar and restarts the hold.
  for (InputControl b : {InputControl::Button1, InputControl::Button0}) {
    pads().release(2, b);
    frames(1);
    EXPECT_FLOAT_EQ(manager().timeExit, 3.0f);
    EXPECT_EQ(exitBarFill(), 0.0f);
    pads().press(2, b);
    advance(2.5);
  }
  // The bar never overfills.
  EXPECT_LE(exitBarFill(), 1.0f);
  EXPECT_EQ(rt().sceneName(), "5_Minigame1");
  advance(0.6);
  EXPECT_EQ(rt().sceneName(), "0_MainMenu");
  EXPECT_FALSE(playing(kGameMusic1));
  // The party stays as it was: no round counted, no ranks, the state untouched.
  EXPECT_EQ(CommonValues::iNumberOfRounds, 3);
  EXPECT_EQ(CommonValues::getGameState(), State::PLAY);
  EXPECT_EQ(score(1), 0);
  EXPECT_EQ(CommonValues::player(2)->score_ranking, 0);
}

TEST_F(GameManagerTest, LeavingDuringTheEndRoutineCancelsIt) {
  seatParty(1, {1, 2});
  loadManager(2);
  startPlay();
  FixturePlayerManager::eliminate(1);
  frames(1);
  ASSERT_EQ(CommonValues::getGameState(), State::GAMEOVER);
  pads().press(1, InputControl::Button0);
  pads().press(1, InputControl::Button1);
  advance(3.1);
  EXPECT_EQ(rt().sceneName(), "0_MainMenu");
  advance(2.0);
  EXPECT_EQ(rt().sceneName(), "0_MainMenu");
  EXPECT_EQ(CommonValues::iNumberOfRounds, 0);
  EXPECT_EQ(score(2), 1);  // points of the elimination stay
}

}  // namespace
}  // namespace frametest
