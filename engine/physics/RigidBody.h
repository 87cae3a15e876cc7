#pragma once
// A rigid body: the object moves under gravity, forces and contacts.
//
// Its colliders are the colliders on its own object and on child objects that have no
// body of their own. Mass properties: the body's origin is its centre of mass; the inertia
// comes from its shape (exact for one centred box, sphere or capsule, from the shape's
// bounds otherwise).
//
// Placement: after every physics step the object's Transform receives the body's world
// position and rotation. Setting the Transform (position, rotation, parent) teleports the
// body at the next step or query: the velocity of a dynamic body is kept, a kinematic body
// gets no velocity from a teleport. movePosition / moveRotation are moves over the next
// step: a kinematic body sweeps to the target with the matching velocity and pushes dynamic
// bodies on its way (it never falls asleep); a dynamic body is placed at the target and
// keeps its velocity.
//
// Fast bodies: every dynamic body sweeps its motion (continuous collision detection) when
// it moves farther than its inner radius in one step, so small fast bodies (balls, shells)
// do not pass through walls.
//
// Values may be set before the body joins the world (for instance right after spawn());
// they are applied when it joins.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyRec;
class WorldImpl;
}  // namespace detail

class RigidBody : public Component {
 public:
  ~RigidBody() override;

  /// kg, above 0 (smaller values are raised to 1e-4).
  float mass() const { return mass_; }
  void setMass(float kg);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  /// 1/s: every step the velocity is scaled by 1 / (1 + drag × step).
  float drag() const { return drag_; }
  void setDrag(float d);
  /// 1/s, as drag for the angular velocity.
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  /// Locked axes neither move nor turn, whatever pushes them.
  Lock constraints() const { return locks_; }
  void setConstraints(Lock locks);

  /// units/s, world space.
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  /// radians/s about world axes (right-hand rule about the axis vector).
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);

  /// See ForceMode. Kinematic bodies ignore forces.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// A force applied at a world point: it also turns the body.
  void addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  /// Radial push away from `centre`. With d the distance from `centre` to the nearest
  /// point of the body's colliders (0 when the centre lies inside one, the distance to
  /// the body's position when it has no collider), the push is
  ///     force × (1 − d / radius)   for d < radius,   0 for d ≥ radius,
  /// falling off linearly from the full force at the surface to nothing at the radius.
  /// It acts at the centre of mass along the line from centre to the body's position
  /// (straight up when they coincide); upwardsModifier moves the centre that far down
  /// for that direction only, lifting the push. `mode` reads `force` as addForce does.
  void addExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  /// Moves over the next step (see above). The last call before the step wins.
  void movePosition(Vec3 position);
  void moveRotation(Quat rotation);

  /// World placement of the body (the Transform's when it was just set).
  Vec3 position() const;
  Quat rotation() const;

  bool isSleeping() const;
  /// Puts a dynamic body to sleep until something touches or wakes it.
  void sleep();
  void wakeUp();

  void onActivate() override;
  void onDeactivate() override;

 private:
  friend class detail::WorldImpl;
  friend class PhysicsWorld;
  void pushSettings();  // mass, flags, damping, locks, gravity → Bullet

  float mass_ = 1.0f;
  bool kinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  Lock locks_ = Lock::None;

  // Values kept while the body is not in the world.
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  bool wantSleep_ = false;

  // Applied at the next step.
  Vec3 pendingForce_{0.0f};   // newtons
  Vec3 pendingTorque_{0.0f};  // newton-metres
  bool hasMoveTarget_ = false;
  bool hasRotateTarget_ = false;
  Vec3 moveTarget_{0.0f};
  Quat rotateTarget_ = identityRotation();

  // World bookkeeping (owned by detail::WorldImpl).
  bool registered_ = false;
  detail::BodyRec* rec_ = nullptr;
  std::uint64_t order_ = 0;
  std::uint64_t syncedVersion_ = ~0ull;
};

}  // namespace engine
