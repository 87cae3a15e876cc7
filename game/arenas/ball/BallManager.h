#pragma once
// The ball arena's ball manager, on the scene object "BallManager": spawns, names,
// counts and removes the balls, and runs the ball watch that replaces a ball that has
// left the arena or run out of speed.
//
// Balls are served from the movement area of the lowest-numbered seat in play
// ("AreaPlayer" + (seat − 1)), at rest: the serving paddle sets them going. Ball n is
// named "Ball_" + n; a replacement keeps its predecessor's number. The count is
// CommonValues::NumberOfBalls, limited by MaxNumberOfBalls.
//
// Scene contract: the object "PlayerManager" comes before "BallManager" in the scene, so
// that the seats are in play when the first ball is served.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::ball {

class BallMovement;

class BallManager : public engine::Component {
 public:
  /// half the side of the square around the arena centre a ball may not leave, units
  static constexpr float kLostDistance = 14.0f;
  /// a kicked-off ball slower than this (rounded to one decimal) is replaced, units/s
  static constexpr float kStallSpeed = 3.0f;

  /// ball templates; the first is spawned
  std::vector<engine::TemplateRef> oBallArray;
  /// live balls by ball number; empty = a free number
  std::vector<engine::Ref<engine::SceneObject>> oActiveBallArray;
  std::vector<engine::Ref<BallMovement>> oActiveBallMovementCompArray;
  /// the serving area of the last serve
  engine::Ref<engine::SceneObject> oAreaObj;
  /// area polygon slot; nothing reads it
  std::vector<engine::Vec3> oAreaArray;
  std::string sBallName = "Ball";

  void onFirstFrame() override;

  /// Serves ball `ball_id` unless the limit is reached or no seat is in play.
  void addBall(int ball_id);
  /// Removes ball `ball_id` and counts it off.
  void deleteBall(int ball_id);
  /// Replaces every ball outside centre ± kLostDistance and every kicked-off ball slower
  /// than kStallSpeed. Run every frame in PLAY by the item manager.
  void watchBalls(engine::Vec3 centre);

  /// The movement area of the lowest-numbered seat in play, or null when none is.
  engine::SceneObject* findServingArea() const;

 private:
  void sizeArrays();
};

}  // namespace game::ball
