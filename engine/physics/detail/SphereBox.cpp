/*
 * Computes the contact between a sphere and a box directly and feeds it to Bullet as a collision
 * algorithm. SphereBoxCreateFunc builds one algorithm per pair; each processCollision call runs
 * sphereBoxContact and hands its single point to the manifold result. The geometry always has the
 * normal pointing from box to sphere, so the algorithm remembers in swapped_ which body is the
 * sphere and converts to Bullet's convention at the end.
 */
#include "engine/physics/detail/SphereBox.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <new>

namespace engine::detail {

// Clamps the sphere's centre to the core to find the nearest point q, then measures from there.
// Take a core half size of 0.96, a margin of 0.04 and a sphere of radius 0.5 centred at (2, 0, 0)
// in the box's frame: q is (0.96, 0, 0), the core distance 1.04, the surface distance 0.5 and the
// point on the box (1, 0, 0).
SphereBoxContact sphereBoxContact(const btSphereShape& sphere, const btTransform& sphereAt, const btBoxShape& box,
                                  const btTransform& boxAt) {
  const btVector3& half = box.getHalfExtentsWithoutMargin();  // the core
  const btScalar margin = box.getMargin();
  const btVector3 c = boxAt.invXform(sphereAt.getOrigin());  // the centre in the box's frame
  btVector3 q(btClamped(c.x(), -half.x(), half.x()), btClamped(c.y(), -half.y(), half.y()),
              btClamped(c.z(), -half.z(), half.z()));
  const btVector3 d = c - q;
  const btScalar len2 = d.length2();
  btVector3 n;
  btScalar coreDistance;
  // Below this length the difference gives no usable direction, and dividing by it could blow up.
  if (len2 > SIMD_EPSILON * SIMD_EPSILON) {
    coreDistance = btSqrt(len2);
    n = d / coreDistance;
  } else {
    // The centre is inside the core: out through the nearest face.
    int axis = 0;
    // Looks for the face with the least depth; on a tie the earlier axis stays. With core half
    // sizes of 1 and the centre at (0.2, -0.9, 0), the depths are 0.8, 0.1 and 1, so the normal is
    // -y and the core distance -0.1.
    btScalar best = half[0] - btFabs(c[0]);
    for (int i = 1; i < 3; ++i)
      if (half[i] - btFabs(c[i]) < best) {
        best = half[i] - btFabs(c[i]);
        axis = i;
      }
    n.setZero();
    n[axis] = c[axis] < 0 ? btScalar(-1) : btScalar(1);
    q = c;
    q[axis] = n[axis] * half[axis];
    coreDistance = -best;
  }
  // Bullet's sphere reports its whole radius as its margin, so this subtracts the radius and the
  // box's margin.
  return {boxAt.getBasis() * n, boxAt(q + n * margin), coreDistance - sphere.getMargin() - margin};
}

namespace {

class SphereBoxAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  SphereBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* b0,
                     const btCollisionObjectWrapper* b1, bool swapped)
      : btActivatingCollisionAlgorithm(ci, b0, b1), manifold_(ci.m_manifold), swapped_(swapped) {}

  ~SphereBoxAlgorithm() override {
    // A manifold handed in through the construction info belongs to whoever supplied it; only one
    // made here is released here.
    if (ownManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
  }

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo&, btManifoldResult* resultOut) override {
    if (!manifold_) {
      manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
      ownManifold_ = true;
    }
    resultOut->setPersistentManifold(manifold_);
    const btCollisionObjectWrapper* sw = swapped_ ? body1 : body0;
    const btCollisionObjectWrapper* bw = swapped_ ? body0 : body1;
    const auto* sphere = static_cast<const btSphereShape*>(sw->getCollisionShape());
    const auto* box = static_cast<const btBoxShape*>(bw->getCollisionShape());
    const SphereBoxContact k = sphereBoxContact(*sphere, sw->getWorldTransform(), *box, bw->getWorldTransform());
    // The manifold result drops points beyond the breaking threshold and computes the
    // point on body0 from the one on body1.
    if (!swapped_) {
      resultOut->addContactPoint(k.normal, k.onBox, k.distance);
    } else {
      // Bullet wants the point on body1 and a normal pointing from body1 to body0. In swapped
      // order body1 is the sphere, so the normal is negated and the point moves to the sphere's
      // surface facing the box.
      const btVector3 onSphere = sw->getWorldTransform().getOrigin() - k.normal * sphere->getMargin();
      resultOut->addContactPoint(-k.normal, onSphere, k.distance);
    }
    // Drops points that have drifted apart since earlier steps; a supplied manifold is left for
    // its owner to refresh.
    if (ownManifold_) resultOut->refreshContactPoints();
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;  // the discrete world sweeps fast bodies itself
  }

  void getAllContactManifolds(btManifoldArray& out) override {
    if (manifold_ && ownManifold_) out.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_;
  bool ownManifold_ = false;
  bool swapped_;
};

}  // namespace

btCollisionAlgorithm* SphereBoxCreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                    const btCollisionObjectWrapper* body0,
                                                                    const btCollisionObjectWrapper* body1) {
  // The memory comes from the dispatcher because Bullet destroys algorithms by calling the
  // destructor and returning the block to the dispatcher, so a plain new would not match.
  void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereBoxAlgorithm));
  return new (mem) SphereBoxAlgorithm(ci, body0, body1, m_swapped);
}

}  // namespace engine::detail
