/*
 * Samples the ball's velocity every frame and uses the last sampled speed to send the ball off a
 * paddle. The frame step must have run before a contact, because the collision handler takes its
 * speed from that sample and only its direction from the contact. The ball manager reads the
 * kick-off flag and the velocity to decide whether a ball has stalled.
 */
#include "game/arenas/ball/BallMovement.h"

#include <cmath>
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

namespace game::ball {

namespace {
constexpr float kKickOffSpeed = 3.0f;  // units/s; above it the ball counts as in play
}  // namespace

engine::RigidBody* BallMovement::body() const { return object().get<engine::RigidBody>(); }

engine::Vec3 BallMovement::velocity() const {
  const engine::RigidBody* b = body();
  return b ? b->velocity() : engine::Vec3(0.0f);
}

void BallMovement::onFirstFrame() {
  bKickOff = false;
  hitSounds.clear();
  for (engine::SoundSource* s : object().getAll<engine::SoundSource>()) hitSounds.emplace_back(s);
}

void BallMovement::onFrame() {
  oVelocity = velocity();
  fSpeed = std::sqrt(oVelocity.x * oVelocity.x + oVelocity.z * oVelocity.z);
  // The flag latches: a ball that slows down later keeps it, which is how the ball watch tells a
  // stalled ball from one still waiting to be served.
  if (fSpeed > kKickOffSpeed) bKickOff = true;
}

void BallMovement::onCollision(const engine::Collision& collision) {
  if (collision.gameObject().name().find("Player") == std::string::npos) return;
  if (!hitSounds.empty())
    if (engine::SoundSource* s = hitSounds[0].get()) s->play();
  const engine::Vec3 d =
      calculateHitFactor(transform().position(), collision.transform().position(), collision.collider->bounds());
  // The new velocity replaces the old one entirely and has no vertical part. A zero direction
  // stops the ball.
  if (engine::RigidBody* b = body()) b->setVelocity(d * fSpeed);
}

// Dividing by the box size makes the long side count for less. With a 5 × 1 box and an offset of
// (1, 0.5), the parts are 0.2 and 0.5, which normalise to about (0.37, 0, 0.93).
engine::Vec3 BallMovement::calculateHitFactor(engine::Vec3 ball, engine::Vec3 paddle, const engine::Bounds& bounds) {
  const engine::Vec3 size = bounds.size();
  // A flat box side gives no direction along it rather than an infinite one.
  const float x = size.x > 0.0f ? (ball.x - paddle.x) / size.x : 0.0f;
  const float z = size.z > 0.0f ? (ball.z - paddle.z) / size.z : 0.0f;
  const engine::Vec3 d(x, 0.0f, z);
  const float length = glm::length(d);
  return length > 0.0f ? d / length : engine::Vec3(0.0f);
}

}  // namespace game::ball
