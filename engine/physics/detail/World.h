#pragma once
// Internals of the physics world: Bullet objects and the records that tie them to
// components. Only engine/physics includes this.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Solver.h"
#include "engine/physics/detail/SphereBox.h"

namespace engine {
class Runtime;
}

namespace engine::detail {

inline btVector3 toBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion toBt(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vec3 fromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat fromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

/// A Bullet shape and the data it points into.
struct Shape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;
};

// Kinds stored in btCollisionObject::getUserIndex().
inline constexpr int kKindBody = 1;
inline constexpr int kKindStatic = 2;
inline constexpr int kKindQuery = 3;

struct BodyRec {
  RigidBody* rb = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<std::unique_ptr<Shape>> childShapes;
  std::vector<Collider*> colliders;  // compound child i is colliders[i]
  std::unique_ptr<btRigidBody> body;
  bool shapeDirty = true;
  bool inWorld = false;
  bool triggerBody = false;  // every collider is a trigger
  int layer = 0;
  Vec3 scale{1.0f};
  Vec3 preStepVelocity{0.0f};
  // The basis last read back and its rotation: most bodies never turn, and reading a
  // rotation out of a basis is the costly part of the sync.
  btMatrix3x3 readBasis{0, 0, 0, 0, 0, 0, 0, 0, 0};
  btQuaternion readRotation{0, 0, 0, 1};
};

struct StaticRec {
  Collider* collider = nullptr;
  std::unique_ptr<Shape> shape;
  std::unique_ptr<btCollisionObject> obj;
  int layer = 0;
  std::size_t slot = 0;  // index in WorldImpl::staticRecs
  // A moving static's broadphase bounds reach ahead along its last move, so that a steady
  // mover (a scrolling course) re-enters the broadphase every few steps, not every step.
  btVector3 lastOrigin{0, 0, 0};
  btVector3 fatMin{0, 0, 0}, fatMax{0, 0, 0};
  bool fat = false;  // fatMin/fatMax are the bounds the broadphase holds
};

/// Pair of colliders touching after a step; a < b by join order.
struct TouchPair {
  Collider* a;
  Collider* b;
  std::uint64_t ka, kb;
  bool trigger;
};

/// One contact point of a step, in Bullet's manifold order (onCollision's contacts).
struct RawPoint {
  Vec3 onBody0, onBody1;  // Bullet's manifold order
  Vec3 normal;            // from pair.b towards pair.a
  float distance;
  bool flipped;           // body0 is pair.b
};

/// A contact point, or a touching child pair of a trigger pair, seen after a step.
struct ContactEntry {
  Collider* a;  // a < b by join order
  Collider* b;
  std::uint64_t ka, kb;
  std::uint32_t seq;  // order of gathering: keeps manifold order within a pair
  int point;          // index into WorldImpl::stepPoints, or −1 (trigger pairs)
  float distance;
};

class TriggerAlgorithm;
class WorldImpl;

/// Bullet's dispatcher with a way back to the world (for the near callback).
class Dispatcher : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration* config, WorldImpl& w) : btCollisionDispatcher(config), world(w) {}
  WorldImpl& world;
};

/// btDiscreteDynamicsWorld that tells which manifolds are only predicted contacts.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  bool isPredictive(const btPersistentManifold* m) const {
    for (int i = 0; i < m_predictiveManifolds.size(); ++i)
      if (m_predictiveManifolds[i] == m) return true;
    return false;
  }
  int predictiveCount() const { return m_predictiveManifolds.size(); }
  /// Kinematic bodies take their velocities from their last move, as in Bullet's own; one
  /// whose rotation stayed the same (a sliding paddle) spares the rotation arithmetic, its
  /// spin is nought.
  void saveKinematicState(btScalar timeStep) override;
  /// As Bullet's own: each dynamic body damped, then its motion predicted. The damping's
  /// powers are kept, as the same few drags and the one step come back every step.
  void predictUnconstraintMotion(btScalar timeStep) override;

 private:
  /// btPow(base, exponent), remembered for the last few arguments.
  btScalar power(btScalar base, btScalar exponent);
  struct Power {
    btScalar base, exponent, value;
  };
  std::array<Power, 4> powers_ = [] {
    std::array<Power, 4> none;
    none.fill({std::nanf(""), 0, 0});  // matches no argument
    return none;
  }();
  std::size_t nextPower_ = 0;
};

class WorldImpl {
 public:
  explicit WorldImpl(Runtime& rt);
  ~WorldImpl();

  Runtime& rt;
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  std::array<std::string, 32> layerNames;
  std::array<std::uint32_t, 32> layerMatrix;

  std::unique_ptr<btDefaultCollisionConfiguration> config;
  SphereBoxCreateFunc sphereBox, boxSphere;  // the dispatcher's sphere–box pairs, both orders
  std::unique_ptr<Dispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<Solver> solver;
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::unique_ptr<DynamicsWorld> world;

  std::vector<Collider*> colliders;  // join order
  std::vector<RigidBody*> bodies;    // join order
  std::vector<std::unique_ptr<BodyRec>> bodyRecs;
  /// In creation order; a destroyed record leaves a null slot until compactStatics().
  std::vector<std::unique_ptr<StaticRec>> staticRecs;
  std::size_t deadStatics = 0;  // null slots in staticRecs
  /// Each static collider by the transform it sits on, which is watched while it has one.
  std::unordered_multimap<const Transform*, Collider*> staticsAt;
  std::vector<Transform*> movedScratch;  // syncStatics' buffers, kept for their capacity
  std::vector<Collider*> checkScratch;
  std::vector<TouchPair> touching;   // sorted by (ka, kb)
  TriggerAlgorithm* triggerPairs = nullptr;  // every live trigger pair algorithm (a list)
  // Scratch of step(), kept to spare allocations.
  std::vector<ContactEntry> stepEntries;
  std::vector<RawPoint> stepPoints;
  std::vector<TouchPair> stepNow;
  std::vector<std::pair<std::size_t, std::size_t>> stepNowRange;  // entries of stepNow[i]
  std::unordered_map<const SceneObject*, RigidBody*> bodyOwners;  // scratch of flushStructure()
  bool structureDirty = false;
  std::uint64_t nextOrder = 1;

  void createWorld();
  void destroyWorld();

  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void colliderChanged(Collider& c);
  void addBody(RigidBody& b);
  void removeBody(RigidBody& b);
  void bodyChanged(RigidBody& b);  // kinematic, mass or similar: rebuild

  /// Brings Bullet up to date with the components: structure, shapes, teleports.
  void flush();
  void flushStructure();
  void step(double dt);
  void dropScene();

  /// The collider a contact point refers to.
  static Collider* colliderOf(const btCollisionObject* obj, int childIndex);
  /// Sum of the versions of `t` and its parents: changes whenever its world placement may have.
  static std::uint64_t chainVersion(const Transform& t);
  /// As chainVersion, stopping below `stop` (placement relative to `stop`).
  static std::uint64_t chainVersionBelow(const Transform& t, const Transform& stop);
  /// Distance from `p` to the nearest collider of the body (0 inside).
  float distanceToBody(const RigidBody& b, Vec3 p);

 private:
  void rebuildBody(BodyRec& rec);
  void removeBodyFromWorld(BodyRec& rec);
  void addBodyToWorld(BodyRec& rec);
  void createStatic(Collider& c);
  void destroyStatic(Collider& c);
  void placeStatic(StaticRec& rec);
  void syncBeforeStep(bool applyMoves);
  void syncStatics();
  void compactStatics();
  /// Starts or ends the watch on a static collider's transform.
  void watchStatic(Collider& c, bool on);
  /// The static colliders at or below `t`, into `out`.
  void staticsBelow(const Transform& t, std::vector<Collider*>& out) const;
  void syncAfterStep();
  void erasePairsOf(const Collider* c);
  /// The first registered body among the components of `o`, or null.
  static RigidBody* firstBodyOn(const SceneObject& o);
  int collisionFlagsFor(const BodyRec& rec) const;
};

/// The world of the runtime's physics service, or null while there is none.
WorldImpl* worldOf(Runtime& rt);
/// The world of the runtime's physics service, created on first use.
WorldImpl& worldFor(Runtime& rt);
float bulletDamping(float drag, float dt);

}  // namespace engine::detail
