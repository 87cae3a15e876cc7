/*
 * Stores position, rotation and scale relative to the parent and derives world values from them on
 * demand. The world matrix, its inverse and the world rotation are cached per transform, with a
 * bit in cached_ for each. A local setter drops the caches of its whole subtree, and the world
 * setters convert into the parent's space and then go through the local ones. Re-parenting also
 * moves the watch counts and ends by telling the owning object.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  ++version_;
  invalidateWorld();
  noteMoved();
}
void Transform::setLocalRotation(Quat q) {
  localRotation_ = glm::normalize(q);
  ++version_;
  invalidateWorld();
  noteMoved();
}
void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  ++version_;
  invalidateWorld();
  noteMoved();
}

Transform::~Transform() {
  // The runtime's queue holds raw pointers, so a queued transform must leave it before it dies.
  if (queued_) std::erase(owner_->runtime().movedWatched_, this);
}

void Transform::watch(int delta) {
  // Each transform counts the watches on itself and everything below. A delta of -1 wraps to the
  // largest unsigned value, and adding that subtracts one.
  for (Transform* t = this; t; t = t->parent_) t->watchedBelow_ += static_cast<std::uint32_t>(delta);
}

void Transform::queueMoved() {
  queued_ = true;
  owner_->runtime().movedWatched_.push_back(this);
}

void Transform::invalidateWorld() {
  // Filling a cache here also fills the same one in every ancestor, so an empty transform has only
  // empty ones below. This keeps repeated moves of a large tree cheap.
  if (cached_ == 0) return;  // nothing below holds a cached value either
  cached_ = 0;
  for (Transform* c : children_) c->invalidateWorld();
}

const Mat4& Transform::worldMatrix() const {
  if (!(cached_ & kWorldMatrix)) {
    world_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
    cached_ |= kWorldMatrix;
  }
  return world_;
}

const Mat4& Transform::worldInverse() const {
  if (!(cached_ & kWorldInverse)) {
    worldInverse_ = glm::inverse(worldMatrix());
    cached_ |= kWorldInverse;
  }
  return worldInverse_;
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->transformPoint(localPosition_);
}

Quat Transform::rotation() const {
  if (!(cached_ & kWorldRotation)) {
    // A root marks its bit too, so that its children's cached rotations are dropped with it.
    worldRotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
    cached_ |= kWorldRotation;
  }
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  // Multiplied per axis and not cached, so it is only approximate where a rotated child sits under
  // an uneven scale.
  if (!parent_) return localScale_;
  return parent_->lossyScale() * localScale_;
}

void Transform::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
  setPosition(p);
  setRotation(q);
}

void Transform::rotateAround(Vec3 axis, float degrees) {
  // The turn is multiplied on the left, so the axis is in world space; the position stays put.
  setRotation(angleAxis(degrees, axis) * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  Vec3 up = worldUp;
  // Looking along the up vector would make the cross product below vanish: straight up with up
  // (0,1,0) uses +z instead.
  if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = Vec3(0, 0, 1);
  // Columns right, up, forward for a left-handed frame with forward = +z.
  const Vec3 right = glm::normalize(glm::cross(up, dir));
  const Vec3 realUp = glm::cross(dir, right);
  glm::mat3 m(right, realUp, dir);
  setRotation(glm::quat_cast(m));
}

Mat4 Transform::localMatrix() const {
  // Points are scaled, then rotated, then translated: with scale 2 and position (5,0,0),
  // unrotated, (1,0,0) becomes (7,0,0).
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  m = glm::scale(m, localScale_);
  return m;
}

Mat4 Transform::localToWorld() const { return worldMatrix(); }

Mat4 Transform::worldToLocal() const { return worldInverse(); }

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(worldInverse() * Vec4(world, 1.0f)); }

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a cycle
  const SceneObject& formerRoot = root().object();
  // World values depend on the old parent, so they are read before the links change.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (Transform* t = parent_; t; t = t->parent_) t->watchedBelow_ -= watchedBelow_;  // the watch moves along
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  for (Transform* t = parent_; t; t = t->parent_) t->watchedBelow_ += watchedBelow_;
  invalidateWorld();
  if (keepWorld) {
    setPosition(worldPos);
    setRotation(worldRot);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    // Divides out the new parent's scale: world 6 under a parent of 2 gives local 3. An axis the
    // parent flattens to 0 gets 0 rather than a division by zero.
    setLocalScale(Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0));
  }
  ++version_;
  noteMoved();
  // Comes last because it can run activation hooks, which must see the finished links and
  // placement.
  owner_->hierarchyChanged(formerRoot);
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->object().markedForRemoval() || c->object().name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // A miss goes on to the next sibling: for "a/b", a second "a" is searched when the first has
    // no "b".
    if (Transform* found = c->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::isChildOf(const Transform& other) const {
  // Starts at this transform itself, so a transform counts as its own child.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

}  // namespace engine
