#pragma once
// A small minigame scene for the frame's tests: a sound board with its 21 cues, a
// player manager that spawns nothing (it seats the party the way the arenas do and lets
// the test eliminate seats), the exit bar and the manager under test. The scenes the
// frame leaves for are registered as empty fixtures.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "tests/game/PartyFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace frametest {

using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

/// Seats the party by the arenas' rules and lets the test eliminate seats.
class FixturePlayerManager : public gametest::SeatingPlayerManager {
 public:
  static void eliminate(int seat) { CommonMethods::recordPlayerDeath(seat); }
};

/// Cue positions of the sound board.
enum Cue { kGameMenuMusic = 0, kGameMusic1 = 2, kGameMusic2 = 6, kGameMusic2Christmas = 7, kGameStart = 10,
           kGameInfoApear = 11, kGameMusic3 = 13, kGameMusic4 = 14, kGameMenuMusic2 = 16, kGameInfoDisapear = 1 };

class FrameTest : public testkit::RuntimeTest {
 protected:
  FrameTest() { fresh(); }
  /// A new program run: default game state, a new runtime with the empty fixture scenes.
  void fresh() {
    runtime_.reset();
    CommonValues::resetToDefaults();
    restart(1);
    for (const char* name : {"0_MainMenu", "6_ScoreOverview", "7_VictoryStage"})
      rt().scenes().add(name, [](engine::Runtime&) {});
  }
  ~FrameTest() override {
    runtime_.reset();
    CommonValues::resetToDefaults();
  }

  /// The sound board object with its 21 cues (2 s clips of silence).
  static void buildAudioManager(engine::Runtime& r) {
    auto clip = engine::makeClip("silence", std::vector<float>(88200, 0.0f));
    auto& obj = r.createObject("AudioManager");
    for (int k = 0; k < game::sound::AudioManager::kCueCount; ++k) obj.add<engine::SoundSource>(clip);
    game::sound::AudioManager::addTo(obj);
  }

  static engine::SoundSource* cue(int position) {
    auto* board = game::sound::AudioManager::instance();
    return board ? board->sources().at(static_cast<size_t>(position)).get() : nullptr;
  }
  static bool playing(int position) {
    auto* s = cue(position);
    return s && s->isPlaying();
  }

  /// A new party of `seats` in single (1) or team (2) mode, as the menus leave it.
  static void seatParty(int mode, const std::vector<int>& seats, const std::vector<int>& teams = {}) {
    gametest::seatParty(mode, seats, teams);
  }

  /// Registers the fixture minigame k under its scene name and loads it; `extra` adds
  /// objects (the manager among them) after the shared ones.
  void loadMinigame(int k, std::function<void(engine::Runtime&)> extra) {
    const std::string name = CommonValues::sSceneArray[static_cast<size_t>(5 + k)];
    loadScene(name, [extra](engine::Runtime& r) {
      buildAudioManager(r);
      r.createObject("PlayerManager").add<FixturePlayerManager>();
      r.createObject("MainMenuBar").add<engine::ui::Image>().setFillAmount(0.0f);
      extra(r);
    });
  }

  static float exitBarFill() { return rtFind("MainMenuBar")->get<engine::ui::Image>()->fillAmount(); }
  static engine::SceneObject* rtFind(const char* name) { return engine::Runtime::current().find(name); }
  int score(int seat) const { return CommonValues::player(seat)->score; }
};

}  // namespace frametest
