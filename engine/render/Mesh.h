#pragma once
// Triangle meshes generated in code.
//
// Vertices are in the mesh's local space (units of the object's transform). Triangles
// are wound so that cross(b - a, c - a) points along the outward normal. A mesh may hold
// several sub-meshes (index ranges); sub-mesh i is drawn with material i of its renderer.
// Generated meshes are centred on the origin unless the generator says otherwise.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Vec2 uv{0.0f};
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
 public:
  struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  Mesh();
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  ///< three per triangle
  /// Index ranges; empty means one sub-mesh over every index.
  std::vector<SubMesh> subMeshes;

  int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
  SubMesh subMesh(int i) const;
  /// Vertex positions in local space.
  std::vector<Vec3> localVertices() const;
  /// Vertex positions converted with `transform`'s local-to-world matrix.
  std::vector<Vec3> worldVertices(const Transform& transform) const;
  /// Smallest local box holding every vertex (zero box for an empty mesh).
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;

  /// Call after editing vertices or indices so that drawn copies are refreshed (coarser
  /// levels made before are dropped then: they no longer match).
  void markChanged() { ++version_; }
  std::uint64_t version() const { return version_; }
  /// Unique per mesh for the life of the process (drawing caches key on it).
  std::uint64_t id() const { return id_; }

  /// A coarser stand-in for drawing the mesh where it is small on screen: its surface lies
  /// within `error` local units of this mesh's.
  struct Level {
    MeshPtr mesh;
    float error = 0.0f;
  };
  /// Coarser levels, finest first, each with fewer triangles than the one before; empty
  /// for a mesh without them or one changed since they were set. The generators of
  /// curved shapes set them, and a merge of parts that have them gets merged levels.
  const std::vector<Level>& levels() const;
  void setLevels(std::vector<Level> levels);

  // Generators. Sizes are full extents in units; segments count around the circumference.
  static MeshPtr box(Vec3 size = Vec3(1.0f));
  /// A box with edges rounded by `radius` (clamped to half the smallest extent).
  static MeshPtr roundedBox(Vec3 size, float radius, int segments = 4);
  static MeshPtr sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  /// Upright (along y), capped.
  static MeshPtr cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  /// Upright; `height` is the full height including both caps.
  static MeshPtr capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
  /// Upright, base at y = -height/2, tip at +height/2.
  static MeshPtr cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
  /// In the xz plane facing up (+y), `subdivisions` quads along each side.
  static MeshPtr plane(Vec2 size = Vec2(10.0f), int subdivisions = 1);
  /// A flat polygon in the xz plane facing up, from an outline of (x, z) points in
  /// either winding (concave outlines are ear-clipped). With thickness > 0 it becomes a
  /// prism from y = 0 down to y = -thickness. Vertices 0 … n-1 are the outline, in order.
  static MeshPtr polygon(const std::vector<Vec2>& outline, float thickness = 0.0f);

  /// The mesh without its triangles that lie wholly below height `y`, and so each of its
  /// levels (with their errors): for a shape sunk into the ground, whose buried part is
  /// never seen but would still be set up and depth-tested. Sub-meshes are kept.
  static MeshPtr above(const MeshPtr& mesh, float y);

  struct Part {
    MeshPtr mesh;
    Mat4 placement{1.0f};
  };
  /// One mesh of several placed parts. With `keepSubMeshes` every part's sub-meshes
  /// stay separate (for one material each), else the result is one sub-mesh.
  static MeshPtr merge(const std::vector<Part>& parts, bool keepSubMeshes = false);

 private:
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::vector<Level> levels_;
  std::uint64_t levelsVersion_ = 0;  ///< version_ when levels_ were set
};

}  // namespace engine
