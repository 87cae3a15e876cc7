#pragma once
// What onCollision receives: the other collider, its body and object, the contact
// points and the relative velocity. Pointers are valid during the callback only.

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

struct Collision {
  Collider* collider = nullptr;      ///< the other collider
  RigidBody* rigidbody = nullptr;    ///< the other collider's body, or null when it is static
  Collider* thisCollider = nullptr;  ///< the collider of the receiving object that was touched
  /// Velocity of the other body minus this one's, as they met (before the step), units/s.
  Vec3 relativeVelocity{0.0f};
  /// At least one point; normals point from the other collider towards this one.
  std::vector<ContactPoint> contacts;

  /// The other object and its placement.
  SceneObject& gameObject() const { return collider->object(); }
  Transform& transform() const { return collider->object().transform(); }
};

}  // namespace engine
