#include "engine/physics/detail/World.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <new>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {
namespace {

// A pair starts touching when its surfaces are this close (units); it stays touching while
// Bullet keeps a contact point for it (until they are more than 0.02 apart).
constexpr float kTouchStart = 1e-3f;

struct LayerFilter : btOverlapFilterCallback {
  const WorldImpl* world;
  explicit LayerFilter(const WorldImpl* w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (o0->getUserIndex() == kKindStatic && o1->getUserIndex() == kKindStatic) return false;
    // Two solid colliders without a dynamic body between them (a kinematic paddle along a
    // wall) neither push each other nor report a contact: spare the pair its narrow phase.
    // Triggers keep their pairs, kinematic or not.
    if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject() && o0->hasContactResponse() &&
        o1->hasContactResponse())
      return false;
    const int l0 = o0->getUserIndex2(), l1 = o1->getUserIndex2();
    if (l0 < 0 || l0 > 31 || l1 < 0 || l1 > 31) return true;
    return (world->layerMatrix[static_cast<std::size_t>(l0)] >> l1) & 1u;
  }
};

// Combines the two colliders' materials into each new contact point.
bool contactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                  const btCollisionObjectWrapper* w1, int, int index1) {
  const Collider* a = WorldImpl::colliderOf(w0->getCollisionObject(), index0);
  const Collider* b = WorldImpl::colliderOf(w1->getCollisionObject(), index1);
  if (!a || !b) return false;
  const PhysicsMaterial& ma = a->material();
  const PhysicsMaterial& mb = b->material();
  cp.m_combinedFriction = combineMaterialValue(ma.friction, ma.frictionCombine, mb.friction, mb.frictionCombine);
  cp.m_combinedRestitution = combineMaterialValue(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
  return true;
}

bool pairLess(const TouchPair& x, const TouchPair& y) { return x.ka != y.ka ? x.ka < y.ka : x.kb < y.kb; }

// Stand-in distance of two shapes known to overlap (the depth is never computed).
constexpr btScalar kOverlapping = -1.0f;

bool isIdentity(const btMatrix3x3& m) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (m[i][j] != btScalar(i == j ? 1 : 0)) return false;
  return true;
}

// Surface distance of two convex shapes placed in the world, in the geometry Bullet's own
// contact generation uses: sharp boxes for box against box (its box-box collider works on
// the full extents), otherwise the shapes' cores grown by their margins (GJK's view, which
// is exact for spheres and capsules; sphere against box in closed form, as their solid
// contacts are). Overlapping shapes give a value ≤ 0. False when the
// surfaces are farther apart than `limit` (for two spheres: apart at all, as Bullet keeps
// no contact between parted spheres).
bool surfaceDistance(const btCollisionShape* s0, const btTransform& t0, const btCollisionShape* s1,
                     const btTransform& t1, btScalar limit, btScalar& out) {
  if (s0->getShapeType() == BOX_SHAPE_PROXYTYPE && s1->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    // Separating axes: the largest gap along the faces' normals and the edges' cross products.
    const btVector3 h0 = static_cast<const btBoxShape*>(s0)->getHalfExtentsWithMargin();
    const btVector3 h1 = static_cast<const btBoxShape*>(s1)->getHalfExtentsWithMargin();
    const btVector3 d = t1.getOrigin() - t0.getOrigin();
    if (isIdentity(t0.getBasis()) && isIdentity(t1.getBasis())) {
      // Both unturned (a stage's blocks, blasts, pick-ups): the edges' axes repeat the faces'
      // ones, so the three face axes give the same largest gap, bit for bit.
      out = -BT_LARGE_FLOAT;
      for (int i = 0; i < 3; ++i) out = btMax(out, btFabs(d[i]) - h0[i] - h1[i]);
      return out <= limit;
    }
    btVector3 u0[3], u1[3];
    for (int i = 0; i < 3; ++i) {
      u0[i] = t0.getBasis().getColumn(i);
      u1[i] = t1.getBasis().getColumn(i);
    }
    btScalar gap = -BT_LARGE_FLOAT;
    auto axis = [&](const btVector3& l) {
      const btScalar len2 = l.length2();
      if (len2 < btScalar(1e-6)) return;  // (nearly) parallel edges: the faces' axes cover them
      const btVector3 n = l / btSqrt(len2);
      const btScalar r0 = h0.x() * btFabs(u0[0].dot(n)) + h0.y() * btFabs(u0[1].dot(n)) + h0.z() * btFabs(u0[2].dot(n));
      const btScalar r1 = h1.x() * btFabs(u1[0].dot(n)) + h1.y() * btFabs(u1[1].dot(n)) + h1.z() * btFabs(u1[2].dot(n));
      gap = btMax(gap, btFabs(d.dot(n)) - r0 - r1);
    };
    for (int i = 0; i < 3; ++i) {
      axis(u0[i]);
      axis(u1[i]);
    }
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) axis(u0[i].cross(u1[j]));
    out = gap;
    return out <= limit;
  }
  if (s0->getShapeType() == SPHERE_SHAPE_PROXYTYPE && s1->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    // Bullet's sphere-sphere collider keeps no contact once the spheres part: no margin.
    out = (t1.getOrigin() - t0.getOrigin()).length() - static_cast<const btSphereShape*>(s0)->getRadius() -
          static_cast<const btSphereShape*>(s1)->getRadius();
    return out <= 0;
  }
  if (s0->getShapeType() == SPHERE_SHAPE_PROXYTYPE && s1->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    out = sphereBoxContact(*static_cast<const btSphereShape*>(s0), t0, *static_cast<const btBoxShape*>(s1), t1).distance;
    return out <= limit;
  }
  if (s0->getShapeType() == BOX_SHAPE_PROXYTYPE && s1->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    out = sphereBoxContact(*static_cast<const btSphereShape*>(s1), t1, *static_cast<const btBoxShape*>(s0), t0).distance;
    return out <= limit;
  }
  const auto* c0 = static_cast<const btConvexShape*>(s0);
  const auto* c1 = static_cast<const btConvexShape*>(s1);
  btVector3 guess = t0.getOrigin() - t1.getOrigin();
  if (guess.fuzzyZero()) guess.setValue(1, 0, 0);
  btGjkEpaSolver2::sResults r;
  if (btGjkEpaSolver2::Distance(c0, t0, c1, t1, guess, r)) {
    out = r.distance - c0->getMargin() - c1->getMargin();  // between the cores, less the margins
  } else if (r.status == btGjkEpaSolver2::sResults::Penetrating) {
    out = kOverlapping;  // the cores overlap
  } else {
    // GJK gave up (a degenerate case): settle it with the full shapes.
    out = btGjkEpaSolver2::Penetration(c0, t0, c1, t1, guess, r) ? kOverlapping : BT_LARGE_FLOAT;
  }
  return out <= limit;
}

// Calls fn(childIndex, shape, worldTransform) for each part of the object's shape: the
// children of a compound (with their index), or the shape itself (index −1).
template <class Fn>
void eachPart(const btCollisionObject* o, Fn&& fn) {
  const btCollisionShape* s = o->getCollisionShape();
  const btTransform& w = o->getWorldTransform();
  if (!s->isCompound()) {
    fn(-1, s, w);
    return;
  }
  const auto* c = static_cast<const btCompoundShape*>(s);
  for (int i = 0; i < c->getNumChildShapes(); ++i) fn(i, c->getChildShape(i), w * c->getChildTransform(i));
}

// One convex part: a convex shape, or a compound of one convex child (most bodies).
bool singleConvexPart(const btCollisionObject* o) {
  const btCollisionShape* s = o->getCollisionShape();
  if (!s->isCompound()) return s->isConvex();
  const auto* c = static_cast<const btCompoundShape*>(s);
  return c->getNumChildShapes() == 1 && c->getChildShape(0)->isConvex();
}

}  // namespace

// --- trigger pairs ---
//
// A pair with a trigger never reaches the solver, so it only needs a yes/no answer, but
// Bullet's contact generation would also find the penetration depth of every deep overlap
// (EPA), the larger part of a step's cost in a world of trigger zones. Such pairs, when each
// side is one convex part, get this algorithm in place of Bullet's (bodies of several
// colliders keep Bullet's, whose order of child contacts this does not reproduce). After
// each evaluation it tells which parts touch, by the rules Bullet's contact points follow:
//  - the parts' world-aligned bounds overlap (Bullet drops a compound child's contacts as
//    soon as its bounds leave the other's);
//  - the surfaces are no farther apart than the pair's contact breaking threshold (Bullet's
//    manifold drops points beyond it).
// step() then applies the start rule (kTouchStart), as for contact points. While both
// objects sleep the pair is not evaluated and keeps its last answer, as Bullet keeps a
// sleeping pair's manifold: a resting body stays inside its trigger.
//
// Each part pair whose bounds overlap holds an empty manifold for as long as Bullet's child
// algorithm would hold its own. The solver never sees it, but the dispatcher's manifold
// list keeps the same order as with Bullet's algorithms, and that order is the order in
// which the solver visits the solid contacts: the simulation stays bitwise the same.

class TriggerAlgorithm final : public btCollisionAlgorithm {
 public:
  struct Part {
    int child0, child1;  // compound child indices, −1 for a plain shape
    btPersistentManifold* placeholder;
    bool touching;  // within the breaking threshold at the last evaluation
    btScalar distance;
    bool overlapping;  // during an evaluation: the bounds overlap
  };

  TriggerAlgorithm(Dispatcher& d, const btCollisionObject* o0, const btCollisionObject* o1)
      : world_(d.world), obj0(o0), obj1(o1) {
    m_dispatcher = &d;
    // As btCollisionDispatcher::getNewManifold picks it for a manifold of these objects.
    breaking_ = btMin(o0->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold),
                      o1->getCollisionShape()->getContactBreakingThreshold(gContactBreakingThreshold));
    next = world_.triggerPairs;
    if (next) next->prev = this;
    world_.triggerPairs = this;
  }
  ~TriggerAlgorithm() override {
    for (const Part& p : parts) m_dispatcher->releaseManifold(p.placeholder);
    if (prev) prev->next = next;
    else world_.triggerPairs = next;
    if (next) next->prev = prev;
  }
  TriggerAlgorithm(const TriggerAlgorithm&) = delete;
  TriggerAlgorithm& operator=(const TriggerAlgorithm&) = delete;

  /// Whether this algorithm serves the pair (the same answer for the pair's whole life:
  /// flags and shapes change only while an object is out of the world).
  static bool serves(const btCollisionObject* o0, const btCollisionObject* o1) {
    return (!o0->hasContactResponse() || !o1->hasContactResponse()) && singleConvexPart(o0) && singleConvexPart(o1);
  }

  void evaluate() {
    // Parts stay sorted by (child0, child1): they are visited in that order.
    std::size_t at = 0;
    eachPart(obj0, [&](int i0, const btCollisionShape* s0, const btTransform& t0) {
      btVector3 lo0, hi0;
      s0->getAabb(t0, lo0, hi0);
      eachPart(obj1, [&](int i1, const btCollisionShape* s1, const btTransform& t1) {
        btVector3 lo1, hi1;
        s1->getAabb(t1, lo1, hi1);
        const bool known = at < parts.size() && parts[at].child0 == i0 && parts[at].child1 == i1;
        if (!TestAabbAgainstAabb2(lo0, hi0, lo1, hi1)) {
          if (known) ++at;  // released below, after the visit, as Bullet does
          return;
        }
        if (!known)
          parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(at),
                       Part{i0, i1, m_dispatcher->getNewManifold(obj0, obj1), false, 0, false});
        Part& p = parts[at++];
        p.touching = surfaceDistance(s0, t0, s1, t1, breaking_, p.distance);
        p.overlapping = true;
      });
    });
    // Parts whose bounds parted.
    std::size_t kept = 0;
    for (Part& p : parts) {
      if (!p.overlapping) {
        m_dispatcher->releaseManifold(p.placeholder);
        continue;
      }
      p.overlapping = false;
      parts[kept++] = p;
    }
    parts.resize(kept);
  }

  // Never dispatched through these: the near callback calls evaluate().
  void processCollision(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*, const btDispatcherInfo&,
                        btManifoldResult*) override {}
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray&) override {}

 private:
  WorldImpl& world_;
  btScalar breaking_ = 0;

 public:
  const btCollisionObject* obj0;
  const btCollisionObject* obj1;
  std::vector<Part> parts;  // part pairs whose bounds overlapped at the last evaluation
  TriggerAlgorithm* prev = nullptr;
  TriggerAlgorithm* next = nullptr;
};

namespace {

void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
  auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!TriggerAlgorithm::serves(o0, o1)) {
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
    return;
  }
  if (!d.needsCollision(o0, o1)) return;  // both asleep: the last answer stands
  if (!pair.m_algorithm) {
    // Bullet frees a pair's algorithm with the destructor and freeCollisionAlgorithm, which
    // takes memory from outside its pool back with btAlignedFree.
    void* mem = btAlignedAlloc(sizeof(TriggerAlgorithm), 16);
    pair.m_algorithm = new (mem) TriggerAlgorithm(static_cast<Dispatcher&>(d), o0, o1);
  }
  assert(dynamic_cast<TriggerAlgorithm*>(pair.m_algorithm));
  static_cast<TriggerAlgorithm*>(pair.m_algorithm)->evaluate();
}

}  // namespace

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
  if (timeStep == btScalar(0)) return;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& b = *m_nonStaticRigidBodies[i];
    if (!b.isKinematicObject() || b.getActivationState() == ISLAND_SLEEPING) continue;
    const btTransform& from = b.getInterpolationWorldTransform();
    const btTransform& to = b.getWorldTransform();
    if (!(from.getBasis() == to.getBasis())) {
      b.saveKinematicState(timeStep);
      continue;
    }
    const btVector3 velocity = (to.getOrigin() - from.getOrigin()) / timeStep;
    b.setLinearVelocity(velocity);
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setInterpolationLinearVelocity(velocity);
    b.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    b.setInterpolationWorldTransform(to);
  }
}

btScalar DynamicsWorld::power(btScalar base, btScalar exponent) {
  for (const Power& p : powers_)
    if (p.base == base && p.exponent == exponent) return p.value;
  Power& slot = powers_[nextPower_];
  nextPower_ = (nextPower_ + 1) % powers_.size();
  slot = {base, exponent, btPow(base, exponent)};
  return slot.value;
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& b = *m_nonStaticRigidBodies[i];
    if (b.isStaticOrKinematicObject()) continue;
    // btRigidBody::applyDamping without its extra damping, which no body of ours asks for.
    b.setLinearVelocity(b.getLinearVelocity() * power(btScalar(1) - b.getLinearDamping(), timeStep));
    b.setAngularVelocity(b.getAngularVelocity() * power(btScalar(1) - b.getAngularDamping(), timeStep));
    b.predictIntegratedTransform(timeStep, b.getInterpolationWorldTransform());
  }
}

float bulletDamping(float drag, float dt) {
  if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
  // Bullet scales by (1 − d)^dt per step; we want 1 / (1 + drag·dt).
  const double d = 1.0 - std::pow(1.0 + double(dt) * double(drag), -1.0 / double(dt));
  return static_cast<float>(std::clamp(d, 0.0, 1.0));
}

WorldImpl::WorldImpl(Runtime& r) : rt(r) {
  layerNames[0] = "Default";
  layerMatrix.fill(0xffffffffu);
  filter = std::make_unique<LayerFilter>(this);
  createWorld();
}

WorldImpl::~WorldImpl() {
  for (RigidBody* b : bodies) {
    b->registered_ = false;
    b->rec_ = nullptr;
  }
  for (Collider* c : colliders) {
    c->registered_ = false;
    c->attached_ = nullptr;
    c->static_ = nullptr;
  }
  destroyWorld();
}

void WorldImpl::createWorld() {
  gContactAddedCallback = &contactAdded;
  config = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher = std::make_unique<Dispatcher>(config.get(), *this);
  dispatcher->setNearCallback(&nearCallback);
  boxSphere.m_swapped = true;
  dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
  dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<Solver>();
  world = std::make_unique<DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  world->setGravity(toBt(gravity));
  world->setForceUpdateAllAabbs(false);  // statics are refreshed when they move
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
}

void WorldImpl::destroyWorld() {
  for (auto& r : bodyRecs) removeBodyFromWorld(*r);
  for (auto& s : staticRecs)
    if (s && s->obj) world->removeCollisionObject(s->obj.get());
  bodyRecs.clear();
  staticRecs.clear();
  deadStatics = 0;
  touching.clear();
  world.reset();
  solver.reset();
  broadphase.reset();
  dispatcher.reset();
  config.reset();
}

void WorldImpl::dropScene() {
  std::vector<RigidBody*> keptBodies;
  std::vector<Collider*> keptColliders;
  for (RigidBody* b : bodies) {
    if (b->rec_ && b->rec_->body) {
      b->velocity_ = b->velocity();
      b->angularVelocity_ = b->angularVelocity();
    }
    b->rec_ = nullptr;
    b->syncedVersion_ = ~0ull;
    if (b->object().keptAcrossLoads()) keptBodies.push_back(b);
    else b->registered_ = false;
  }
  for (Collider* c : colliders) {
    if (c->static_) watchStatic(*c, false);
    c->attached_ = nullptr;
    c->static_ = nullptr;
    c->syncedVersion_ = ~0ull;
    if (c->object().keptAcrossLoads()) keptColliders.push_back(c);
    else c->registered_ = false;
  }
  destroyWorld();
  createWorld();
  colliders = std::move(keptColliders);
  bodies = std::move(keptBodies);
  for (RigidBody* b : bodies) {
    bodyRecs.push_back(std::make_unique<BodyRec>());
    bodyRecs.back()->rb = b;
    b->rec_ = bodyRecs.back().get();
  }
  structureDirty = true;
}

// --- registration ---

void WorldImpl::addCollider(Collider& c) {
  if (c.registered_) return;
  c.registered_ = true;
  c.order_ = nextOrder++;
  c.attached_ = nullptr;
  c.static_ = nullptr;
  c.syncedVersion_ = ~0ull;
  colliders.push_back(&c);
  structureDirty = true;
}

void WorldImpl::removeCollider(Collider& c) {
  if (!c.registered_) return;
  if (c.attached_ && c.attached_->rec_) {
    BodyRec& rec = *c.attached_->rec_;
    std::replace(rec.colliders.begin(), rec.colliders.end(), &c, static_cast<Collider*>(nullptr));
    rec.shapeDirty = true;
  }
  if (c.static_) destroyStatic(c);
  std::erase(colliders, &c);
  erasePairsOf(&c);
  c.registered_ = false;
  c.attached_ = nullptr;
  structureDirty = true;
}

void WorldImpl::colliderChanged(Collider& c) {
  if (c.attached_ && c.attached_->rec_) c.attached_->rec_->shapeDirty = true;
  if (c.static_) {
    destroyStatic(c);
    createStatic(c);
  }
}

void WorldImpl::addBody(RigidBody& b) {
  if (b.registered_) return;
  b.registered_ = true;
  b.order_ = nextOrder++;
  b.syncedVersion_ = ~0ull;
  bodies.push_back(&b);
  bodyRecs.push_back(std::make_unique<BodyRec>());
  bodyRecs.back()->rb = &b;
  b.rec_ = bodyRecs.back().get();
  structureDirty = true;
}

void WorldImpl::removeBody(RigidBody& b) {
  if (!b.registered_) return;
  if (b.rec_) {
    if (b.rec_->body) {
      b.velocity_ = b.velocity();
      b.angularVelocity_ = b.angularVelocity();
    }
    removeBodyFromWorld(*b.rec_);
    BodyRec* rec = b.rec_;
    std::erase_if(bodyRecs, [rec](const std::unique_ptr<BodyRec>& r) { return r.get() == rec; });
  }
  for (Collider* c : colliders)
    if (c->attached_ == &b) c->attached_ = nullptr;
  std::erase(bodies, &b);
  b.rec_ = nullptr;
  b.registered_ = false;
  structureDirty = true;
}

RigidBody* WorldImpl::firstBodyOn(const SceneObject& o) {
  for (const auto& comp : o.components())
    if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && rb->registered_) return rb;
  return nullptr;
}

void WorldImpl::flushStructure() {
  if (!structureDirty) return;
  structureDirty = false;
  // The objects that carry a registered body, each with its first such body (as
  // firstBodyOn finds it): a collider's owner is then found without a type test of every
  // component up its chain, for each of the hundreds of colliders of a stage.
  bodyOwners.clear();
  for (RigidBody* b : bodies) {
    const SceneObject* o = &b->object();
    if (!bodyOwners.contains(o)) bodyOwners.emplace(o, firstBodyOn(*o));
  }
  for (Collider* c : colliders) {
    RigidBody* want = nullptr;
    for (const SceneObject* o = &c->object(); o && !want; o = o->parent())
      if (auto it = bodyOwners.find(o); it != bodyOwners.end()) want = it->second;
    if (want && !c->movable()) {
      log::warnOnce("mesh-on-body:" + c->object().name(),
                    "object \"" + c->object().name() + "\": a triangle mesh collider cannot move with a body; it stays static");
      want = nullptr;
    }
    if (want != c->attached_) {
      if (c->attached_ && c->attached_->rec_) c->attached_->rec_->shapeDirty = true;
      c->attached_ = want;
      if (want) want->rec_->shapeDirty = true;
    }
    if (want && c->static_) destroyStatic(*c);
    if (!want && !c->static_) createStatic(*c);
  }
}

// --- static colliders ---

void WorldImpl::createStatic(Collider& c) {
  auto rec = std::make_unique<StaticRec>();
  rec->collider = &c;
  rec->shape = c.buildShape(c.worldScale());
  c.syncedScale_ = c.worldScale();
  c.syncedVersion_ = chainVersion(c.transform());
  c.static_ = rec.get();
  watchStatic(c, true);
  if (rec->shape && rec->shape->shape) {
    rec->obj = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *rec->obj;
    o.setCollisionShape(rec->shape->shape.get());
    o.setUserPointer(rec.get());
    o.setUserIndex(kKindStatic);
    rec->layer = c.object().layer();
    o.setUserIndex2(rec->layer);
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setFriction(c.material().friction);
    o.setRestitution(c.material().bounciness);
    placeStatic(*rec);
    world->addCollisionObject(&o, btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    o.setActivationState(ISLAND_SLEEPING);
  }
  rec->slot = staticRecs.size();
  staticRecs.push_back(std::move(rec));
}

void WorldImpl::destroyStatic(Collider& c) {
  StaticRec* rec = c.static_;
  if (!rec) return;
  if (rec->obj) world->removeCollisionObject(rec->obj.get());
  watchStatic(c, false);
  c.static_ = nullptr;
  staticRecs[rec->slot].reset();  // O(1): the slot is dropped by the next compactStatics()
  ++deadStatics;
}

void WorldImpl::compactStatics() {
  if (deadStatics == 0) return;
  std::erase(staticRecs, nullptr);
  for (std::size_t i = 0; i < staticRecs.size(); ++i) staticRecs[i]->slot = i;
  deadStatics = 0;
}

void WorldImpl::placeStatic(StaticRec& rec) {
  if (!rec.obj) return;
  btCollisionObject& o = *rec.obj;
  o.setWorldTransform(btTransform(toBt(rec.collider->worldRotation()), toBt(rec.collider->worldCenter())));
  const btVector3 origin = o.getWorldTransform().getOrigin();
  const btVector3 move = origin - rec.lastOrigin;
  rec.lastOrigin = origin;
  if (!o.getBroadphaseHandle()) return;  // joining: the world takes the bounds itself
  // The bounds Bullet gives a static: the shape's, grown by the contact breaking threshold.
  btVector3 lo, hi;
  o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
  const btVector3 grow(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  lo -= grow;
  hi += grow;
  // Broadphase bounds only ever hold more than the shape: the pairs they give are a
  // superset, and every pair with a static is narrowed by the shapes' own bounds (compound
  // children, trigger parts) before it makes a manifold.
  if (rec.fat && lo.x() >= rec.fatMin.x() && lo.y() >= rec.fatMin.y() && lo.z() >= rec.fatMin.z() &&
      hi.x() <= rec.fatMax.x() && hi.y() <= rec.fatMax.y() && hi.z() <= rec.fatMax.z())
    return;
  // Reach ahead over kAheadSteps moves like the last; a jump (a teleport, a first placing
  // far away) gets the plain bounds.
  constexpr btScalar kAheadSteps = 8;
  constexpr btScalar kLongestMove = 0.5f;  // units per placing
  rec.fatMin = lo;
  rec.fatMax = hi;
  if (move.length2() <= kLongestMove * kLongestMove)
    for (int i = 0; i < 3; ++i) (move[i] < 0 ? rec.fatMin[i] : rec.fatMax[i]) += move[i] * kAheadSteps;
  rec.fat = true;
  broadphase->setAabb(o.getBroadphaseHandle(), rec.fatMin, rec.fatMax, dispatcher.get());
}

// --- bodies ---

int WorldImpl::collisionFlagsFor(const BodyRec& rec) const {
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (rec.rb->kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (rec.triggerBody || rec.colliders.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  return flags;
}

void WorldImpl::removeBodyFromWorld(BodyRec& rec) {
  if (rec.inWorld && world) world->removeRigidBody(rec.body.get());
  rec.inWorld = false;
}

void WorldImpl::addBodyToWorld(BodyRec& rec) {
  const int mask = rec.colliders.empty() ? 0 : int(btBroadphaseProxy::AllFilter);
  world->addRigidBody(rec.body.get(), btBroadphaseProxy::DefaultFilter, mask);
  rec.inWorld = true;
}

void WorldImpl::rebuildBody(BodyRec& rec) {
  RigidBody& rb = *rec.rb;
  Vec3 lin = rb.velocity_, ang = rb.angularVelocity_;
  btTransform placement;
  const Transform& t = rb.transform();
  const std::uint64_t version = chainVersion(t);
  if (rec.body) {
    lin = fromBt(rec.body->getLinearVelocity());
    ang = fromBt(rec.body->getAngularVelocity());
  }
  if (rec.body && version == rb.syncedVersion_) placement = rec.body->getWorldTransform();
  else placement = btTransform(toBt(t.rotation()), toBt(t.position()));
  removeBodyFromWorld(rec);

  // Colliders of this body, in join order; triggers only when nothing solid is left.
  std::vector<Collider*> solids, triggers;
  for (Collider* c : colliders)
    if (c->attached_ == &rb) (c->isTrigger() ? triggers : solids).push_back(c);
  if (!solids.empty() && !triggers.empty())
    log::warnOnce("mixed-trigger:" + rb.object().name(), "object \"" + rb.object().name() +
                                                             "\": trigger colliders on a body with solid colliders are ignored");
  rec.triggerBody = solids.empty() && !triggers.empty();
  const std::vector<Collider*>& use = solids.empty() ? triggers : solids;

  const Vec3 bodyPos = fromBt(placement.getOrigin());
  const Quat bodyRot = glm::normalize(fromBt(placement.getRotation()));
  const Quat inv = glm::inverse(bodyRot);
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(use.size()));
  std::vector<std::unique_ptr<Shape>> shapes;
  std::vector<Collider*> kept;
  float inner = 1e30f;
  bool centredSingle = false;
  for (Collider* c : use) {
    const Vec3 scale = c->worldScale();
    std::unique_ptr<Shape> s = c->buildShape(scale);
    if (!s || !s->shape) continue;
    const Vec3 rel = inv * (c->worldCenter() - bodyPos);
    const Quat relRot = glm::normalize(inv * c->worldRotation());
    compound->addChildShape(btTransform(toBt(relRot), toBt(rel)), s->shape.get());
    inner = std::min(inner, c->innerRadius(scale));
    c->syncedVersion_ = &c->object() == &rb.object() ? 0 : chainVersionBelow(c->transform(), t);
    centredSingle = glm::length(rel) < 1e-5f && std::abs(std::abs(relRot.w) - 1.0f) < 1e-6f;
    shapes.push_back(std::move(s));
    kept.push_back(c);
  }
  centredSingle = centredSingle && kept.size() == 1;
  rec.colliders = std::move(kept);
  rec.scale = t.lossyScale();
  rec.layer = rb.object().layer();

  const bool kinematic = rb.kinematic_;
  const float mass = kinematic ? 0.0f : rb.mass_;
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (centredSingle) shapes[0]->shape->calculateLocalInertia(mass, inertia);
    else if (!rec.colliders.empty()) compound->calculateLocalInertia(mass, inertia);
    else inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;  // a solid ball of radius 0.5
  }
  // Always a compound, even for one collider: child indices name the colliders of a contact,
  // and Bullet's sphere-box shortcut loses most of a fast elastic bounce.
  btCollisionShape* bodyShape = compound.get();
  if (!rec.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, bodyShape, inertia);
    rec.body = std::make_unique<btRigidBody>(info);
  } else {
    rec.body->setCollisionShape(bodyShape);
    rec.body->setMassProps(mass, inertia);
  }
  rec.compound = std::move(compound);
  rec.childShapes = std::move(shapes);

  btRigidBody& b = *rec.body;
  b.setWorldTransform(placement);
  b.setInterpolationWorldTransform(placement);
  b.setUserPointer(&rec);
  b.setUserIndex(kKindBody);
  b.setUserIndex2(rec.layer);
  b.setCollisionFlags(collisionFlagsFor(rec));
  if (!rec.colliders.empty()) {
    b.setFriction(rec.colliders[0]->material().friction);
    b.setRestitution(rec.colliders[0]->material().bounciness);
  }
  b.updateInertiaTensor();
  if (!kinematic && !rec.colliders.empty()) {
    b.setCcdMotionThreshold(inner);
    b.setCcdSweptSphereRadius(inner * 0.9f);
  } else {
    b.setCcdMotionThreshold(0.0f);
  }
  addBodyToWorld(rec);
  rb.pushSettings();
  if (kinematic) {
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    b.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b.forceActivationState(ACTIVE_TAG);
    b.setDeactivationTime(0);
    rb.setVelocity(lin);
    rb.setAngularVelocity(ang);
    if (rb.wantSleep_) {
      rb.wantSleep_ = false;
      rb.sleep();
    }
  }
  rb.syncedVersion_ = version;
  rec.shapeDirty = false;
}

// --- stepping ---

std::uint64_t WorldImpl::chainVersion(const Transform& t) {
  std::uint64_t v = 0;
  for (const Transform* p = &t; p; p = p->parent()) v += p->version() + 1;
  return v;
}

std::uint64_t WorldImpl::chainVersionBelow(const Transform& t, const Transform& stop) {
  std::uint64_t v = 0;
  for (const Transform* p = &t; p && p != &stop; p = p->parent()) v += p->version() + 1;
  return v;
}

Collider* WorldImpl::colliderOf(const btCollisionObject* obj, int childIndex) {
  if (!obj) return nullptr;
  if (obj->getUserIndex() == kKindStatic) return static_cast<const StaticRec*>(obj->getUserPointer())->collider;
  if (obj->getUserIndex() != kKindBody) return nullptr;
  const auto* rec = static_cast<const BodyRec*>(obj->getUserPointer());
  if (rec->colliders.empty()) return nullptr;
  if (childIndex < 0 || childIndex >= static_cast<int>(rec->colliders.size())) return rec->colliders[0];
  return rec->colliders[static_cast<std::size_t>(childIndex)];
}

void WorldImpl::flush() {
  flushStructure();
  syncBeforeStep(false);
}

void WorldImpl::syncBeforeStep(bool applyMoves) {
  for (RigidBody* rb : bodies) {
    BodyRec& rec = *rb->rec_;
    const Transform& t = rb->transform();
    const std::uint64_t v = chainVersion(t);
    if (rec.body && v != rb->syncedVersion_) {
      // Game code placed the object: teleport.
      if (t.lossyScale() != rec.scale) rec.shapeDirty = true;
      btRigidBody& b = *rec.body;
      const btTransform placed(toBt(t.rotation()), toBt(t.position()));
      b.setWorldTransform(placed);
      b.setInterpolationWorldTransform(placed);
      if (rb->kinematic_) {
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
      } else {
        b.activate(true);
      }
      if (rec.inWorld) world->updateSingleAabb(&b);
      rb->syncedVersion_ = v;
    }
    for (Collider* c : rec.colliders)
      if (c && &c->object() != &rb->object() && chainVersionBelow(c->transform(), t) != c->syncedVersion_)
        rec.shapeDirty = true;
    if (rb->object().layer() != rec.layer) rec.shapeDirty = true;
    if (rec.shapeDirty || !rec.body) rebuildBody(rec);
    if (!applyMoves) continue;

    btRigidBody& b = *rec.body;
    if (rb->hasMoveTarget_ || rb->hasRotateTarget_) {
      btTransform target = b.getWorldTransform();
      if (rb->hasMoveTarget_) target.setOrigin(toBt(rb->moveTarget_));
      if (rb->hasRotateTarget_) target.setRotation(toBt(rb->rotateTarget_));
      b.setWorldTransform(target);  // a kinematic body derives its velocity from the move
      if (!rb->kinematic_) {
        b.setInterpolationWorldTransform(target);
        b.activate(true);
      }
      rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
    }
    if (!rb->kinematic_) {
      if (rb->pendingForce_ != Vec3(0.0f)) {
        b.applyCentralForce(toBt(rb->pendingForce_));
        b.activate(true);
      }
      if (rb->pendingTorque_ != Vec3(0.0f)) {
        b.applyTorque(toBt(rb->pendingTorque_));
        b.activate(true);
      }
    }
    rb->pendingForce_ = rb->pendingTorque_ = Vec3(0.0f);
    rec.preStepVelocity = fromBt(b.getLinearVelocity());
  }
  syncStatics();
}

void WorldImpl::watchStatic(Collider& c, bool on) {
  Transform& t = c.transform();
  if (on) {
    staticsAt.emplace(&t, &c);
    t.watch(+1);
    return;
  }
  for (auto [it, end] = staticsAt.equal_range(&t); it != end; ++it)
    if (it->second == &c) {
      staticsAt.erase(it);
      t.watch(-1);
      return;
    }
}

void WorldImpl::staticsBelow(const Transform& t, std::vector<Collider*>& out) const {
  for (auto [it, end] = staticsAt.equal_range(&t); it != end; ++it) out.push_back(it->second);
  for (const Transform* child : t.children())
    if (child->watchedBelow() != 0) staticsBelow(*child, out);
}

void WorldImpl::syncStatics() {
  // Only the statics below a transform that moved or changed its layer since the last
  // sync: the runtime lists those transforms, so a stage that stands still costs nothing.
  rt.takeMovedWatched(movedScratch);
  if (movedScratch.empty()) return;
  std::vector<Collider*>& check = checkScratch;
  check.clear();
  for (const Transform* t : movedScratch) staticsBelow(*t, check);
  for (Collider* c : check) {  // one may come twice (a parent and its child moved): then it is in sync
    StaticRec* s = c->static_;
    if (!s) continue;
    const std::uint64_t v = chainVersion(c->transform());
    const bool layerChanged = s->obj && c->object().layer() != s->layer;
    if (v == c->syncedVersion_ && !layerChanged) continue;
    if (layerChanged || c->worldScale() != c->syncedScale_) {
      colliderChanged(*c);  // a new record, already in sync
      continue;
    }
    placeStatic(*s);
    c->syncedVersion_ = v;
  }
  compactStatics();
}

void WorldImpl::syncAfterStep() {
  for (RigidBody* rb : bodies) {
    BodyRec& rec = *rb->rec_;
    if (!rec.body || !rec.inWorld) continue;
    const btRigidBody& b = *rec.body;
    if (!rb->kinematic_ && b.getActivationState() == ISLAND_SLEEPING) continue;
    Transform& t = rb->transform();
    const btTransform& w = b.getWorldTransform();
    const Vec3 p = fromBt(w.getOrigin());
    if (!(w.getBasis() == rec.readBasis)) {
      rec.readBasis = w.getBasis();
      rec.readRotation = w.getRotation();
    }
    const Quat q = fromBt(rec.readRotation);
    // Most bodies only slide (paddles, balls that cannot turn): leave what did not change.
    if (p != t.position()) t.setPosition(p);
    if (q != t.rotation()) t.setRotation(q);
    rb->syncedVersion_ = chainVersion(t);
  }
}

void WorldImpl::erasePairsOf(const Collider* c) {
  std::erase_if(touching, [c](const TouchPair& p) { return p.a == c || p.b == c; });
}

float WorldImpl::distanceToBody(const RigidBody& b, Vec3 p) {
  flushStructure();
  float best = -1.0f;
  for (Collider* c : colliders) {
    if (c->attached_ != &b) continue;
    const float d = glm::length(p - c->closestPoint(p));
    if (best < 0.0f || d < best) best = d;
  }
  return best < 0.0f ? glm::length(p - b.position()) : best;
}

namespace {

// A contact point seen from one side of its pair: it lies on the other collider's surface.
ContactPoint seenBy(const RawPoint& p, bool sideA) {
  const bool otherIsBody1 = sideA != p.flipped;
  return {otherIsBody1 ? p.onBody1 : p.onBody0, sideA ? p.normal : -p.normal, p.distance};
}

bool entryLess(const ContactEntry& x, const ContactEntry& y) {
  if (x.ka != y.ka) return x.ka < y.ka;
  if (x.kb != y.kb) return x.kb < y.kb;
  return x.seq < y.seq;
}

struct Event {
  enum Kind { Exit, Enter, Hit } kind;
  Ref<Collider> a, b;
  std::vector<RawPoint> points;
  Vec3 relVelocity{0.0f};            // b's velocity minus a's
};

template <class Fn>
void deliver(Runtime& rt, Collider& to, const char* hook, Fn&& fn) {
  std::vector<SceneObject*> receivers{&to.object()};
  if (RigidBody* rb = to.attachedRigidbody(); rb && &rb->object() != &to.object()) receivers.push_back(&rb->object());
  for (SceneObject* o : receivers) {
    const std::size_t n = o->components().size();
    for (std::size_t i = 0; i < n && i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (!c->isActiveAndEnabled()) continue;
      rt.guarded(o, hook, [&] { fn(*c); });
    }
  }
}

}  // namespace

void WorldImpl::step(double dt) {
  flushStructure();
  syncBeforeStep(true);
  world->stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
  syncAfterStep();

  // Touching pairs after this step: every contact point of the manifolds and every touching
  // part of a trigger pair becomes an entry; entries are then grouped by collider pair.
  std::vector<ContactEntry>& entries = stepEntries;
  std::vector<RawPoint>& points = stepPoints;
  entries.clear();
  points.clear();
  auto gather = [&](const btCollisionObject* o0, int index0, const btCollisionObject* o1, int index1, float distance,
                    const btManifoldPoint* cp) {
    Collider* c0 = colliderOf(o0, index0);
    Collider* c1 = colliderOf(o1, index1);
    if (!c0 || !c1 || c0 == c1 || !c0->registered_ || !c1->registered_) return;
    if (!c0->attached_ && !c1->attached_) return;
    const bool flip = c1->order_ < c0->order_;
    Collider* a = flip ? c1 : c0;
    Collider* b = flip ? c0 : c1;
    int point = -1;
    if (cp) {
      point = static_cast<int>(points.size());
      // Normal on body1 points towards body0.
      const Vec3 normal0 = fromBt(cp->m_normalWorldOnB);
      points.push_back({fromBt(cp->getPositionWorldOnA()), fromBt(cp->getPositionWorldOnB()), flip ? -normal0 : normal0,
                        distance, flip});
    }
    entries.push_back({a, b, a->order_, b->order_, static_cast<std::uint32_t>(entries.size()), point, distance});
  };
  const int n = dispatcher->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0 || world->isPredictive(m)) continue;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& cp = m->getContactPoint(j);
      gather(m->getBody0(), cp.m_index0, m->getBody1(), cp.m_index1, cp.getDistance(), &cp);
    }
  }
  for (const TriggerAlgorithm* t = triggerPairs; t; t = t->next)
    for (const TriggerAlgorithm::Part& part : t->parts)
      if (part.touching) gather(t->obj0, part.child0, t->obj1, part.child1, static_cast<float>(part.distance), nullptr);
  std::sort(entries.begin(), entries.end(), entryLess);

  std::vector<TouchPair>& now = stepNow;
  std::vector<std::pair<std::size_t, std::size_t>>& nowRange = stepNowRange;
  now.clear();
  nowRange.clear();
  for (std::size_t i = 0, j = 0; i < entries.size(); i = j) {
    float minDistance = entries[i].distance;
    for (j = i + 1; j < entries.size() && entries[j].ka == entries[i].ka && entries[j].kb == entries[i].kb; ++j)
      minDistance = std::min(minDistance, entries[j].distance);
    Collider* a = entries[i].a;
    Collider* b = entries[i].b;
    const TouchPair pair{a, b, a->order_, b->order_, a->isTrigger() || b->isTrigger()};
    const bool wasTouching = std::binary_search(touching.begin(), touching.end(), pair, pairLess);
    if (!wasTouching && minDistance > kTouchStart) continue;
    if (!pair.trigger) {
      // Solid contacts need a dynamic body on one side.
      const bool dynA = a->attached_ && !a->attached_->kinematic_;
      const bool dynB = b->attached_ && !b->attached_->kinematic_;
      if (!dynA && !dynB) continue;
    }
    now.push_back(pair);
    nowRange.emplace_back(i, j);
  }

  std::vector<Event> events;
  // Exits.
  for (const TouchPair& p : touching)
    if (p.trigger && !std::binary_search(now.begin(), now.end(), p, pairLess)) events.push_back({Event::Exit, p.a, p.b, {}, {}});
  // Enters and hits.
  std::vector<Event> hits;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const TouchPair& p = now[i];
    if (std::binary_search(touching.begin(), touching.end(), p, pairLess)) continue;
    if (p.trigger) {
      events.push_back({Event::Enter, p.a, p.b, {}, {}});
    } else {
      auto vel = [](const Collider* c) { return c->attached_ ? c->attached_->rec_->preStepVelocity : Vec3(0.0f); };
      std::vector<RawPoint> hitPoints;
      for (std::size_t k = nowRange[i].first; k < nowRange[i].second; ++k)
        if (entries[k].point >= 0) hitPoints.push_back(points[static_cast<std::size_t>(entries[k].point)]);
      hits.push_back({Event::Hit, p.a, p.b, std::move(hitPoints), vel(p.b) - vel(p.a)});
    }
  }
  for (auto& h : hits) events.push_back(std::move(h));
  touching.swap(now);

  for (const Event& e : events) {
    for (int side = 0; side < 2; ++side) {
      Collider* self = side == 0 ? e.a.get() : e.b.get();
      Collider* other = side == 0 ? e.b.get() : e.a.get();
      if (!self || !other || !self->registered_) continue;
      switch (e.kind) {
        case Event::Exit: deliver(rt, *self, "onTriggerExit", [&](Component& c) { c.onTriggerExit(*other); }); break;
        case Event::Enter: deliver(rt, *self, "onTriggerEnter", [&](Component& c) { c.onTriggerEnter(*other); }); break;
        case Event::Hit: {
          Collision col;
          col.collider = other;
          col.rigidbody = other->attached_;
          col.thisCollider = self;
          col.relativeVelocity = side == 0 ? e.relVelocity : -e.relVelocity;
          for (const RawPoint& p : e.points) col.contacts.push_back(seenBy(p, side == 0));
          deliver(rt, *self, "onCollision", [&](Component& c) { c.onCollision(col); });
          break;
        }
      }
    }
  }
}

}  // namespace engine::detail
