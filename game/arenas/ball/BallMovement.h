#pragma once
// A ball of the ball arena. It measures its horizontal speed every frame, is kicked off
// once that speed exceeds 3 units/s, and leaves a paddle (any object whose name contains
// "Player") in the direction of the hit factor at the speed it had before the contact.
// Walls rebound it through physics alone.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class SoundSource;
class RigidBody;
}  // namespace engine

namespace game::ball {

class BallMovement : public engine::Component {
 public:
  /// horizontal speed √(vx² + vz²) measured in the last frame, units/s
  float fSpeed = 0.0f;
  /// true from the first frame with fSpeed > 3; never reset
  bool bKickOff = false;
  /// velocity read in the last frame, units/s
  engine::Vec3 oVelocity{0.0f};
  /// every sound source of the ball; the first is the hit sound
  std::vector<engine::Ref<engine::SoundSource>> hitSounds;
  /// area reference and polygon slot; nothing reads them
  engine::Ref<engine::SceneObject> oAreaObj;
  std::vector<engine::Vec3> oAreaArray;

  void onFirstFrame() override;
  void onFrame() override;
  void onCollision(const engine::Collision& collision) override;

  /// The rebound direction off a paddle: the ball's offset from the paddle's centre in
  /// units of the paddle collider's world box, flattened and normalised (zero stays zero).
  static engine::Vec3 calculateHitFactor(engine::Vec3 ball, engine::Vec3 paddle, const engine::Bounds& bounds);
  static engine::Vec3 calculateHitFactorWall(engine::Vec3 ball, engine::Vec3 paddle, const engine::Bounds& bounds) {
    return calculateHitFactor(ball, paddle, bounds);
  }

  /// The ball's full velocity (vertical part included), or zero without a body.
  engine::Vec3 velocity() const;

 private:
  engine::RigidBody* body() const;
};

}  // namespace game::ball
