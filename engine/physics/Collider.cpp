/*
 * Ties a collider to its object's physics world: activation adds it, deactivation removes it, and
 * setting changes in between go through shapeChanged(). Only activation calls worldFor; the other
 * paths ask worldOf and skip the world call when it gives null. World placement is read from the
 * transform on each call, not stored.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/World.h"

namespace engine {

// Relies on the declaration order of Combine: Average with Maximum on 0.2 and 0.6 takes Maximum
// and gives 0.6.
float combineMaterialValue(float a, Combine modeA, float b, Combine modeB) {
  switch (std::max(modeA, modeB)) {
    case Combine::Average: return (a + b) * 0.5f;
    case Combine::Minimum: return std::min(a, b);
    case Combine::Multiply: return a * b;
    case Combine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

Collider::~Collider() = default;

void Collider::setCenter(Vec3 c) {
  center_ = c;
  shapeChanged();
}

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  shapeChanged();
}

RigidBody* Collider::attachedRigidbody() const {
  if (registered_) {
    if (detail::WorldImpl* w = detail::worldOf(runtime())) w->flushStructure();
    return attached_;
  }
  // While unregistered, attached_ is not consulted; the hierarchy is searched instead.
  return object().getInParent<RigidBody>();
}

int Collider::layer() const { return attached_ ? attached_->object().layer() : object().layer(); }

void Collider::onActivate() { detail::worldFor(runtime()).addCollider(*this); }

void Collider::onDeactivate() {
  if (detail::WorldImpl* w = detail::worldOf(runtime())) w->removeCollider(*this);
}

void Collider::shapeChanged() {
  if (!registered_) return;
  if (detail::WorldImpl* w = detail::worldOf(runtime())) w->colliderChanged(*this);
}

Vec3 Collider::worldCenter() const { return transform().transformPoint(center_); }
Quat Collider::worldRotation() const { return transform().rotation(); }
Vec3 Collider::worldScale() const { return transform().lossyScale(); }

}  // namespace engine
