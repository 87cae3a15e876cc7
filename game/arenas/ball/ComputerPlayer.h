#pragma once
// The computer's paddles in the ball arena, on the scene object "ComputerPlayers": every
// seat the computer plays (game::state::playedByComputer) defends its wall.
//
// Each seat watches the balls coming towards its side and moves its paddle along its
// side to where the ball that reaches its paddle line first will cross it, keeping the
// paddle at the depth of its spawn point; with nothing coming it returns to the middle.
// A ball at rest in its own movement area (a serve) it walks into to set it going.
//
// To win it meets the ball off the paddle's centre, so that it leaves at a steeper angle
// in the direction it was already going.
//
// Skill (ComputerSeats::skillOf): 2 leads the ball, re-plans every frame and meets it 1.7
// units off-centre; 1 leads it half way, re-plans every 0.15 s, misjudges by up to 0.6
// units and meets it 1 unit off-centre; 0 follows where the ball is now, re-plans every
// 0.5 s, misjudges by up to 1.8 units and meets it where it comes.
//
// Scene contract: "PlayerManager" (the ball arena's) and "BallManager".

#include <array>

#include "engine/core/Ref.h"
#include "game/frame/ComputerSeats.h"

namespace game::ball {

class PlayerManager;
class BallManager;

class ComputerPlayer : public game::frame::ComputerSeats {
 public:
  engine::Ref<PlayerManager> oPlayerManagerComp;
  engine::Ref<BallManager> oBallManagerComp;

  void onCreate() override;
  void onFrame() override;

  /// The point on seat's side the paddle heads for (world units), as last planned.
  engine::Vec3 plannedTarget(int seat) const { return oTargetArray[static_cast<size_t>(seat - 1)]; }

 private:
  /// Where seat's paddle should be now, from the balls.
  engine::Vec3 plan(int seat, engine::Vec3 spawn, int skill) const;

  std::array<engine::Vec3, 8> oTargetArray{};
  std::array<double, 8> fNextPlanArray{};
  std::array<unsigned, 8> iPlanCountArray{};
};

}  // namespace game::ball
