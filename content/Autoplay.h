#pragma once
// The unattended run (--autoplay): the computer sets up a party from the main menu, stops
// the wheel, closes the panels, plays every seat, moves on from the score overview and
// the victory stage, and starts the next party, until `parties` are played; then the
// program ends. Party k (0, 1, …) runs with the random seed `seed` + k.
//
// It acts as the players would: on-screen clicks for the menu buttons and the seats' own
// buttons through their command names (every row of the input table points at them for
// the run). Only minigames that have a computer player are played; the wheel is spun again
// on the others.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace content {

class Autoplay : public engine::Service {
 public:
  Autoplay(int parties, std::uint64_t seed) : parties_(parties), seed_(seed) {}

  /// Puts the run into autoplay (every seat's row at its command names) and adds the driver.
  static Autoplay& install(engine::Runtime& rt, int parties, std::uint64_t seed);

  void beginFrame(engine::Runtime& rt) override;
  void sceneLoaded(engine::Runtime& rt) override;

  int partiesDone() const { return partiesDone_; }
  /// Minigames 1 … 4 that have a computer player.
  static bool playable(int minigame);

 private:
  void act(engine::Runtime& rt);
  void tapSeat(engine::Runtime& rt, int seat);
  bool click(engine::Runtime& rt, const std::string& object);

  int parties_;
  std::uint64_t seed_;
  int partiesDone_ = 0;
  std::string scene_;
  std::string left_;  ///< the scene seen before the current one changed
  double enteredAt_ = 0.0;  ///< game time the current scene was first seen
  double nextAt_ = 0.0;     ///< game time of the next action
  int step_ = 0;            ///< actions taken in the current scene
  bool wheelWaited_ = false;  ///< the wheel's next press has had its drawn wait
  std::vector<int> released_;  ///< seats whose button goes up this frame
};

}  // namespace content
