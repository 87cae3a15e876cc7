#pragma once
// The collider shapes. Sizes are local units, scaled by the object's world scale.

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec3 size) : size_(size) {}
  /// Full edge lengths along the object's local axes.
  Vec3 size() const { return size_; }
  void setSize(Vec3 s);
  Bounds bounds() const override;
  Vec3 closestPoint(Vec3 point) const override;

 private:
  std::unique_ptr<detail::Shape> buildShape(Vec3 scale) const override;
  float innerRadius(Vec3 scale) const override;
  Vec3 halfExtents(Vec3 scale) const;
  Vec3 size_{1.0f};
};

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius) : radius_(radius) {}
  float radius() const { return radius_; }
  void setRadius(float r);
  /// Radius in world units (the largest axis of the world scale applies).
  float worldRadius() const;
  Bounds bounds() const override;
  Vec3 closestPoint(Vec3 point) const override;

 private:
  std::unique_ptr<detail::Shape> buildShape(Vec3 scale) const override;
  float innerRadius(Vec3 scale) const override;
  float scaledRadius(Vec3 scale) const;
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, Axis direction = Axis::Y)
      : radius_(radius), height_(height), direction_(direction) {}
  float radius() const { return radius_; }
  /// Full length along the direction axis, caps included (at least 2 × radius).
  float height() const { return height_; }
  Axis direction() const { return direction_; }
  void setRadius(float r);
  void setHeight(float h);
  void setDirection(Axis a);
  Bounds bounds() const override;
  Vec3 closestPoint(Vec3 point) const override;

 private:
  std::unique_ptr<detail::Shape> buildShape(Vec3 scale) const override;
  float innerRadius(Vec3 scale) const override;
  // World-scaled radius and half the length of the inner segment.
  void scaled(Vec3 scale, float& radius, float& halfSegment) const;
  void segment(Vec3& a, Vec3& b, float& radius) const;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis direction_ = Axis::Y;
};

/// A mesh from a vertex list (local space) and a triangle index list (three per triangle).
/// Convex: the hull of the vertices, allowed on moving bodies. Not convex: the exact
/// triangles, static colliders only (on a body it is ignored with a warning).
/// closestPoint of a triangle mesh is taken on its bounds.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices, bool convex = false);
  void setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
  bool convex() const { return convex_; }
  void setConvex(bool c);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  Bounds bounds() const override;
  Vec3 closestPoint(Vec3 point) const override;

 private:
  std::unique_ptr<detail::Shape> buildShape(Vec3 scale) const override;
  float innerRadius(Vec3 scale) const override;
  bool movable() const override { return convex_; }
  std::vector<Vec3> vertices_;
  std::vector<std::uint32_t> indices_;
  bool convex_ = false;
};

}  // namespace engine
