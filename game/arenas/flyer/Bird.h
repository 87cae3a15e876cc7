#pragma once
// A seat's flyer. It moves only up and down, in its lane's plane: the seat's action button
// sets a fixed upward speed (a flap), an extra pull of gravityMultiplier × the world's
// gravity acts from the end of the countdown on, and the nose tilts up after a flap (at
// most maximumHeightAngle) and down while falling.
//
// While the game is in INIT (the information panel and the countdown) it hovers on its
// start placement. A contact with any object whose name contains "Damage" (obstacles,
// ground) knocks it away (dead eyes, sounds, locks released, a bounce, a throw towards the
// camera, a spin) and eliminates its seat once, through the death record; it leaves 3 s
// later. Entering a gap trigger other than the last one entered plays the gap sound.
//
// Eliminations count only while the minigame is still being decided: a flyer that crashes
// after time-up or a draw is knocked away and leaves, but its seat keeps the even award of
// the end; after game over nothing is recorded at all. A knocked-away flyer never flaps.
//
// Scene contract: the body's gravity is off (the flyer adds its own) and its locks hold it
// in its plane until a crash releases them; the seat number is `playerNumber`.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class RigidBody;
class SoundSource;
namespace anim {
class AnimationController;
}
}  // namespace engine

namespace Pellwick::ArcadeGame::WingDrift {

class Bird : public engine::Component {
 public:
  /// seat 1 … 8
  std::int32_t playerNumber = 0;
  engine::Ref<engine::RigidBody> rigidBody;
  /// states "Bird_Flap" and "Bird_Flap_Loop"
  engine::Ref<engine::anim::AnimationController> animator;
  engine::Ref<engine::SceneObject> leftEye, rightEye;
  engine::Ref<engine::SoundSource> soundFlap, soundDeathImpact, soundImpact, soundScore;

  /// upward speed of a flap, units per second
  float jumpForce = 0.0f;
  /// highest local height
  float maximumHeight = 0.0f;
  /// extra gravity, times the world's
  float gravityMultiplier = 3.0f;
  float moveToCameraImpulse = 1.0f;
  /// bounce speeds of a crash, units per second: hit from below / from the side or above
  float groundCollisionImpulse = 10.0f;
  float wallCollisionImpulse = 2.0f;
  /// waiting hover: radians per second and units
  float startFloatSpeed = 4.0f;
  float startFloatDistance = 0.2f;
  /// largest nose-up pitch, degrees
  float maximumHeightAngle = 30.0f;
  /// radians per second about z
  float fallingAngularVelocity = -3.0f;
  float tapAngleImpulse = 5.0f;
  /// hover clock and wing-loop clock, seconds
  float t = 0.0f;
  float animationTime = 0.0f;
  engine::Vec3 startPosition{0.0f};
  engine::Quat startRotation = engine::identityRotation();
  /// object id of the last trigger entered (0: none yet)
  std::uint64_t lastCollisionID = 0;
  /// the extra gravity is on
  bool useGravity = false;

  void onFirstFrame() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onCollision(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;

  /// One flap.
  void Move();
  /// The elimination of the seat (see above); once.
  void Dead();
  /// Eyes mirrored (dead) or normal.
  void SetDeadEyes(bool dead);

  /// The flyer was knocked away by a crash.
  bool isDown() const { return bDown; }

 private:
  void hover(float dt);
  void fly();
  bool bDown = false;
  bool bGone = false;  // its leaving is arranged
  engine::Vec3 worldGravity_{0.0f, -9.81f, 0.0f};  // units/s², taken every frame in flight
};

}  // namespace Pellwick::ArcadeGame::WingDrift
