#pragma once
// What the flyer arena's score label and game-over panel count: the rows of obstacles the
// flock has got through. A row counts when it passes the flock's line (`passLineX`, world
// x) during play while at least one seat is still in play; the count is the hub's own and
// never touches the party's scoring.
//
// It drives the hub (Core) from the minigame's flow: a restart on the first frame, the
// start when the countdown is over, a point per row passed, and game over when the
// minigame is decided (time-up, a draw or the last seat or team standing).

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Pellwick::ArcadeGame::WingDrift {
class Core;
class PipeManager;
}  // namespace Pellwick::ArcadeGame::WingDrift

namespace game::flyer {

class FlockScore : public engine::Component {
 public:
  engine::Ref<Pellwick::ArcadeGame::WingDrift::Core> core;
  engine::Ref<Pellwick::ArcadeGame::WingDrift::PipeManager> pipeManager;
  /// world x a row's lane-1 obstacle must cross to count
  float passLineX = 0.0f;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void countPassedRows(bool counts);
  bool bStarted = false;
  bool bEnded = false;
  /// lane-1 obstacles of the active rows last frame: object id and world x
  std::vector<std::pair<std::uint64_t, float>> lastX_;
};

}  // namespace game::flyer
