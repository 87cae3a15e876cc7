#pragma once
// The physics world of the running scene, a runtime service.
//
// Frame step 3: after onPhysicsStep of every component the world is stepped once by the
// fixed physics step (0.02 s); then the objects' Transforms receive the bodies' placements;
// then the step's contact callbacks run. Same inputs give bitwise-identical results.
//
// Callbacks, computed as the difference between the touching collider pairs after this
// step and after the previous one (a pair starts touching when its surfaces meet and
// stops when they part: when the parts' world-aligned bounds no longer overlap, or the
// surfaces have drifted apart by more than a small margin, about 0.02 units):
//   onTriggerExit   for pairs with a trigger that stopped touching,
//   onTriggerEnter  for pairs with a trigger that started touching,
//   onCollision     for solid pairs that started touching (once per contact episode),
// in that order, each group sorted by the colliders' order of joining the world. Each
// goes to every enabled component of the collider's object, and of the body's object when
// the body sits on a parent. A pair needs a rigid body on at least one side; solid
// contacts need a dynamic (non-kinematic) one. A collider that leaves the world (removed,
// deactivated, disabled) takes its pairs with it without exit callbacks.
//
// One world per scene: scene unloading drops every body and collider of the old scene.
// Settings (gravity, layer names, layer collision matrix) belong to the service and stay.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Runtime;
class Collider;
class RigidBody;
namespace detail {
class WorldImpl;
WorldImpl* worldOf(Runtime& rt);
}  // namespace detail

class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(Runtime& rt);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// units/s², (0, −9.81, 0) by default.
  Vec3 gravity() const;
  void setGravity(Vec3 g);

  // Layers 0 … 31. Layer 0 is named "Default"; the others are unnamed until named.
  void setLayerName(int layer, std::string name);
  /// The name, or an empty string for an unnamed or invalid layer.
  const std::string& layerName(int layer) const;
  /// The layer of that name, or −1.
  int nameToLayer(std::string_view name) const;
  /// Mask of the named layers; unknown names add nothing (and are logged once).
  std::uint32_t layerMask(std::initializer_list<std::string_view> names) const;
  /// Layer collision matrix (symmetric): whether colliders on these layers meet at all.
  bool layersCollide(int a, int b) const;
  void setLayersCollide(int a, int b, bool collide);

  /// Colliders overlapping the sphere whose layer is in `layerMask`, in the order they
  /// joined the world. Pointers are valid for the current call only.
  std::vector<Collider*> overlapSphere(Vec3 centre, float radius, std::uint32_t layerMask = kAllLayers,
                                       bool includeTriggers = true);
  /// The nearest collider hit along the ray within maxDistance, or false.
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
               std::uint32_t layerMask = kAllLayers, bool includeTriggers = true);

  /// Counts of bodies and colliders in the world (tests, statistics).
  int bodyCount() const;
  int colliderCount() const;

  void physicsStep(Runtime& rt, double dt) override;
  void sceneUnloading(Runtime& rt) override;

 private:
  // Bodies and colliders join and leave the world through detail::worldOf.
  friend detail::WorldImpl* detail::worldOf(Runtime& rt);
  std::unique_ptr<detail::WorldImpl> impl_;
};

/// The runtime's physics world, created on first use.
PhysicsWorld& physicsWorld(Runtime& rt);

}  // namespace engine
