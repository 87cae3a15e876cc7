// The computer players in their real arenas, headless: a computer seat beats an idle
// rival before time-up, and a skill-2 computer beats a skill-0 one in most seeded rounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "game/frame/ComputerSeats.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::InputControl;
using game::state::CommonValues;
using game::state::State;

struct Arena {
  const char* scene;
  int stage;  ///< iGameLevel
};

class ComputerPlayersTest : public testkit::RuntimeTest, public ::testing::WithParamInterface<Arena> {
 protected:
  ComputerPlayersTest() { CommonValues::resetToDefaults(); }
  ~ComputerPlayersTest() override {
    runtime_.reset();
    CommonValues::resetToDefaults();
  }

  /// Seats 1 and 2 in the arena; the seats in `computer` have no controller.
  void start(std::uint64_t seed, const std::vector<int>& computer, int difficulty = 0) {
    CommonValues::resetToDefaults();
    restart(seed);
    const engine::SceneRegistry scenes = content::scenes();
    for (const auto& e : scenes.entries()) rt().scenes().add(e.name, e.build);
    content::install(rt());
    std::string error;
    ASSERT_TRUE(content::applyParty({"single:1,2", difficulty, std::nullopt}, rt(), error)) << error;
    ASSERT_TRUE(content::applyStage(GetParam().stage, error)) << error;
    for (int s : computer) CommonValues::sControllerInputArray[static_cast<size_t>(s - 1)] = game::state::controllerRow(9);
    ASSERT_TRUE(rt().loadSceneNow(GetParam().scene));
  }

  game::frame::ComputerSeats* computer() {
    engine::SceneObject* o = rt().find("ComputerPlayers");
    return o ? o->get<game::frame::ComputerSeats>() : nullptr;
  }

  /// Closes the information panel with seat 2's own button (a controller's, or the
  /// computer's command), then plays until the minigame has ended.
  State play() {
    frames(2);
    pads().tap(2, InputControl::Button0);
    rt().input().commands(2).button0 = true;
    frames(2);
    rt().input().commands(2).button0 = false;
    for (int f = 0; f < 60 * 300 && CommonValues::getGameState() <= State::PLAY; ++f) frames(1);
    return CommonValues::getGameState();
  }
};

TEST_P(ComputerPlayersTest, BeatsAnIdleRivalBeforeTimeUp) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    start(seed, {1});
    ASSERT_NE(computer(), nullptr);
    EXPECT_TRUE(game::state::playedByComputer(1));
    EXPECT_FALSE(game::state::playedByComputer(2));
    EXPECT_EQ(play(), State::GAMEOVER) << "seed " << seed;
    EXPECT_EQ(CommonValues::player(1)->state, 1) << "seed " << seed;
    EXPECT_EQ(CommonValues::player(2)->state, 0) << "seed " << seed;
  }
}

TEST_P(ComputerPlayersTest, SkillTwoBeatsSkillZeroInMostRounds) {
  int wins = 0;
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    // The strong seat alternates, so that neither side of the arena decides.
    const int strong = 1 + round % 2;
    start(100 + static_cast<std::uint64_t>(round), {1, 2}, 2);
    ASSERT_NE(computer(), nullptr);
    computer()->iSkillArray[static_cast<size_t>(strong - 1)] = 2;
    computer()->iSkillArray[static_cast<size_t>(2 - strong)] = 0;
    const State end = play();
    if (end == State::GAMEOVER && CommonValues::player(strong)->state == 1) ++wins;
  }
  EXPECT_GE(wins * 10, kRounds * 7) << wins << " of " << kRounds;
}

INSTANTIATE_TEST_SUITE_P(Arenas, ComputerPlayersTest,
                         ::testing::Values(Arena{"5_Minigame1", 0}, Arena{"5_Minigame2", 0}, Arena{"5_Minigame3", 0},
                                           Arena{"5_Minigame3", 3}, Arena{"5_Minigame4", 0}),
                         [](const auto& info) {
                           const std::string name = std::string(info.param.scene).substr(2);
                           return info.param.stage == 0 ? name : name + "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
