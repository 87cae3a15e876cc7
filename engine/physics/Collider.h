#pragma once
// Base of the colliders (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider).
//
// A collider joins the object's physics world when it becomes active and leaves it when it
// is deactivated, disabled or removed. It belongs to the nearest active RigidBody on its own
// object or a parent (several colliders of one body form one compound shape); a collider
// with no body is static. Sizes are in the object's local units and follow the object's
// world scale (lossyScale). The collision layer is the object's layer (SceneObject::layer()).
//
// Triggers: a trigger collider reports onTriggerEnter / onTriggerExit instead of colliding.
// A body whose colliders are all triggers is a moving trigger (it still falls and flies);
// trigger colliders on a body that also has solid colliders are ignored with a warning.

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class RigidBody;
class PhysicsWorld;
namespace detail {
struct Shape;
struct StaticRec;
class WorldImpl;
}  // namespace detail

class Collider : public Component {
 public:
  ~Collider() override;

  /// Centre of the shape in the object's local space.
  Vec3 center() const { return center_; }
  void setCenter(Vec3 c);
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  const PhysicsMaterial& material() const { return material_; }
  void setMaterial(const PhysicsMaterial& m) { material_ = m; }

  /// World-aligned box around the collider as its object is placed now.
  virtual Bounds bounds() const = 0;
  /// The point of the collider nearest `point` (world space); `point` itself when inside.
  virtual Vec3 closestPoint(Vec3 point) const = 0;
  /// The body this collider moves with, or null for a static collider.
  RigidBody* attachedRigidbody() const;
  /// The collision layer: the object's layer.
  int layer() const;

  void onActivate() override;
  void onDeactivate() override;

 protected:
  /// Call after a change of the shape's own settings (size, radius, mesh).
  void shapeChanged();
  /// World placement of the shape: centre, rotation, and the object's world scale.
  Vec3 worldCenter() const;
  Quat worldRotation() const;
  Vec3 worldScale() const;

 private:
  friend class detail::WorldImpl;
  friend class PhysicsWorld;
  /// A Bullet shape for the given world scale, centred on the origin of its own frame.
  virtual std::unique_ptr<detail::Shape> buildShape(Vec3 scale) const = 0;
  /// Radius of the largest sphere around the centre that fits inside (fast-motion sweeps).
  virtual float innerRadius(Vec3 scale) const = 0;
  /// Whether the shape may move with a body (triangle meshes may not).
  virtual bool movable() const { return true; }

  Vec3 center_{0.0f};
  bool trigger_ = false;
  PhysicsMaterial material_;

  // World bookkeeping (owned by detail::WorldImpl).
  bool registered_ = false;
  RigidBody* attached_ = nullptr;
  detail::StaticRec* static_ = nullptr;
  std::uint64_t order_ = 0;          // registration order: the stable order of callbacks
  std::uint64_t syncedVersion_ = ~0ull;
  Vec3 syncedScale_{0.0f};
};

}  // namespace engine
