// The physics world's short ways against Bullet's own stepping (its solver for groups
// without contacts or joints, the damping's kept powers): two copies of one scene stepped
// side by side stay equal bit for bit, through flight, spin, forces, damping, locked axes,
// a landing and its bounces.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/detail/Solver.h"
#include "engine/physics/detail/World.h"

namespace {

using engine::detail::DynamicsWorld;
using engine::detail::Solver;

/// A small Bullet world: a floor, a kinematic slider, and bodies thrown into the air.
struct Scene {
  /// Ours: the world and solver of engine/physics; else Bullet's own.
  explicit Scene(bool ours) {
    if (ours) {
      auto s = std::make_unique<Solver>();
      shortWays = s.get();
      solver = std::move(s);
      world = std::make_unique<DynamicsWorld>(&dispatcher, &broadphase, solver.get(), &config);
    } else {
      solver = std::make_unique<btSequentialImpulseConstraintSolver>();
      world = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, solver.get(), &config);
    }
    world->setGravity(btVector3(0, -9.81f, 0));
    add(box, 0.0f, {0, -0.5f, 0});  // the floor
    kinematic = add(small, 0.0f, {-6, 0.5f, 0});
    kinematic->setCollisionFlags(kinematic->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    kinematic->setActivationState(DISABLE_DEACTIVATION);
    btRigidBody* ball = add(sphere, 1.0f, {0, 3, 0});  // lands, bounces, settles and falls asleep
    ball->forceActivationState(ACTIVE_TAG);
    ball->setRestitution(0.6f);
    btRigidBody* spinner = add(brick, 2.0f, {3, 6, 0});  // tumbles, one axis unlike the others
    spinner->setAngularVelocity({4.0f, -1.3f, 0.25f});
    spinner->setDamping(0.1f, 0.3f);
    spinner->setGravity(btVector3(0, 0, 0));
    btRigidBody* locked = add(sphere, 0.5f, {-3, 8, 2});  // slides on x and z only, turns about y
    locked->setLinearFactor({1, 0, 1});
    locked->setAngularFactor({0, 1, 0});
    locked->setGravity(btVector3(0, 0, 0));
    locked->setDamping(0.05f, 0.2f);  // five powers in all: more than the world keeps
    pushed = {spinner, locked};
  }
  ~Scene() {
    for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i) {
      btCollisionObject* o = world->getCollisionObjectArray()[i];
      world->removeCollisionObject(o);
      delete o;
    }
  }

  btRigidBody* add(btCollisionShape& shape, float mass, const btVector3& at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    auto* b = new btRigidBody(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, &shape, inertia));
    b->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    if (mass > 0) b->setActivationState(DISABLE_DEACTIVATION);
    world->addRigidBody(b);
    return b;
  }

  void step(int n) {
    const float t = 0.02f * static_cast<float>(n);
    for (btRigidBody* b : pushed) {
      b->applyCentralForce({2.0f * std::sin(t), 0, 1.5f});
      b->applyTorque({0.3f, 1.0f, -0.2f});
    }
    btTransform k = kinematic->getWorldTransform();
    k.setOrigin(btVector3(-6, 0.5f, t));
    kinematic->setWorldTransform(k);
    world->stepSimulation(0.02f, 0, 0.02f);
  }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  const Solver* shortWays = nullptr;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  btBoxShape box{btVector3(20, 0.5f, 20)};
  btBoxShape small{btVector3(0.5f, 0.5f, 0.5f)};
  btBoxShape brick{btVector3(0.2f, 0.4f, 0.9f)};
  btSphereShape sphere{0.4f};
  btRigidBody* kinematic = nullptr;
  std::vector<btRigidBody*> pushed;
};

bool sameBits(const btRigidBody& a, const btRigidBody& b) {
  return std::memcmp(&a.getWorldTransform(), &b.getWorldTransform(), sizeof(btTransform)) == 0 &&
         std::memcmp(&a.getLinearVelocity(), &b.getLinearVelocity(), 3 * sizeof(btScalar)) == 0 &&
         std::memcmp(&a.getAngularVelocity(), &b.getAngularVelocity(), 3 * sizeof(btScalar)) == 0;
}

TEST(PhysicsShortWays, GiveBulletsOwnAnswerBitForBit) {
  Scene ours(true);
  Scene bullets(false);
  int contactSteps = 0;
  for (int n = 0; n < 400; ++n) {
    ours.step(n);
    bullets.step(n);
    if (ours.dispatcher.getNumManifolds() > 0 && ours.dispatcher.getManifoldByIndexInternal(0)->getNumContacts() > 0)
      ++contactSteps;
    for (int i = 0; i < ours.world->getNumCollisionObjects(); ++i) {
      const btRigidBody* a = btRigidBody::upcast(ours.world->getCollisionObjectArray()[i]);
      const btRigidBody* b = btRigidBody::upcast(bullets.world->getCollisionObjectArray()[i]);
      // The kinematic slider's velocities come from the world's own reading of its move;
      // it touches nothing, so only the bodies that move by themselves are compared.
      if (a->isStaticOrKinematicObject()) continue;
      ASSERT_TRUE(sameBits(*a, *b)) << "body " << i << " after step " << n;
    }
  }
  // Both ways were taken: no contacts before the landing and once the ball sleeps.
  EXPECT_GT(ours.shortWays->freeGroups(), 100);
  EXPECT_GT(contactSteps, 50);
}

}  // namespace
