/*
 * Steps groups of bodies that have no contacts and no constraints by adding their forces, torques
 * and gyroscopic terms straight to the velocities, and passes all other groups to Bullet's
 * sequential impulse solver. The order of the floating-point operations matters: regrouping them
 * can change the last bits of a result.
 */
#include "engine/physics/detail/Solver.h"

namespace engine::detail {

btScalar Solver::solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                            btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                            btIDebugDraw* debugDrawer, btDispatcher* dispatcher) {
  if (numManifolds != 0 || numConstraints != 0)
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds, constraints,
                                                           numConstraints, info, debugDrawer, dispatcher);
  ++freeGroups_;
  const btScalar dt = info.m_timeStep;
  // The solver's velocity changes, nought without contacts: added all the same, as they
  // turn a negative zero positive.
  const btVector3 noChange(0, 0, 0);
  for (int i = 0; i < numBodies; ++i) {
    // Bullet's solver uses this id as an index into its own body list; -1 means no entry.
    bodies[i]->setCompanionId(-1);
    btRigidBody* b = btRigidBody::upcast(bodies[i]);
    // The solver keeps state only for bodies that move: dynamic or kinematic ones.
    if (!b || (b->getInvMass() == btScalar(0) && !b->isKinematicObject())) continue;
    // 20 N on 2 kg over 0.02 s add 0.2 units/s.
    const btVector3 force = b->getTotalForce() * b->getInvMass() * dt;
    btVector3 torque = b->getTotalTorque() * b->getInvInertiaTensorWorld() * dt;
    // Kinematic bodies get this far with an inverse mass of 0 and take no gyroscopic term.
    if (b->getInvMass() != btScalar(0)) {
      const int flags = b->getFlags();
      if (flags & BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT)
        torque -= b->computeGyroscopicForceExplicit(info.m_maxGyroscopicForce) * b->getInvInertiaTensorWorld() * dt;
      if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD) torque += b->computeGyroscopicImpulseImplicit_World(dt);
      if (flags & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY) torque += b->computeGyroscopicImpulseImplicit_Body(dt);
    }
    b->setLinearVelocity((b->getLinearVelocity() + noChange) + force);
    b->setAngularVelocity((b->getAngularVelocity() + noChange) + torque);
  }
  return 0;
}

}  // namespace engine::detail
