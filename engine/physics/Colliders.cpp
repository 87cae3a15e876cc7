/*
 * Turns box, sphere, capsule and mesh settings into world-space bounds, nearest points and Bullet
 * shapes. Box, sphere and capsule each have one helper that applies the scale and is shared by
 * queries and buildShape, so both work with the same size; the mesh scales its vertices directly.
 * Bounds and nearest points read the current transform, while buildShape and innerRadius use only
 * the scale passed in and leave out centre and rotation. Setters store the value first and then
 * call shapeChanged().
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/detail/World.h"

namespace engine {
namespace {

constexpr float kMinExtent = 1e-4f;  // degenerate sizes are raised to this (units)

float maxAbs(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

/// Hash of a point's exact bits (equal bits: the same point).
struct PointBitsHash {
  std::size_t operator()(const std::array<std::uint32_t, 3>& b) const {
    return (std::size_t(b[0]) * 73856093u) ^ (std::size_t(b[1]) * 19349663u) ^ (std::size_t(b[2]) * 83492791u);
  }
};

// Bounds of a box of half extents `half` turned by `rot` around `c`.
Bounds orientedBounds(Vec3 c, Quat rot, Vec3 half) {
  const glm::mat3 r = glm::mat3_cast(rot);
  // Column i of r is the box's local axis i in world space, so the absolute values sum the
  // farthest reach along each world axis. Half extents (1, 1, 1) turned 45° about Y give about
  // (1.41, 1, 1.41).
  const Vec3 e = glm::abs(r[0]) * half.x + glm::abs(r[1]) * half.y + glm::abs(r[2]) * half.z;
  return {c, e};
}

Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A capsule as short as its diameter has a == b; returning here avoids dividing by zero.
  if (len2 <= 0.0f) return a;
  const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

Vec3 closestOnSphere(Vec3 c, float r, Vec3 p) {
  const Vec3 d = p - c;
  const float len = glm::length(d);
  // Also catches a point exactly at the centre, so the division below never sees a zero length.
  if (len <= r) return p;
  return c + d * (r / len);
}

std::unique_ptr<detail::Shape> wrap(btCollisionShape* s) {
  auto shape = std::make_unique<detail::Shape>();
  // The Shape takes ownership of s; callers must not delete it.
  shape->shape.reset(s);
  return shape;
}

}  // namespace

// --- box ---

void BoxCollider::setSize(Vec3 s) {
  size_ = s;
  shapeChanged();
}

// The absolute value lets negative sizes and mirrored scales work, and a flat side of 0 still gets
// a half extent of 1e-4.
Vec3 BoxCollider::halfExtents(Vec3 scale) const { return glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(kMinExtent)); }

Bounds BoxCollider::bounds() const { return orientedBounds(worldCenter(), worldRotation(), halfExtents(worldScale())); }

Vec3 BoxCollider::closestPoint(Vec3 point) const {
  const Vec3 c = worldCenter();
  const Quat rot = worldRotation();
  const Vec3 half = halfExtents(worldScale());
  // In the box's own frame the nearest point is a clamp per axis: with half (1, 1, 1), local (3,
  // 0.5, 0) becomes (1, 0.5, 0). A point inside is left as it is, apart from rounding.
  const Vec3 local = glm::inverse(rot) * (point - c);
  return c + rot * glm::clamp(local, -half, half);
}

std::unique_ptr<detail::Shape> BoxCollider::buildShape(Vec3 scale) const {
  const Vec3 half = halfExtents(scale);
  auto* box = new btBoxShape(detail::toBt(half));
  const float smallest = std::min({half.x, half.y, half.z});
  // Bullet keeps its margin inside the box; it must not exceed the box itself.
  if (smallest < 2.0f * box->getMargin()) box->setMargin(smallest * 0.5f);
  return wrap(box);
}

float BoxCollider::innerRadius(Vec3 scale) const {
  const Vec3 half = halfExtents(scale);
  return std::min({half.x, half.y, half.z});
}

// --- sphere ---

void SphereCollider::setRadius(float r) {
  radius_ = r;
  shapeChanged();
}

// The sphere stays round under uneven scale: radius 0.5 with scale (1, 2, -3) gives 1.5.
float SphereCollider::scaledRadius(Vec3 scale) const { return std::max(std::abs(radius_) * maxAbs(scale), kMinExtent); }
float SphereCollider::worldRadius() const { return scaledRadius(worldScale()); }

Bounds SphereCollider::bounds() const { return {worldCenter(), Vec3(worldRadius())}; }

Vec3 SphereCollider::closestPoint(Vec3 point) const { return closestOnSphere(worldCenter(), worldRadius(), point); }

std::unique_ptr<detail::Shape> SphereCollider::buildShape(Vec3 scale) const {
  return wrap(new btSphereShape(scaledRadius(scale)));
}

float SphereCollider::innerRadius(Vec3 scale) const { return scaledRadius(scale); }

// --- capsule ---

void CapsuleCollider::setRadius(float r) {
  radius_ = r;
  shapeChanged();
}
void CapsuleCollider::setHeight(float h) {
  height_ = h;
  shapeChanged();
}
void CapsuleCollider::setDirection(Axis a) {
  direction_ = a;
  shapeChanged();
}

// The height follows the scale along the direction axis, the radius the larger of the other two.
// Radius 0.5, height 2 along Y and scale (1, 3, 2) give radius 1, length 6 and halfSegment 2.
void CapsuleCollider::scaled(Vec3 scale, float& radius, float& halfSegment) const {
  const int axis = static_cast<int>(direction_);
  const Vec3 s = glm::abs(scale);
  const float along = s[axis];
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  radius = std::max(std::abs(radius_) * across, kMinExtent);
  // Keeps the length at two radii or more, so halfSegment cannot go negative; at the limit the
  // capsule is a sphere.
  const float length = std::max(std::abs(height_) * along, 2.0f * radius);
  halfSegment = length * 0.5f - radius;
}

void CapsuleCollider::segment(Vec3& a, Vec3& b, float& radius) const {
  float half = 0.0f;
  scaled(worldScale(), radius, half);
  Vec3 axis(0.0f);
  axis[static_cast<int>(direction_)] = 1.0f;
  const Vec3 c = worldCenter();
  // The scale is already in half, so only the rotation is applied here.
  const Vec3 d = worldRotation() * (axis * half);
  a = c + d;
  b = c - d;
}

Bounds CapsuleCollider::bounds() const {
  Vec3 a, b;
  float r = 0.0f;
  segment(a, b, r);
  // A capsule is a sphere swept along its segment, so growing the box of the two end points by r
  // is exact at any rotation.
  const Vec3 lo = glm::min(a, b) - Vec3(r);
  const Vec3 hi = glm::max(a, b) + Vec3(r);
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Vec3 CapsuleCollider::closestPoint(Vec3 point) const {
  Vec3 a, b;
  float r = 0.0f;
  segment(a, b, r);
  return closestOnSphere(closestOnSegment(a, b, point), r, point);
}

std::unique_ptr<detail::Shape> CapsuleCollider::buildShape(Vec3 scale) const {
  float r = 0.0f, half = 0.0f;
  scaled(scale, r, half);
  // A zero segment means the height does not exceed the diameter, and a plain sphere describes
  // that shape.
  if (half <= 0.0f) return wrap(new btSphereShape(r));
  // Bullet's capsule height is the distance between the cap centres, without the caps, hence 2 *
  // half. The plain btCapsuleShape used for Y already lies along that axis.
  switch (direction_) {
    case Axis::X: return wrap(new btCapsuleShapeX(r, 2.0f * half));
    case Axis::Z: return wrap(new btCapsuleShapeZ(r, 2.0f * half));
    case Axis::Y: break;
  }
  return wrap(new btCapsuleShape(r, 2.0f * half));
}

float CapsuleCollider::innerRadius(Vec3 scale) const {
  float r = 0.0f, half = 0.0f;
  scaled(scale, r, half);
  return r;
}

// --- mesh ---

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices, bool convex)
    : vertices_(std::move(vertices)), indices_(std::move(indices)), convex_(convex) {}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  shapeChanged();
}

void MeshCollider::setConvex(bool c) {
  convex_ = c;
  shapeChanged();
}

Bounds MeshCollider::bounds() const {
  if (vertices_.empty()) return {worldCenter(), Vec3(0.0f)};
  const Vec3 c = worldCenter();
  const Quat rot = worldRotation();
  const Vec3 s = worldScale();
  // Starts inverted so that the first vertex sets both corners; the empty mesh has returned above.
  // The cost grows with the vertex count on every call.
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const Vec3& v : vertices_) {
    const Vec3 w = c + rot * (v * s);
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

Vec3 MeshCollider::closestPoint(Vec3 point) const {
  const Bounds b = bounds();
  // A point within the box comes back unchanged, even if it lies off the triangles.
  return glm::clamp(point, b.min(), b.max());
}

std::unique_ptr<detail::Shape> MeshCollider::buildShape(Vec3 scale) const {
  // A hull needs only vertices, whereas a triangle mesh also needs at least one full index triple.
  if (vertices_.empty() || (!convex_ && indices_.size() < 3)) {
    log::warnOnce("mesh-empty:" + object().name(), "object \"" + object().name() + "\": mesh collider has no triangles");
    return nullptr;
  }
  if (convex_) {
    // Each distinct point once, in order of first use: a mesh repeats its seam and edge
    // vertices (one per face normal), and every support query of the hull scans all its
    // points. The first of equal points is the one a scan keeps, so answers stay the same.
    auto* hull = new btConvexHullShape();
    std::unordered_set<std::array<std::uint32_t, 3>, PointBitsHash> seen;
    for (const Vec3& v : vertices_) {
      const Vec3 p = v * scale;
      // The insert succeeds only for bits not seen before, so 0.0 and -0.0 count as different
      // points, which merely adds a spare point. Passing false postpones the bounds update to the
      // single recalcLocalAabb() after the loop.
      if (seen.insert(std::bit_cast<std::array<std::uint32_t, 3>>(std::array<float, 3>{p.x, p.y, p.z})).second)
        hull->addPoint(detail::toBt(p), false);
    }
    hull->recalcLocalAabb();
    hull->setMargin(0.005f);  // the hull margin lies outside the points: keep it thin
    return wrap(hull);
  }
  auto shape = std::make_unique<detail::Shape>();
  // The Bullet mesh shape refers to this triangle data without owning it, so both are kept in the
  // same Shape.
  shape->mesh = std::make_unique<btTriangleMesh>();
  const std::size_t n = vertices_.size();
  // Leftover indices are dropped: 7 indices make two triangles. Writing i + 2 on the left avoids
  // unsigned wrap-around for short lists.
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    if (indices_[i] >= n || indices_[i + 1] >= n || indices_[i + 2] >= n) {
      log::warnOnce("mesh-index:" + object().name(),
                    "object \"" + object().name() + "\": mesh collider index out of range; triangle skipped");
      continue;
    }
    shape->mesh->addTriangle(detail::toBt(vertices_[indices_[i]] * scale), detail::toBt(vertices_[indices_[i + 1]] * scale),
                             detail::toBt(vertices_[indices_[i + 2]] * scale));
  }
  // Reached when every triangle was skipped for a bad index; the caller then gets null, as for an
  // empty mesh.
  if (shape->mesh->getNumTriangles() == 0) return nullptr;
  shape->shape = std::make_unique<btBvhTriangleMeshShape>(shape->mesh.get(), true);
  return shape;
}

float MeshCollider::innerRadius(Vec3 scale) const {
  if (vertices_.empty()) return kMinExtent;
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const Vec3& v : vertices_) {
    lo = glm::min(lo, v * scale);
    hi = glm::max(hi, v * scale);
  }
  // Uses the box around the scaled, unrotated vertices: a span of 4 × 2 × 6 gives 1, and a flat
  // mesh falls back to kMinExtent.
  const Vec3 half = (hi - lo) * 0.5f;
  return std::max(std::min({half.x, half.y, half.z}), kMinExtent);
}

}  // namespace engine
