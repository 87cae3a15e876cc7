#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::Mesh;
using engine::MeshPtr;
using engine::Vec2;
using engine::Vec3;

// Every index in range, unit normals, and every non-degenerate triangle facing the way
// its vertex normals point (what back-face culling relies on).
void expectWellFormed(const Mesh& m) {
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
  for (const auto& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
  int wrong = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const auto& a = m.vertices[m.indices[t]];
    const auto& b = m.vertices[m.indices[t + 1]];
    const auto& c = m.vertices[m.indices[t + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(face) < 1e-7f) continue;
    if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

float triangleArea(const Mesh& m) {
  float area = 0.0f;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
               c = m.vertices[m.indices[t + 2]].position;
    area += 0.5f * glm::length(glm::cross(b - a, c - a));
  }
  return area;
}

TEST(Mesh, GeneratorsAreClosedAndSized) {
  struct Case {
    const char* name;
    MeshPtr mesh;
    Vec3 min, max;
    float area;  // surface area, < 0: not checked
  };
  const float pi = 3.14159265f;
  const Case cases[] = {
      {"box", Mesh::box({2, 4, 6}), {-1, -2, -3}, {1, 2, 3}, 2 * (8 + 24 + 12)},
      {"rounded box", Mesh::roundedBox({2, 2, 2}, 0.5f, 6), {-1, -1, -1}, {1, 1, 1}, -1},
      {"sphere", Mesh::sphere(1.0f, 48, 32), {-1, -1, -1}, {1, 1, 1}, 4 * pi},
      {"cylinder", Mesh::cylinder(0.5f, 2.0f, 64), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, 2 * pi * 0.5f * 2 + 2 * pi * 0.25f},
      {"capsule", Mesh::capsule(0.5f, 3.0f, 32, 8), {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}, -1},
      {"cone", Mesh::cone(1.0f, 2.0f, 64), {-1, -1, -1}, {1, 1, 1}, pi * 1 * std::sqrt(5.0f) + pi},
      {"plane", Mesh::plane({4, 2}, 3), {-2, 0, -1}, {2, 0, 1}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectWellFormed(*c.mesh);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(c.mesh->boundsMin()[k], c.min[k], 1e-3f);
      EXPECT_NEAR(c.mesh->boundsMax()[k], c.max[k], 1e-3f);
    }
    if (c.area > 0) {
      EXPECT_NEAR(triangleArea(*c.mesh), c.area, c.area * 0.01f);
    }
  }
}

TEST(Mesh, PolygonKeepsOutlineOrderAndFillsConcaveShapes) {
  // An L of area 3, given clockwise and counter-clockwise.
  std::vector<Vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "as given");
    std::vector<Vec2> outline = l;
    if (reversed) std::reverse(outline.begin(), outline.end());
    MeshPtr m = Mesh::polygon(outline);
    expectWellFormed(*m);
    for (const auto& v : m->vertices) EXPECT_EQ(v.normal, Vec3(0, 1, 0));
    for (size_t i = 0; i < outline.size(); ++i) EXPECT_EQ(m->vertices[i].position, Vec3(outline[i].x, 0, outline[i].y));
    EXPECT_NEAR(triangleArea(*m), 3.0f, 1e-4f);

    MeshPtr prism = Mesh::polygon(outline, 0.5f);
    expectWellFormed(*prism);
    EXPECT_NEAR(triangleArea(*prism), 3 + 3 + 0.5f * 8, 1e-3f);  // top, bottom, walls (perimeter 8)
  }
  EXPECT_TRUE(Mesh::polygon({{0, 0}, {1, 0}})->indices.empty());
}

TEST(Mesh, MergePlacesPartsAndKeepsSubMeshesOnRequest) {
  MeshPtr box = Mesh::box(Vec3(1));
  MeshPtr ball = Mesh::sphere(0.5f, 8, 6);
  const engine::Mat4 up = glm::translate(engine::Mat4(1.0f), Vec3(0, 2, 0));
  const engine::Mat4 mirror = glm::scale(engine::Mat4(1.0f), Vec3(-1, 1, 1));
  MeshPtr merged = Mesh::merge({{box, engine::Mat4(1.0f)}, {ball, up}, {box, mirror}}, true);
  expectWellFormed(*merged);
  EXPECT_EQ(merged->vertices.size(), 2 * box->vertices.size() + ball->vertices.size());
  ASSERT_EQ(merged->subMeshCount(), 3);
  EXPECT_EQ(merged->subMesh(1).firstIndex, box->indices.size());
  EXPECT_EQ(merged->subMesh(1).indexCount, ball->indices.size());
  EXPECT_NEAR(merged->boundsMax().y, 2.5f, 1e-4f);
  EXPECT_EQ(Mesh::merge({{box, up}, {ball, up}})->subMeshCount(), 1);
}

class MeshWorldTest : public testkit::RuntimeTest {};

TEST_F(MeshWorldTest, WorldVerticesFollowTheTransform) {
  MeshPtr quad = Mesh::plane({2, 2});
  engine::SceneObject* obj = nullptr;
  loadScene("S", [&](engine::Runtime& rt) { obj = &rt.createObject("Tile"); });
  obj->transform().setPosition({10, 0, 0});
  obj->transform().setEulerAngles({0, 90, 0});  // +z turns to +x
  obj->transform().setLocalScale({2, 1, 1});
  const auto local = quad->localVertices();
  const auto world = quad->worldVertices(obj->transform());
  ASSERT_EQ(world.size(), local.size());
  for (size_t i = 0; i < local.size(); ++i) {
    const Vec3 expected = Vec3(10, 0, 0) + Vec3(local[i].z, 0, -2 * local[i].x);
    EXPECT_NEAR(glm::distance(world[i], expected), 0.0f, 1e-4f) << i;
  }
}

}  // namespace
