/*
 * Forwards the service's calls to one detail::WorldImpl, which holds gravity, the layer tables and
 * the lists of bodies and colliders, and answers overlap and ray queries through Bullet. Both
 * queries flush the impl first, then give Bullet a callback that filters collision objects by
 * kind, layer and trigger state, and colliderOf turns what Bullet reports into Collider pointers.
 * Changed settings reach existing bodies through pushSettings or by marking their shapes dirty.
 * The free functions at the end find the service in the runtime, and some create it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/detail/World.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Runtime& rt) : impl_(std::make_unique<detail::WorldImpl>(rt)) {}
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(Vec3 g) {
  // Stored before the loop because pushSettings reads the value back through gravity().
  impl_->gravity = g;
  impl_->world->setGravity(detail::toBt(g));
  // Also reaches sleeping bodies, which Bullet's discrete world passes over when its gravity
  // changes.
  for (RigidBody* b : impl_->bodies) b->pushSettings();
}

void PhysicsWorld::setLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) {
    log::warnOnce("layer-name:" + std::to_string(layer), "layer " + std::to_string(layer) + " is outside 0 … 31");
    return;
  }
  impl_->layerNames[static_cast<std::size_t>(layer)] = std::move(name);
}

const std::string& PhysicsWorld::layerName(int layer) const {
  static const std::string none;
  if (layer < 0 || layer > 31) return none;
  return impl_->layerNames[static_cast<std::size_t>(layer)];
}

int PhysicsWorld::nameToLayer(std::string_view name) const {
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them.
  // When two layers share a name, the lower one is found.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (impl_->layerNames[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::uint32_t PhysicsWorld::layerMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (std::string_view n : names) {
    const int l = nameToLayer(n);
    if (l < 0) log::warnOnce("layer-unknown:" + std::string(n), "unknown layer \"" + std::string(n) + "\"");
    // layerBit(-1) is 0, so an unknown name leaves the mask as it was. If no name is known the
    // mask stays 0, and a query with it finds nothing.
    mask |= layerBit(l);
  }
  return mask;
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  // Row a, bit b: layers 2 and 5 are read from bit 5 of row 2.
  return (impl_->layerMatrix[static_cast<std::size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  // Looking at one direction is enough because the code below writes both rows together. Leaving
  // early spares a rebuild of every body when nothing changes.
  if (layersCollide(a, b) == collide) return;
  auto& m = impl_->layerMatrix;
  if (collide) {
    m[static_cast<std::size_t>(a)] |= 1u << b;
    m[static_cast<std::size_t>(b)] |= 1u << a;
  } else {
    m[static_cast<std::size_t>(a)] &= ~(1u << b);
    m[static_cast<std::size_t>(b)] &= ~(1u << a);
  }
  // Pairs already found by the broadphase were filtered with the old matrix. Each pair
  // has a body on one side (statics never pair with statics), and a rebuilt body joins
  // the broadphase afresh, so its pairs are filtered again.
  for (RigidBody* rb : impl_->bodies)
    if (rb->rec_) rb->rec_->shapeDirty = true;
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

void PhysicsWorld::physicsStep(Runtime&, double dt) { impl_->step(dt); }
void PhysicsWorld::sceneUnloading(Runtime&) { impl_->dropScene(); }

// --- queries ---

namespace {

// Decides for a whole collision object, before any shape test. The kind must be checked before the
// cast below, since only kKindBody objects are read as having a BodyRec behind their user pointer.
bool queryAccepts(const btCollisionObject* obj, std::uint32_t layerMask, bool includeTriggers) {
  const int kind = obj->getUserIndex();
  if (kind != detail::kKindBody && kind != detail::kKindStatic) return false;
  if (!(layerMask & layerBit(obj->getUserIndex2()))) return false;
  if (kind == detail::kKindBody && static_cast<const detail::BodyRec*>(obj->getUserPointer())->colliders.empty()) return false;
  if (!includeTriggers && !obj->hasContactResponse()) return false;
  return true;
}

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* self;
  std::uint32_t mask;
  bool triggers;
  std::vector<Collider*> found;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return queryAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // A positive distance means the surfaces are still apart; exactly 0 counts as touching.
    if (cp.getDistance() > 0.0f) return 0;
    // The probe may arrive as either side of the pair, so the other object and its child index are
    // picked together.
    const bool selfFirst = w0->getCollisionObject() == self;
    Collider* c = detail::WorldImpl::colliderOf(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                                                selfFirst ? index1 : index0);
    // One collider can report several contact points, hence the search for duplicates. The trigger
    // test is repeated per collider because needsCollision saw only the object as a whole.
    if (c && (triggers || !c->isTrigger()) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  using ClosestRayResultCallback::ClosestRayResultCallback;
  std::uint32_t mask = kAllLayers;
  bool triggers = true;
  int childIndex = -1;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return queryAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // The base class records the hit and shortens the ray to it, so later reports are no farther
    // away and childIndex ends up belonging to the nearest hit.
    const btScalar f = ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    // For a compound shape Bullet passes the child's index in m_triangleIndex; without local shape
    // info the index is -1.
    childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return f;
  }
};

}  // namespace

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, std::uint32_t layerMask,
                                                   bool includeTriggers) {
  impl_->flush();
  if (radius < 0.0f) return {};
  // A radius of 0 is allowed and becomes a tiny sphere, which works as a point query.
  btSphereShape sphere(std::max(radius, 1e-5f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::toBt(centre)));
  probe.setUserIndex(detail::kKindQuery);
  OverlapCallback cb;
  cb.self = &probe;
  cb.mask = layerMask;
  cb.triggers = includeTriggers;
  impl_->world->contactTest(&probe, cb);
  // Bullet's reporting order is not the joining order, so the result is sorted by order_.
  std::sort(cb.found.begin(), cb.found.end(), [](const Collider* a, const Collider* b) { return a->order_ < b->order_; });
  return std::move(cb.found);
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, std::uint32_t layerMask,
                           bool includeTriggers) {
  impl_->flush();
  const float len = glm::length(direction);
  // The negated comparison also turns away a NaN distance.
  if (len <= 0.0f || !(maxDistance > 0.0f)) return false;
  // Keeps the end point finite when the caller passes infinity.
  maxDistance = std::min(maxDistance, 1e6f);
  const Vec3 to = origin + direction / len * maxDistance;
  RayCallback cb(detail::toBt(origin), detail::toBt(to));
  cb.mask = layerMask;
  cb.triggers = includeTriggers;
  impl_->world->rayTest(detail::toBt(origin), detail::toBt(to), cb);
  if (!cb.hasHit()) return false;
  Collider* c = detail::WorldImpl::colliderOf(cb.m_collisionObject, cb.childIndex);
  if (!c) return false;
  if (hit) {
    hit->collider = c;
    hit->point = detail::fromBt(cb.m_hitPointWorld);
    hit->normal = glm::normalize(detail::fromBt(cb.m_hitNormalWorld));
    // The fraction runs over the capped distance: 0.25 of a 40 unit ray gives 10.
    hit->distance = cb.m_closestHitFraction * maxDistance;
  }
  return true;
}

PhysicsWorld& physicsWorld(Runtime& rt) {
  if (auto* w = rt.service<PhysicsWorld>()) return *w;
  return rt.addService(std::make_unique<PhysicsWorld>(rt));
}

namespace detail {
// Gives null when the service doesn't exist and never creates it, unlike worldFor.
WorldImpl* worldOf(Runtime& rt) {
  auto* w = rt.service<PhysicsWorld>();
  return w ? w->impl_.get() : nullptr;
}

WorldImpl& worldFor(Runtime& rt) {
  // Called for its effect: it creates the service if needed, so worldOf can't return null on the
  // next line.
  physicsWorld(rt);
  return *worldOf(rt);
}
}  // namespace detail

}  // namespace engine
