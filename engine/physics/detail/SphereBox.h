#pragma once
// Sphere against box in closed form, for the physics world's dispatcher. Only
// engine/physics includes this.
//
// Bullet sends a sphere against a box through its general convex pair (GJK, iterative),
// the larger part of a step's cost where walkers are balls in a maze of blocks. The answer
// has a closed form in the same geometry GJK sees: the sphere's centre against the box's
// core (the box shrunk by its collision margin), the distance less the sphere's radius and
// the margin; so the box's edges are rounded by its margin, exactly as before.

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

/// Contact of a sphere and a box placed in the world, in that geometry.
struct SphereBoxContact {
  btVector3 normal;   // world, from the box towards the sphere's centre (unit)
  btVector3 onBox;    // world, the point on the box's rounded surface
  btScalar distance;  // surface distance, negative when they overlap
};

SphereBoxContact sphereBoxContact(const btSphereShape& sphere, const btTransform& sphereAt, const btBoxShape& box,
                                  const btTransform& boxAt);

/// The dispatcher's algorithm for sphere–box pairs (either order), keeping the manifold as
/// Bullet's convex pair does: made on the first evaluation, refreshed after each.
class SphereBoxCreateFunc final : public btCollisionAlgorithmCreateFunc {
 public:
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override;
};

}  // namespace engine::detail
