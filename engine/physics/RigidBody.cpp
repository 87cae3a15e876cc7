/*
 * Keeps a rigid body's settings and motion, choosing on each call between the live Bullet body and
 * the component's own fields. While rec_->body exists, velocities are read from and written to
 * Bullet; otherwise they wait in velocity_ and angularVelocity_. Continuous forces and move
 * targets are stored for the next step, while impulses act at once. Damping, locks and gravity go
 * to Bullet through pushSettings, but a change of mass or kinematic state marks the shape dirty
 * instead.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/World.h"

namespace engine {
namespace {

// Gives 1 for a free axis and 0 for a locked one, to be multiplied in: with PositionY locked, a
// velocity of (3, 4, 5) becomes (3, 0, 5).
Vec3 linearFactor(Lock l) {
  return Vec3(hasLock(l, Lock::PositionX) ? 0.0f : 1.0f, hasLock(l, Lock::PositionY) ? 0.0f : 1.0f,
              hasLock(l, Lock::PositionZ) ? 0.0f : 1.0f);
}
Vec3 angularFactor(Lock l) {
  return Vec3(hasLock(l, Lock::RotationX) ? 0.0f : 1.0f, hasLock(l, Lock::RotationY) ? 0.0f : 1.0f,
              hasLock(l, Lock::RotationZ) ? 0.0f : 1.0f);
}

}  // namespace

RigidBody::~RigidBody() = default;

void RigidBody::setMass(float kg) {
  // The lower limit keeps the divisions by mass_ finite, and Bullet would take a mass of 0 for a
  // static body.
  mass_ = std::max(kg, 1e-4f);
  if (rec_) rec_->shapeDirty = true;  // inertia follows the mass
}

void RigidBody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  // The live velocities are copied to the fields before the mode changes; becoming kinematic then
  // clears them.
  if (rec_ && rec_->body) {
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
  }
  kinematic_ = kinematic;
  if (kinematic) {
    velocity_ = Vec3(0.0f);
    angularVelocity_ = Vec3(0.0f);
  }
  if (rec_) rec_->shapeDirty = true;
}

void RigidBody::setUseGravity(bool on) {
  useGravity_ = on;
  pushSettings();
}
void RigidBody::setDrag(float d) {
  drag_ = std::max(0.0f, d);
  pushSettings();
}
void RigidBody::setAngularDrag(float d) {
  angularDrag_ = std::max(0.0f, d);
  pushSettings();
}
void RigidBody::setConstraints(Lock locks) {
  // Must come first: both setters below mask with locks_, so passing the current velocities
  // through them drops the newly locked parts.
  locks_ = locks;
  // Locked axes stop at once.
  setVelocity(velocity());
  setAngularVelocity(angularVelocity());
  pushSettings();
}

void RigidBody::pushSettings() {
  if (!rec_ || !rec_->body) return;
  btRigidBody& b = *rec_->body;
  const float dt = static_cast<float>(runtime().time().physicsStep);
  // Bullet's damping is the share of velocity lost per second, while drag works by 1 / (1 + drag ×
  // step), so the conversion needs the step length. A drag of 2 at 0.02 s should scale by 1 /
  // 1.04, about 0.96 per step.
  b.setDamping(detail::bulletDamping(drag_, dt), detail::bulletDamping(angularDrag_, dt));
  b.setLinearFactor(detail::toBt(linearFactor(locks_)));
  const Vec3 turn = angularFactor(locks_);
  b.setAngularFactor(detail::toBt(turn));
  // A body that cannot turn keeps no spin, so its gyroscopic term is always nought.
  if (turn == Vec3(0.0f)) b.setFlags(b.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  else b.setFlags(b.getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  if (useGravity_ && !kinematic_) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(detail::toBt(physicsWorld(runtime()).gravity()));
  } else {
    // The flag stops a later change of world gravity from reaching this body, and the zero vector
    // removes the gravity it already had. Both are needed.
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
}

Vec3 RigidBody::velocity() const {
  if (rec_ && rec_->body) return detail::fromBt(rec_->body->getLinearVelocity());
  return velocity_;
}

void RigidBody::setVelocity(Vec3 v) {
  v *= linearFactor(locks_);
  if (rec_ && rec_->body) {
    if (kinematic_) return;
    rec_->body->setLinearVelocity(detail::toBt(v));
    // Bullet doesn't move a sleeping body, so a new velocity has to wake it. A zero velocity
    // leaves it asleep.
    if (glm::dot(v, v) > 0.0f) rec_->body->activate(true);
  } else {
    velocity_ = kinematic_ ? Vec3(0.0f) : v;
  }
}

Vec3 RigidBody::angularVelocity() const {
  if (rec_ && rec_->body) return detail::fromBt(rec_->body->getAngularVelocity());
  return angularVelocity_;
}

void RigidBody::setAngularVelocity(Vec3 w) {
  w *= angularFactor(locks_);
  if (rec_ && rec_->body) {
    if (kinematic_) return;
    rec_->body->setAngularVelocity(detail::toBt(w));
    if (glm::dot(w, w) > 0.0f) rec_->body->activate(true);
  } else {
    angularVelocity_ = kinematic_ ? Vec3(0.0f) : w;
  }
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force: pendingForce_ += force; break;
    // Multiplied by the mass now, so that dividing by it in the step cancels out: 3 units/s² on 2
    // kg is stored as 6 N.
    case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
    // 10 newton-seconds on 2 kg add 5 units/s.
    case ForceMode::Impulse: setVelocity(velocity() + force / mass_); break;
    case ForceMode::VelocityChange: setVelocity(velocity() + force); break;
  }
}

void RigidBody::addForceAtPosition(Vec3 force, Vec3 at, ForceMode mode) {
  if (kinematic_) return;
  // The lever arm starts at the body's position, which is its centre of mass.
  const Vec3 arm = at - position();
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
      const Vec3 f = mode == ForceMode::Acceleration ? force * mass_ : force;
      pendingForce_ += f;
      // An arm of (1, 0, 0) with a force of (0, 0, 10) gives a torque of (0, -10, 0).
      pendingTorque_ += glm::cross(arm, f);
      break;
    }
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      const Vec3 j = mode == ForceMode::VelocityChange ? force * mass_ : force;
      if (rec_ && rec_->body) {
        rec_->body->applyImpulse(detail::toBt(j), detail::toBt(arm));
        rec_->body->activate(true);
      } else {
        // Bullet's applyImpulse applies the axis locks itself; here they have to be multiplied in.
        velocity_ += j / mass_ * linearFactor(locks_);
      }
      break;
    }
  }
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force: pendingTorque_ += torque; break;
    // Bypasses pendingTorque_, which is in newton-metres: 10 radians/s² with a 0.02 s step adds
    // 0.2 radians/s during the call.
    case ForceMode::Acceleration:
      // Mass-free: a change of angular velocity spread over the next step.
      setAngularVelocity(angularVelocity() + torque * static_cast<float>(runtime().time().physicsStep));
      break;
    case ForceMode::Impulse:
      if (rec_ && rec_->body) {
        rec_->body->applyTorqueImpulse(detail::toBt(torque));
        rec_->body->activate(true);
      }
      break;
    case ForceMode::VelocityChange: setAngularVelocity(angularVelocity() + torque); break;
  }
}

void RigidBody::addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
  if (kinematic_ || radius <= 0.0f) return;
  float d = 0.0f;
  // A registered body is measured to its colliders, any other to its position.
  if (registered_) {
    if (detail::WorldImpl* w = detail::worldOf(runtime())) d = w->distanceToBody(*this, centre);
  } else {
    d = glm::length(position() - centre);
  }
  if (d >= radius) return;
  // With force 100, radius 10 and d 4 this gives 60.
  const float magnitude = force * (1.0f - d / radius);
  Vec3 dir = position() - (centre - Vec3(0.0f, upwardsModifier, 0.0f));
  const float len = glm::length(dir);
  dir = len > 1e-6f ? dir / len : Vec3(0.0f, 1.0f, 0.0f);
  addForce(dir * magnitude, mode);
}

void RigidBody::movePosition(Vec3 p) {
  moveTarget_ = p;
  hasMoveTarget_ = true;
}

void RigidBody::moveRotation(Quat q) {
  rotateTarget_ = glm::normalize(q);
  hasRotateTarget_ = true;
}

Vec3 RigidBody::position() const {
  // The versions differ when the Transform was changed after the last sync. Bullet's placement is
  // then out of date and the Transform's is returned.
  if (rec_ && rec_->body && syncedVersion_ == detail::WorldImpl::chainVersion(transform()))
    return detail::fromBt(rec_->body->getWorldTransform().getOrigin());
  return transform().position();
}

Quat RigidBody::rotation() const {
  if (rec_ && rec_->body && syncedVersion_ == detail::WorldImpl::chainVersion(transform()))
    return glm::normalize(detail::fromBt(rec_->body->getWorldTransform().getRotation()));
  return transform().rotation();
}

bool RigidBody::isSleeping() const {
  // A body that Bullet has only marked as ready for sleep still counts as awake.
  if (rec_ && rec_->body) return rec_->body->getActivationState() == ISLAND_SLEEPING;
  return wantSleep_;
}

void RigidBody::sleep() {
  if (kinematic_) return;
  if (rec_ && rec_->body) {
    rec_->body->setLinearVelocity(btVector3(0, 0, 0));
    rec_->body->setAngularVelocity(btVector3(0, 0, 0));
    // Forced, because setActivationState leaves a body with deactivation disabled as it is.
    rec_->body->forceActivationState(ISLAND_SLEEPING);
  } else {
    wantSleep_ = true;
    velocity_ = angularVelocity_ = Vec3(0.0f);
  }
}

void RigidBody::wakeUp() {
  wantSleep_ = false;
  if (rec_ && rec_->body && !kinematic_) {
    rec_->body->forceActivationState(ACTIVE_TAG);
    // Also resets Bullet's idle timer, so a body that has long been still doesn't doze off again
    // at once.
    rec_->body->activate(true);
  }
}

void RigidBody::onActivate() { detail::worldFor(runtime()).addBody(*this); }

void RigidBody::onDeactivate() {
  // Uses worldOf so that leaving never creates a physics world; without one there is nothing to
  // leave.
  if (detail::WorldImpl* w = detail::worldOf(runtime())) w->removeBody(*this);
}

}  // namespace engine
