#pragma once
// The physics world's constraint solver. Only engine/physics includes this.
//
// Bullet hands its solver every group of awake bodies each step, with the group's contacts
// and joints. Most groups have neither (a ball in flight, a body alone), and then the
// sequential-impulse solver only adds the step's forces and spin terms to each body's
// velocities, after setting up, iterating over and writing back an empty problem. That
// part is done here directly, with the same operations in the same order, so every
// velocity comes out bit for bit as Bullet's own solver gives it.

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

class Solver final : public btSequentialImpulseConstraintSolver {
 public:
  btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                      btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                      btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override;

  /// Groups that took the short way (contacts and joints: none), since the solver was made.
  long freeGroups() const { return freeGroups_; }

 private:
  long freeGroups_ = 0;
};

}  // namespace engine::detail
