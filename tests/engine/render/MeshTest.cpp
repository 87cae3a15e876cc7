/*
 * Checks meshes from their raw vertex and index arrays: generated shapes, filled outlines, merges,
 * cuts and the coarser levels that stand in for a shape at small sizes. expectWellFormed is the
 * gate the built meshes pass before a test looks at anything more specific. triangleArea and
 * distanceToSurface measure the triangles independently of the mesh code, so sizes and level
 * errors are compared with plain geometry. Level lists are read from finest to coarsest, and the
 * merge, cut and selection tests rely on that order. The last test alone needs a runtime, since it
 * takes a live object's transform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/detail/Passes.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::Mesh;
using engine::MeshPtr;
using engine::Vec2;
using engine::Vec3;

// Every index in range, unit normals, and every non-degenerate triangle facing the way
// its vertex normals point (what back-face culling relies on).
void expectWellFormed(const Mesh& m) {
  // A failed ASSERT leaves this helper at once, so the index range check must stay ahead of the
  // triangle loop, which uses the indices unchecked. The calling test itself carries on.
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
  for (const auto& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
  int wrong = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const auto& a = m.vertices[m.indices[t]];
    const auto& b = m.vertices[m.indices[t + 1]];
    const auto& c = m.vertices[m.indices[t + 2]];
    // The cross product points to the side from which a, b, c run counter-clockwise, and its
    // length is twice the triangle's area.
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // A triangle of almost no area has no reliable direction, so it is left out of the facing
    // check.
    if (glm::length(face) < 1e-7f) continue;
    // The three corner normals are summed because on a smooth surface each may lean away from the
    // flat face. A sum at right angles to the face counts as wrong too.
    if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

// Adds half the cross product's length per triangle, whichever way it winds. Doubled triangles
// count twice and missing ones not at all, so a wrong total reveals both overlaps and holes that
// the bounds would not show.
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
  // The areas are worked out by hand. The box has face pairs of 2×4, 4×6 and 2×6, so 2 × 44 = 88.
  // The cylinder has a wall of 2π and two caps of 0.25π each. The cone's slant is √(1² + 2²) = √5,
  // giving a wall of π√5 plus a base of π.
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
    // A ring of chords reaches the full radius only at its vertices. The round shapes use segment
    // counts divisible by four, so a ring with a vertex on one axis direction has one on all four.
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(c.mesh->boundsMin()[k], c.min[k], 1e-3f);
      EXPECT_NEAR(c.mesh->boundsMax()[k], c.max[k], 1e-3f);
    }
    if (c.area > 0) {
      // Flat facets inscribed in a curve have slightly less area than the curve, hence a relative
      // tolerance of 1 % instead of a fixed one.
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
    // Normals point up for both outline directions. Together with the facing check this means the
    // triangles' winding cannot simply follow the order of the input.
    for (const auto& v : m->vertices) EXPECT_EQ(v.normal, Vec3(0, 1, 0));
    // The first vertices are the outline's points in the order given, with the outline's y laid
    // along z, so a caller can find a point by its outline index.
    for (size_t i = 0; i < outline.size(); ++i) EXPECT_EQ(m->vertices[i].position, Vec3(outline[i].x, 0, outline[i].y));
    // Filling the notch as well would add the triangle (2, 1), (1, 1), (1, 2) and give 3.5.
    EXPECT_NEAR(triangleArea(*m), 3.0f, 1e-4f);

    MeshPtr prism = Mesh::polygon(outline, 0.5f);
    expectWellFormed(*prism);
    EXPECT_NEAR(triangleArea(*prism), 3 + 3 + 0.5f * 8, 1e-3f);  // top, bottom, walls (perimeter 8)
  }
  // Two points enclose nothing; the result is still a mesh, only without triangles.
  EXPECT_TRUE(Mesh::polygon({{0, 0}, {1, 0}})->indices.empty());
}

TEST(Mesh, MergePlacesPartsAndKeepsSubMeshesOnRequest) {
  MeshPtr box = Mesh::box(Vec3(1));
  MeshPtr ball = Mesh::sphere(0.5f, 8, 6);
  const engine::Mat4 up = glm::translate(engine::Mat4(1.0f), Vec3(0, 2, 0));
  // A mirror turns counter-clockwise triangles clockwise. Unless the merge reverses their corner
  // order, this part's faces point inward and expectWellFormed fails.
  const engine::Mat4 mirror = glm::scale(engine::Mat4(1.0f), Vec3(-1, 1, 1));
  MeshPtr merged = Mesh::merge({{box, engine::Mat4(1.0f)}, {ball, up}, {box, mirror}}, true);
  expectWellFormed(*merged);
  EXPECT_EQ(merged->vertices.size(), 2 * box->vertices.size() + ball->vertices.size());
  ASSERT_EQ(merged->subMeshCount(), 3);
  // Parts lie one after another in the index list, so part 1 starts where the box's indices end.
  EXPECT_EQ(merged->subMesh(1).firstIndex, box->indices.size());
  EXPECT_EQ(merged->subMesh(1).indexCount, ball->indices.size());
  EXPECT_NEAR(merged->boundsMax().y, 2.5f, 1e-4f);
  EXPECT_EQ(Mesh::merge({{box, up}, {ball, up}})->subMeshCount(), 1);
}

// Distance from `p` to the nearest triangle of `m`.
float distanceToSurface(Vec3 p, const Mesh& m) {
  float best = 1e30f;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
               c = m.vertices[m.indices[t + 2]].position;
    const Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // Stays huge when the point projects outside the triangle or the triangle has no area; the
    // edges below then supply the distance.
    float d = 1e30f;
    if (len > 1e-9f) {
      // Inside the triangle's prism: the distance to its plane.
      const Vec3 u = n / len;
      const Vec3 q = p - u * glm::dot(p - a, u);
      // The foot point q is inside when it lies on the inner side of all three edges. Comparing
      // with n makes this work for either winding.
      if (glm::dot(glm::cross(b - a, q - a), n) >= 0 && glm::dot(glm::cross(c - b, q - b), n) >= 0 &&
          glm::dot(glm::cross(a - c, q - c), n) >= 0)
        d = std::abs(glm::dot(p - a, u));
    }
    for (auto [e0, e1] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
      const Vec3 e = e1 - e0;
      // k is the nearest point's place along the edge, from 0 at e0 to 1 at e1. For an edge from x
      // = 0 to x = 2 and a point at x = 3, 6 / 4 = 1.5 is clamped to 1, a distance of 1. An edge
      // of zero length uses its start point, avoiding a division by zero.
      const float k = glm::dot(e, e) > 0 ? std::clamp(glm::dot(p - e0, e) / glm::dot(e, e), 0.0f, 1.0f) : 0.0f;
      d = std::min(d, glm::length(p - (e0 + e * k)));
    }
    best = std::min(best, d);
  }
  return best;
}

TEST(Mesh, CoarserLevelsStayWithinTheirErrorOfTheShape) {
  struct Case {
    const char* name;
    MeshPtr mesh;
    std::size_t levels;
  };
  const Case cases[] = {
      {"rounded box", Mesh::roundedBox({2, 1, 1}, 0.3f, 4), 4},  // 4 → 2 → 1 per quarter circle → flat cut → box
      {"sphere", Mesh::sphere(0.5f), 3},                         // 24 × 16 → 12 × 8 → 6 × 4 → 6 × 3
      {"capsule", Mesh::capsule(0.5f, 2.0f), 2},
      {"cylinder", Mesh::cylinder(0.5f, 1.0f, 10), 1},           // 10 → 5
      {"cone", Mesh::cone(0.5f, 1.0f), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& levels = c.mesh->levels();
    ASSERT_EQ(levels.size(), c.levels);
    const Mesh* finer = c.mesh.get();
    float lastError = 0.0f;
    for (const Mesh::Level& l : levels) {
      expectWellFormed(*l.mesh);
      EXPECT_LT(l.mesh->indices.size(), finer->indices.size());
      // Errors must rise strictly from level to level, so that going down the list always trades
      // accuracy for fewer triangles.
      EXPECT_GT(l.error, lastError);
      EXPECT_TRUE(l.mesh->levels().empty());
      // The fine surface's points lie within the level's error of the coarse surface.
      float worst = 0.0f;
      // Measured from the full mesh each time, not from the previous level, because a level's
      // error is its total distance from the original shape.
      for (const auto& v : c.mesh->vertices) worst = std::max(worst, distanceToSurface(v.position, *l.mesh));
      // With an error of 0.1, the worst distance has to lie between 0.03 and about 0.101.
      EXPECT_LE(worst, l.error * 1.01f + 1e-5f);
      EXPECT_GT(worst, l.error * 0.3f);  // and the error is not a wild overestimate
      finer = l.mesh.get();
      lastError = l.error;
    }
  }
  // Shapes already at their coarsest, and flat ones, have none; a rounded box of one chord
  // per edge still has its roundings cut flat and the plain box.
  EXPECT_TRUE(Mesh::sphere(0.5f, 5, 3)->levels().empty());
  EXPECT_EQ(Mesh::roundedBox({1, 1, 1}, 0.2f, 1)->levels().size(), 2u);
  EXPECT_TRUE(Mesh::box({1, 1, 1})->levels().empty());
  EXPECT_TRUE(Mesh::plane({1, 1}, 4)->levels().empty());
}

TEST(Mesh, MergedLevelsTakeEachPartsLevelAndScaleItsError) {
  MeshPtr ball = Mesh::sphere(0.5f);      // three levels
  MeshPtr post = Mesh::cylinder(0.1f, 1.0f, 10);  // one level
  MeshPtr box = Mesh::box(Vec3(1));               // none
  // The scale applies first and the move second, so the ball is stretched in place and then
  // lifted. Its largest factor, 3, is the one that matters for the error.
  const engine::Mat4 big = glm::scale(glm::translate(engine::Mat4(1.0f), Vec3(0, 2, 0)), Vec3(3, 1, 1));
  MeshPtr merged = Mesh::merge({{box, engine::Mat4(1.0f)}, {ball, big}, {post, engine::Mat4(1.0f)}}, true);
  const auto& levels = merged->levels();
  // The parts have 3, 1 and 0 levels; the merge has as many as the richest part.
  ASSERT_EQ(levels.size(), ball->levels().size());
  for (std::size_t k = 0; k < levels.size(); ++k) {
    SCOPED_TRACE(k);
    const Mesh& l = *levels[k].mesh;
    // Sub-meshes stay one per part, each drawn from the part's level (the post's coarsest
    // once it has no finer one, the box itself).
    ASSERT_EQ(l.subMeshCount(), 3);
    EXPECT_EQ(l.subMesh(0).indexCount, box->indices.size());
    EXPECT_EQ(l.subMesh(1).indexCount, ball->levels()[k].mesh->indices.size());
    EXPECT_EQ(l.subMesh(2).indexCount, post->levels()[0].mesh->indices.size());
    // The worst part decides. If the ball's error were 0.02 and the post's 0.03, the merged error
    // would be max(0.06, 0.03) = 0.06.
    EXPECT_FLOAT_EQ(levels[k].error, std::max(3.0f * ball->levels()[k].error, post->levels()[0].error));
  }
  EXPECT_TRUE(Mesh::merge({{box, big}, {box, engine::Mat4(1.0f)}})->levels().empty());

  // A merge of merges keeps them; editing a mesh drops its levels (they would show the old shape).
  MeshPtr twice = Mesh::merge({{merged, engine::Mat4(1.0f)}});
  EXPECT_EQ(twice->levels().size(), levels.size());
  twice->markChanged();
  EXPECT_TRUE(twice->levels().empty());
}

TEST(Mesh, AboveDropsOnlyTrianglesWhollyBelowAndKeepsLevelsAndSubMeshes) {
  // Triangles of `m` with a corner at or above y, as sets of corner positions.
  const auto reaching = [](const Mesh& m, float y) {
    // Compares positions instead of indices, since dropping unused vertices renumbers the rest.
    std::vector<std::array<float, 9>> out;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
      std::array<float, 9> tri{};
      bool up = false;
      for (int c = 0; c < 3; ++c) {
        const Vec3 p = m.vertices[m.indices[t + static_cast<std::size_t>(c)]].position;
        up = up || p.y >= y;
        for (int k = 0; k < 3; ++k) tri[static_cast<std::size_t>(3 * c + k)] = p[k];
      }
      if (up) out.push_back(tri);
    }
    return out;
  };
  const float cut = -0.1f;
  MeshPtr ball = Mesh::sphere(0.5f, 16, 8);
  MeshPtr top = Mesh::above(ball, cut);
  expectWellFormed(*top);
  // Exact float equality is right here: triangles crossing the cut are kept whole, not clipped, so
  // no corner is recomputed.
  EXPECT_EQ(reaching(*top, cut), reaching(*ball, cut));  // the same triangles, in order
  // The comparison above would also hold if nothing had been removed; the smaller counts show that
  // something was.
  EXPECT_LT(top->indices.size(), ball->indices.size());
  EXPECT_LT(top->vertices.size(), ball->vertices.size());  // unused corners go too
  ASSERT_EQ(top->levels().size(), ball->levels().size());
  for (std::size_t k = 0; k < top->levels().size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(reaching(*top->levels()[k].mesh, cut), reaching(*ball->levels()[k].mesh, cut));
    EXPECT_FLOAT_EQ(top->levels()[k].error, ball->levels()[k].error);
  }

  // Each sub-mesh is cut on its own; one wholly below is left empty, not dropped.
  MeshPtr sunk = Mesh::box(Vec3(1));
  MeshPtr merged = Mesh::merge({{sunk, glm::translate(engine::Mat4(1.0f), Vec3(0, -5, 0))}, {ball, engine::Mat4(1.0f)}}, true);
  MeshPtr cutMerged = Mesh::above(merged, cut);
  // Keeping the empty sub-mesh means the numbers of the later ones still match their parts.
  ASSERT_EQ(cutMerged->subMeshCount(), 2);
  EXPECT_EQ(cutMerged->subMesh(0).indexCount, 0u);
  EXPECT_EQ(cutMerged->subMesh(1).indexCount, top->indices.size());
  EXPECT_EQ(reaching(*Mesh::above(ball, -1.0f), -1.0f).size(), ball->indices.size() / 3);  // nothing below: all kept
  EXPECT_EQ(Mesh::above(nullptr, 0.0f), nullptr);
}

TEST(Mesh, DrawnLevelIsTheCoarsestWhoseErrorStaysInTheLimit) {
  using engine::detail::levelFor;
  using engine::detail::levelPixels;
  MeshPtr ball = Mesh::sphere(0.5f);
  const auto& levels = ball->levels();
  ASSERT_EQ(levels.size(), 3u);
  for (float scale : {1.0f, 0.4f}) {
    SCOPED_TRACE(scale);
    const float limit = levelPixels(scale);
    // An error covers error × scale pixels. With a limit of 1 and an error of 0.05 the turning
    // point is 20 pixels per unit: at 20.2 the level shows 1.01 and is refused, at 19.8 it shows
    // 0.99 and is taken.
    const float justFits = limit / levels[1].error;  // pixels per unit where level 1 shows its limit
    EXPECT_EQ(levelFor(ball, 1e6f, limit).get(), ball.get());
    EXPECT_EQ(levelFor(ball, justFits * 1.01f, limit).get(), levels[0].mesh.get());
    EXPECT_EQ(levelFor(ball, justFits * 0.99f, limit).get(), levels[1].mesh.get());
    EXPECT_EQ(levelFor(ball, 0.0f, limit).get(), levels[2].mesh.get());
  }
  EXPECT_LT(levelPixels(1.0f), levelPixels(0.95f));  // a scaled scene allows more
  MeshPtr box = Mesh::box(Vec3(1));
  EXPECT_EQ(levelFor(box, 0.0f, 1.0f).get(), box.get());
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
    // Scaling gives (2x, 0, z), the quarter turn (z, 0, -2x), and the move adds 10 to x, so corner
    // (1, 0, 1) lands at (11, 0, -2). Turning before scaling would stretch the wrong axis.
    const Vec3 expected = Vec3(10, 0, 0) + Vec3(local[i].z, 0, -2 * local[i].x);
    EXPECT_NEAR(glm::distance(world[i], expected), 0.0f, 1e-4f) << i;
  }
}

}  // namespace
