// Unattended parties (--autoplay --parties 3): the computer sets up each party from the
// main menu, plays every round and K.O. match, and returns from the victory stage; after
// every round the rules' invariants hold, and nothing is logged as a warning.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "content/Autoplay.h"
#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using game::state::CommonValues;
namespace scene = game::state::scene;

class ComputerSoakTest : public testkit::RuntimeTest {
 protected:
  ComputerSoakTest() {
    CommonValues::resetToDefaults();
    rt().scenes().addAll(content::scenes());
    content::install(rt());
  }
  ~ComputerSoakTest() override {
    runtime_.reset();
    game::state::setAutoplay(false);
    CommonValues::resetToDefaults();
  }

  static bool member(const game::state::sPlayer& p) { return p.mode == 1 || p.mode == 3; }

  /// At the end of a round: every member gained 0 … members − 1 points and the round gave
  /// points (a strike after time-up may still eliminate a seat, so a seat's gain is not
  /// always its last death record); every rank counts from the bottom (tied seats share
  /// the worse place).
  void checkRound(const std::array<int, 8>& before, int round) {
    int members = 0, gained = 0;
    for (const auto& p : CommonValues::PlayerParameterArray) members += member(p) ? 1 : 0;
    for (int s = 1; s <= 8; ++s) {
      const auto& p = *CommonValues::player(s);
      if (!member(p)) continue;
      const int gain = p.score - before[static_cast<size_t>(s - 1)];
      gained += gain;
      EXPECT_GE(gain, 0) << "round " << round << " seat " << s;
      EXPECT_LE(gain, members - 1) << "round " << round << " seat " << s;
      int lower = 0;
      for (const auto& q : CommonValues::PlayerParameterArray) lower += member(q) && q.score < p.score ? 1 : 0;
      EXPECT_EQ(p.score_ranking, members - lower) << "round " << round << " seat " << s;
    }
    EXPECT_GT(gained, 0) << "round " << round;
  }

  /// At the start of a K.O. match: each seat newly called to it is tied with another, and
  /// their shared places reach into 1 … 3 (a seat once called keeps playing them).
  void checkKnockOut(const std::array<int, 8>& modeBefore) {
    for (int s = 1; s <= 8; ++s) {
      const auto& p = *CommonValues::player(s);
      if (p.mode != 3 || modeBefore[static_cast<size_t>(s - 1)] == 3) continue;
      int higher = 0, sharing = 0;
      for (const auto& q : CommonValues::PlayerParameterArray) higher += member(q) && q.score > p.score ? 1 : 0;
      EXPECT_LE(higher + 1, 3) << "seat " << s << ": its tie covers no place among 1 … 3";
      for (const auto& q : CommonValues::PlayerParameterArray) sharing += member(q) && q.score == p.score ? 1 : 0;
      EXPECT_GE(sharing, 2) << "seat " << s << " plays a K.O. match without a tie";
    }
  }
};

TEST_F(ComputerSoakTest, ThreeUnattendedPartiesEndAtTheVictoryStage) {
  engine::log::Capture log;
  auto& autoplay = content::Autoplay::install(rt(), 3, 11);
  ASSERT_TRUE(rt().loadSceneNow(CommonValues::sceneName(scene::kMainMenu)));

  std::array<int, 8> before{}, modeBefore{};
  int rounds = 0, victories = 0, knockOuts = 0;
  bool inInit = false;
  std::set<std::string> arenas;  // every minigame scene the parties played
  std::string last = rt().sceneName();
  for (long f = 0; f < 60L * 60 * 60 * 3 && !rt().quitRequested(); ++f) {
    rt().frame(1.0 / 60.0);
    const bool minigame = rt().sceneName().rfind("5_Minigame", 0) == 0;
    // The minigame's end counts the round once the scores and ranks are in.
    if (CommonValues::iNumberOfRounds != rounds && CommonValues::iNumberOfRounds > 0) {
      rounds = CommonValues::iNumberOfRounds;
      checkRound(before, rounds);
    }
    // A minigame starts (also a K.O. match reloading the same scene): scores as they were.
    const bool init = minigame && CommonValues::getGameState() == game::state::State::INIT;
    if (init && !inInit) {
      arenas.insert(rt().sceneName());
      for (int s = 1; s <= 8; ++s) before[static_cast<size_t>(s - 1)] = CommonValues::player(s)->score;
      if (CommonValues::sCanvasSuddenDeathText == "K.O. MATCH") {
        ++knockOuts;
        checkKnockOut(modeBefore);
      }
      for (int s = 1; s <= 8; ++s) modeBefore[static_cast<size_t>(s - 1)] = CommonValues::player(s)->mode;
    }
    inInit = init;
    if (rt().sceneName() != last && rt().sceneName() == CommonValues::sceneName(scene::kVictoryStage)) ++victories;
    last = rt().sceneName();
  }
  EXPECT_TRUE(rt().quitRequested()) << "the run ends after its last party";
  EXPECT_EQ(autoplay.partiesDone(), 3);
  EXPECT_EQ(victories, 3);
  EXPECT_GE(rounds, 10) << "the last party's rounds (each party starts at 0)";
  EXPECT_EQ(arenas, (std::set<std::string>{"5_Minigame1", "5_Minigame2", "5_Minigame3", "5_Minigame4"}));
  EXPECT_EQ(log.count(engine::log::Level::Warning), 0) << log.text();
  EXPECT_EQ(log.count(engine::log::Level::Error), 0) << log.text();
  RecordProperty("rounds", rounds);
  RecordProperty("knockOuts", knockOuts);
}

}  // namespace
