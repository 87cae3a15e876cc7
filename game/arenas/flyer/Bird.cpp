#include "game/arenas/flyer/Bird.h"

#include <cmath>
#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace Pellwick::ArcadeGame::WingDrift {

using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

namespace {

constexpr double kLeaveAfter = 3.0;         // seconds from elimination to removal
constexpr float kWingLoopEvery = 0.5f;      // seconds between wing-loop restarts while hovering
constexpr float kCrashSpin = 15.0f;         // radians per second about z
constexpr int kFlapColumn = 2;              // the seat's action button in its controller row
constexpr float kFacingYaw = -90.0f;        // degrees: the flyers face +x, towards the obstacles

void play(const engine::Ref<engine::SoundSource>& s) {
  if (engine::SoundSource* src = s.get()) src->play();
}

bool minigameDecided(State s) { return s == State::TIMEUP || s == State::DRAWN || s == State::GAMEOVER; }

}  // namespace

void Bird::onFirstFrame() {
  startPosition = transform().position();
  startRotation = transform().rotation();
}

void Bird::onFrame() {
  if (CommonValues::getGameState() == State::INIT)
    hover(static_cast<float>(time().delta()));
  else
    fly();
}

void Bird::hover(float dt) {
  transform().setPositionAndRotation(
      {startPosition.x, startPosition.y + std::cos(t * startFloatSpeed) * startFloatDistance, startPosition.z},
      startRotation);
  if (animationTime > kWingLoopEvery) {
    if (auto* a = animator.get()) a->play("Bird_Flap_Loop");
    animationTime = 0.0f;
  }
  t += dt;
  animationTime += dt;
}

void Bird::fly() {
  engine::RigidBody* body = rigidBody.get();
  if (!body) {
    engine::setupError(*this, "no rigid body");
    return;
  }
  useGravity = true;
  worldGravity_ = engine::physicsWorld(runtime()).gravity();

  const auto* seat = CommonValues::player(playerNumber);
  if (!bDown && seat && seat->state != 0 && input().buttonDown(CommonValues::seatInput(playerNumber, kFlapColumn)))
    Move();

  // The nose: held at maximumHeightAngle while rising (a flap with the nose down reads a
  // pitch near 360 and snaps straight up to it), turning down while falling.
  const float pitch = engine::toEulerPitch(transform().rotation());  // eulerAngles().x
  const float vy = body->velocity().y;
  if (pitch > maximumHeightAngle && vy > 0.0f) {
    transform().setEulerAngles({maximumHeightAngle, kFacingYaw, 0.0f});
    body->setAngularVelocity(engine::Vec3(0.0f));
  } else if (vy < 0.0f) {
    body->setAngularVelocity({0.0f, 0.0f, fallingAngularVelocity});
  }

  // The ceiling: the flyer stays below it but keeps its speed.
  engine::Vec3 p = transform().localPosition();
  if (p.y > maximumHeight) {
    p.y = maximumHeight;
    transform().setLocalPosition(p);
  }
}

void Bird::onPhysicsStep() {
  if (!useGravity) return;
  // The world's gravity as the frame's flight step read it (it looks the world up once per
  // frame, not once per step).
  if (engine::RigidBody* body = rigidBody.get()) body->addForce(worldGravity_ * gravityMultiplier);
}

void Bird::Move() {
  engine::RigidBody* body = rigidBody.get();
  if (!body) return;
  body->setVelocity({body->velocity().x, jumpForce, 0.0f});
  body->setAngularVelocity({0.0f, 0.0f, tapAngleImpulse});
  if (auto* a = animator.get()) a->play("Bird_Flap", 0.0f);
  play(soundFlap);
}

void Bird::onCollision(const engine::Collision& collision) {
  if (collision.gameObject().name().find("Damage") == std::string::npos) return;
  bDown = true;
  SetDeadEyes(true);
  play(soundDeathImpact);
  if (engine::RigidBody* body = rigidBody.get()) {
    body->setConstraints(engine::Lock::None);
    if (!collision.contacts.empty()) {
      const engine::ContactPoint& c = collision.contacts.front();
      // Hit from below (the ground, a stone under the flyer) bounces high; a hit at the
      // centre height or above only knocks it back.
      const bool fromBelow = c.point.y < transform().position().y;
      body->addForce(c.normal * (fromBelow ? groundCollisionImpulse : wallCollisionImpulse),
                     engine::ForceMode::VelocityChange);
    }
    body->addForce({0.0f, 1.0f, 0.0f});
    body->addForce({0.0f, 0.0f, -2.0f * moveToCameraImpulse}, engine::ForceMode::Impulse);
    body->setAngularVelocity({0.0f, 0.0f, kCrashSpin});
  } else {
    engine::setupError(*this, "no rigid body");
  }
  play(soundImpact);
  Dead();
}

void Bird::Dead() {
  const State state = CommonValues::getGameState();
  if (state == State::GAMEOVER) return;
  auto* seat = CommonValues::player(playerNumber);
  if (!seat || seat->state == 0) return;
  bDown = true;
  // The death record: state 0, one point per seat out before it, the team one member less.
  if (!minigameDecided(state)) CommonMethods::recordPlayerDeath(playerNumber);
  if (!bGone) {
    bGone = true;
    remove(object(), kLeaveAfter);
  }
}

void Bird::SetDeadEyes(bool dead) {
  const engine::Vec3 s(dead ? -1.0f : 1.0f);
  for (const auto& eye : {leftEye, rightEye})
    if (engine::SceneObject* e = eye.get()) e->transform().setLocalScale(s);
}

void Bird::onTriggerEnter(engine::Collider& other) {
  const std::uint64_t id = other.object().id();
  if (id == lastCollisionID) return;
  lastCollisionID = id;
  if (CommonValues::getGameState() != State::GAMEOVER) play(soundScore);
}

}  // namespace Pellwick::ArcadeGame::WingDrift
