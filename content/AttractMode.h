#pragma once
// The demo of an idle main menu: the computer plays one round of a random minigame that
// has a computer player (Autoplay::playable), every seat of an eight-seat single party
// its own, with a "DEMO" hint for both long sides. Any press (a key, a pad button, a
// click or touch) or a controller plugged in or out returns to the main menu at once; so
// does the end of the round, before the score overview would come.
//
// The demo leaves no trace: the shared game state is taken whole when it starts and put
// back exactly when it ends (the party in progress, the controller assignment, the
// language, the difficulty), and the settings store holds its changes meanwhile (nothing
// is written; what the round changed, a best score say, is dropped).
//
// The main menu's AttractTimer (scene data) calls start(); the service stays in the
// runtime once added and does nothing between demos.

#include <optional>
#include <string>

#include "engine/core/Service.h"
#include "game/state/CommonValues.h"

namespace engine {
class SceneObject;
}

namespace content {

class AttractMode : public engine::Service {
 public:
  /// Seats of the demo party: all eight, so every seat of the display shows play.
  static constexpr int kDemoSeats = 8;
  /// Difficulty of the demo party (0 … 2): the middle one.
  static constexpr int kDemoDifficulty = 1;
  /// Rounds of the demo party: one is played, so no K.O. match ever follows it.
  static constexpr int kDemoRounds = 10;
  /// Seconds the result shows after the round before the demo returns to the menu
  /// (the minigame itself would move on after 4).
  static constexpr double kResultSeconds = 3.0;

  /// Starts a demo from the main menu (adds the service to `rt` the first time); does
  /// nothing while one runs or when no minigame has a computer player.
  static void start(engine::Runtime& rt);
  /// The service of `rt`, or null before the first demo.
  static AttractMode* of(engine::Runtime& rt);

  bool running() const { return saved_.has_value(); }
  /// The minigame 1 … 4 of the running (or last) demo.
  int minigame() const { return minigame_; }
  /// Demos started in this run.
  int demosStarted() const { return started_; }

  void beginFrame(engine::Runtime& rt) override;
  void sceneCleared(engine::Runtime& rt) override;
  void sceneLoaded(engine::Runtime& rt) override;

 private:
  void begin(engine::Runtime& rt);
  /// Asks for the main menu; the state is put back when the demo's scene unloads.
  void finish(engine::Runtime& rt);
  void restore(engine::Runtime& rt);
  /// The demo party, as the menus would set it up, every seat played by the computer.
  void setUpParty(engine::Runtime& rt, int minigame);
  void buildHint(engine::Runtime& rt);

  std::optional<game::state::CommonValues::Snapshot> saved_;
  std::string scene_;         ///< the demo's minigame scene
  bool finishing_ = false;    ///< the main menu is requested
  double resultSince_ = -1.0; ///< game time the round's end was first seen, −1 before
  int minigame_ = 0;
  int started_ = 0;
};

}  // namespace content
