#pragma once
// The shared state at its program-start values and a party seated with given scores,
// ranked by the game's own rules, as the end of a minigame leaves it.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "tests/game/SoundBoardFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace scoretest {

using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

struct Member {
  int seat;
  int score;     ///< party points (single) or team points (team mode)
  int team = 0;  ///< team mode only
};

class ScoreTest : public testkit::RuntimeTest {
 protected:
  ScoreTest() { reset(); }
  ~ScoreTest() override { CommonValues::resetToDefaults(); }

  static void reset() {
    CommonValues::resetToDefaults();
    const char* names[8] = {"RED", "BLUE", "GREEN", "YELLOW", "ORANGE", "PURPLE", "CYAN", "PINK"};
    for (int s = 1; s <= 8; ++s) {
      auto& p = *CommonValues::player(s);
      p.index = s;
      p.color_text = names[s - 1];
      p.color = {0.1f * static_cast<float>(s), 0.5f, 1.0f - 0.1f * static_cast<float>(s), 1.0f};
    }
  }

  /// Single mode: members get mode 1 and their scores, every other seat mode 0; ranked.
  static void singleParty(const std::vector<Member>& members) {
    CommonValues::setGameMode(1);
    for (const Member& m : members) {
      auto& p = *CommonValues::player(m.seat);
      p.mode = 1;
      p.score = m.score;
    }
    CommonMethods::countNumberOfPlayer();
    CommonMethods::setPlayerRanking();
  }

  /// Team mode: members get mode 1, their team and its points; team ranks as the rules give
  /// them (tied teams share the worse place).
  static void teamParty(const std::vector<Member>& members) {
    CommonValues::setGameMode(2);
    for (const Member& m : members) {
      auto& p = *CommonValues::player(m.seat);
      p.mode = 1;
      p.team = m.team;
      p.team_score = m.score;
    }
    CommonMethods::countNumberOfPlayer();
    CommonMethods::countNumberOfTeams();
    for (const Member& m : members) {
      int lower = 0;
      std::vector<int> counted;
      for (const Member& o : members)
        if (o.score < m.score && std::find(counted.begin(), counted.end(), o.team) == counted.end()) {
          counted.push_back(o.team);
          ++lower;
        }
      CommonValues::player(m.seat)->team_ranking = CommonValues::NumberOfTeams() - lower;
    }
  }

  /// The root "AudioManager" with its 21 cue sources and the board.
  static game::sound::AudioManager& addSoundBoard(engine::Runtime& rt) { return gametest::addSoundBoard(rt); }
  /// Cue source k of the surviving board (see the board's field order).
  static engine::SoundSource& cue(int k) { return gametest::cue(k); }
  static constexpr int kGameMenuMusic = 0, kMaskDisapear = 1, kGameMenuMusic2 = 16, kVictoryMusic = 17,
                       kFirework1 = 18;

  /// The seats `inPlay` are left in play, every other seat out, and the game state is `s`.
  static void endedWith(State s, const std::vector<int>& inPlay = {}) {
    for (auto& p : CommonValues::PlayerParameterArray) p.state = 0;
    for (int seat : inPlay) CommonValues::player(seat)->state = 1;
    CommonValues::setGameState(s);
  }
};

}  // namespace scoretest
