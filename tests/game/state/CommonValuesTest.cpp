// Program-start values, the reset for tests, and the state dump.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/game/state/StateFixture.h"

namespace statetest {
namespace {

class CommonValuesTest : public StateTest {};

TEST_F(CommonValuesTest, ProgramStartValues) {
  EXPECT_EQ(CommonValues::getGameState(), State::INIT);
  EXPECT_EQ(CommonValues::GameMode(), 0);
  EXPECT_EQ(CommonValues::iMaxNumberOfRounds, 20);
  EXPECT_EQ(CommonValues::iEventSystemPlayer, 1);
  EXPECT_EQ(CommonValues::MaxNumberOfPlayers(), 8);
  EXPECT_EQ(CommonValues::MaxNumberOfTeams(), 4);
  EXPECT_EQ(CommonValues::MaxNumberOfBalls(), 1);
  EXPECT_EQ(CommonValues::CreateItemTimer(), 10.0f);
  EXPECT_EQ(CommonValues::sCanvasSuddenDeathText, "OK");
  EXPECT_EQ(CommonValues::iCanvasSuddenDeathTextSize, 200);
  EXPECT_FALSE(CommonValues::bCreateAudioManagerOnce);
  EXPECT_TRUE(CommonValues::sLastScene.empty());
  // The viewpoint tables are indexed by seat minus one, so entry 4 is the 45 degree turn of seat
  // 5. The second table holds different angles for the same seats.
  EXPECT_EQ(CommonValues::fPlayerViewpointArray[4], 45.0f);
  EXPECT_EQ(CommonValues::fPlayerViewpointArray2[4], 0.0f);
  EXPECT_EQ(CommonValues::fPlayerViewpointArray2[6], 180.0f);
  // Written as an offset of 5 plus the minigame number 3, which gives slot 8.
  EXPECT_EQ(CommonValues::sSceneArray[5 + 3], "5_Minigame3");
  EXPECT_EQ(CommonValues::sSceneArray[11], "7_VictoryStage");
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(s);
    const std::string p = "P" + std::to_string(s) + "_";
    // The column order matters: Button1 comes before Button0, so seatButton reads the last column,
    // index 3, and not index 2.
    const std::array<std::string, 4> row{p + "Horizontal", p + "Vertical", p + "Button1", p + "Button0"};
    EXPECT_EQ(CommonValues::sControllerDefaultArray[static_cast<size_t>(s - 1)], row);
    EXPECT_EQ(CommonValues::sControllerInputArray[static_cast<size_t>(s - 1)], row);
    EXPECT_EQ(CommonValues::seatButton(s), p + "Button0");
  }
  // A seat given no controller reads the unbound set.
  CommonValues::sControllerInputArray[3] = game::state::controllerRow(9);
  // Array index 3 is seat 4. The columns 0 to 2 come back in row order, which shows that the
  // lookup reads the changeable input table and not the defaults.
  EXPECT_EQ(CommonValues::seatInput(4, 0), "P9_Horizontal");
  EXPECT_EQ(CommonValues::seatInput(4, 1), "P9_Vertical");
  EXPECT_EQ(CommonValues::seatInput(4, 2), "P9_Button1");
  EXPECT_EQ(CommonValues::seatButton(4), "P9_Button0");
  // Seats count from 1, so seat 0 has no row and falls back to the unbound button instead of
  // indexing before the array.
  EXPECT_EQ(CommonValues::seatButton(0), "P9_Button0");
}

TEST_F(CommonValuesTest, ResetRestoresEveryDefault) {
  // The reset is judged through the dump, so a field is covered here just as far as toJson writes
  // it.
  const nlohmann::json start = CommonValues::toJson();
  CommonValues::setGameState(State::DRAWN);
  CommonValues::setGameMode(2);
  CommonValues::bCreateAudioManagerOnce = true;
  CommonValues::PlayerParameterArray[2].score = 7;
  CommonValues::PlayerParameterArray[2].color_text = "Blue";
  CommonValues::TeamParameterArray[1].member = 3;
  CommonValues::bSceneInfoArray[6] = true;
  CommonValues::sControllerInputArray[0][0] = "P9_Horizontal";
  CommonValues::setCreateItemTimer(3.0f);
  // Guards the final comparison: if the dump missed all these changes, the equality after the
  // reset would prove nothing.
  ASSERT_NE(CommonValues::toJson(), start);
  CommonValues::resetToDefaults();
  EXPECT_EQ(CommonValues::toJson(), start);
}

TEST_F(CommonValuesTest, DumpNamesEveryFieldAndRecord) {
  CommonValues::setGameState(State::PLAY);
  auto& p = CommonValues::PlayerParameterArray[1];
  p.index = 2;
  p.score = 4;
  p.color_text = "Blue";
  // These components are exact in binary, so they survive the step from float to the JSON double
  // and can be compared for equality below.
  p.color = {0.25f, 0.5f, 1.0f, 1.0f};
  CommonValues::TeamParameterArray[3].active_member = 2;
  CommonValues::sLastScene = "6_ScoreOverview";
  const nlohmann::json j = CommonValues::toJson();
  EXPECT_EQ(j["GameState"], "PLAY");
  EXPECT_EQ(j["iGameMode"], 0);
  EXPECT_EQ(j["fCreateItemTimer"], 10.0);
  EXPECT_EQ(j["sLastScene"], "6_ScoreOverview");
  ASSERT_EQ(j["PlayerParameterArray"].size(), 8u);
  const auto& seat2 = j["PlayerParameterArray"][1];
  EXPECT_EQ(seat2["index"], 2);
  EXPECT_EQ(seat2["score"], 4);
  EXPECT_EQ(seat2["color_text"], "Blue");
  EXPECT_EQ(seat2["color"], nlohmann::json::array({0.25, 0.5, 1.0, 1.0}));
  // A seat that was given no position dumps null, so readers of the dump must expect null as well
  // as a value.
  EXPECT_TRUE(seat2["position"].is_null());
  for (const char* field : {"state", "score_ranking", "death_ranking", "ranking_last_game", "mode", "team",
                            "team_score", "team_ranking", "team_score_last_game", "team_ranking_last_game"})
    EXPECT_TRUE(seat2.contains(field)) << field;
  ASSERT_EQ(j["TeamParameterArray"].size(), 4u);
  EXPECT_EQ(j["TeamParameterArray"][3]["active_member"], 2);
  EXPECT_EQ(j["TeamParameterArray"][3]["member"], 0);
  // Row 7 is seat 8 and column 3 is its Button0, the same layout as in the tables themselves.
  EXPECT_EQ(j["sControllerInputArray"][7][3], "P8_Button0");
  EXPECT_EQ(j["bSceneInfoArray"].size(), 12u);
  // Adding or removing a top-level field in the dump changes this number, so both have to be
  // updated together.
  EXPECT_EQ(j.size(), 41u);  // every field of the shared state
  CommonValues::sLastScene.clear();
  // An empty scene name is written as null, not as an empty string.
  EXPECT_TRUE(CommonValues::toJson()["sLastScene"].is_null());
}

}  // namespace
}  // namespace statetest
