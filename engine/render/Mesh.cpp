#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
std::atomic<std::uint64_t> g_nextMeshId{1};

std::uint32_t addVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.vertices.push_back({p, n, uv});
  return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// Adds a triangle wound so that it faces along its vertices' normals; generators then
// need not track winding by hand (and degenerate pole triangles are harmless).
void addTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vertex& va = m.vertices[a];
  const Vertex& vb = m.vertices[b];
  const Vertex& vc = m.vertices[c];
  const Vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
  if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

void addQuad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  addTriangle(m, a, b, c);
  addTriangle(m, a, c, d);
}

// Rows of rings around the y axis, joined row to row: the sphere and the capsule.
struct Row {
  float theta;    // polar angle from +y, radians
  float yOffset;  // added to the sphere point
};
void addLathe(Mesh& m, float radius, const std::vector<Row>& rows, int segments, float totalHeight) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  const auto cols = static_cast<std::uint32_t>(segments + 1);
  for (const Row& r : rows) {
    for (int j = 0; j <= segments; ++j) {
      const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const Vec3 n(std::sin(r.theta) * std::cos(phi), std::cos(r.theta), std::sin(r.theta) * std::sin(phi));
      const Vec3 p = n * radius + Vec3(0.0f, r.yOffset, 0.0f);
      const float v = totalHeight > 0.0f ? 0.5f - p.y / totalHeight : 0.0f;
      addVertex(m, p, n, {static_cast<float>(j) / static_cast<float>(segments), v});
    }
  }
  for (std::uint32_t i = 0; i + 1 < rows.size(); ++i)
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
      const std::uint32_t a = base + i * cols + j;
      const std::uint32_t b = base + (i + 1) * cols + j;
      // Quads whose two rows share a pole collapse to triangles; skip the empty half.
      if (rows[i].theta <= 0.0f) addTriangle(m, a, b, b + 1);
      else if (rows[i + 1].theta >= kPi) addTriangle(m, a, b, a + 1);
      else addQuad(m, a, b, b + 1, a + 1);
    }
}

// A flat disc of the cylinder or cone, facing `up` (+1 or -1).
void addCap(Mesh& m, float radius, float y, float up, int segments) {
  const Vec3 n(0.0f, up, 0.0f);
  const std::uint32_t centre = addVertex(m, {0.0f, y, 0.0f}, n, {0.5f, 0.5f});
  const auto first = static_cast<std::uint32_t>(m.vertices.size());
  for (int j = 0; j <= segments; ++j) {
    const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
    addVertex(m, {radius * std::cos(phi), y, radius * std::sin(phi)}, n,
              {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
  }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) addTriangle(m, centre, first + j, first + j + 1);
}

MeshPtr mergeParts(const std::vector<Mesh::Part>& parts, bool keepSubMeshes, std::size_t k);

MeshPtr named(const char* name) {
  auto m = std::make_shared<Mesh>();
  m->name = name;
  return m;
}

// How far a chord of `step` radians falls inside a circle of `radius`.
float sagitta(float radius, float step) { return radius * (1.0f - std::cos(0.5f * step)); }
// How far the middle of a facet `around` × `along` radians falls inside a sphere of `radius`.
float facetDepth(float radius, float around, float along) {
  return radius * (1.0f - std::cos(0.5f * around) * std::cos(0.5f * along));
}

// Coarser levels of a generated shape: its counts made coarser level by level while
// `fewer` can (it returns false at the shape's floor), each level built by `make` and
// deviating by `error` from the true shape (the fine mesh deviates less).
template <class Counts, class Fewer, class Make, class Error>
std::vector<Mesh::Level> coarserLevels(Counts counts, Fewer fewer, Make make, Error error) {
  std::vector<Mesh::Level> levels;
  while (fewer(counts)) levels.push_back({make(counts), error(counts)});
  return levels;
}

// A part's level k of a merge (k from 1; its coarsest when it has fewer), or null when it
// has none.
const Mesh::Level* partLevel(const Mesh& part, std::size_t k) {
  const auto& own = part.levels();
  return own.empty() ? nullptr : &own[std::min(k, own.size()) - 1];
}

float cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = cross2(b - a, p - a), d2 = cross2(c - b, p - b), d3 = cross2(a - c, p - c);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Ear clipping of a simple polygon; returns index triples into `pts`.
std::vector<std::uint32_t> triangulate(const std::vector<Vec2>& pts) {
  std::vector<std::uint32_t> out;
  const size_t n = pts.size();
  if (n < 3) return out;
  float area = 0.0f;
  for (size_t i = 0; i < n; ++i) area += cross2(pts[i], pts[(i + 1) % n]);
  std::vector<std::uint32_t> idx(n);
  for (size_t i = 0; i < n; ++i) idx[i] = static_cast<std::uint32_t>(area >= 0.0f ? i : n - 1 - i);
  // idx is now counter-clockwise in (x, z).
  size_t guard = 0;
  while (idx.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      const std::uint32_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      const Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      if (cross2(b - a, c - b) <= 0.0f) continue;  // reflex or flat corner
      bool empty = true;
      for (std::uint32_t k : idx)
        if (k != ia && k != ib && k != ic && insideTriangle(pts[k], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple polygon: fan out the rest
  }
  for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
  return out;
}

}  // namespace

Mesh::Mesh() : id_(g_nextMeshId.fetch_add(1)) {}

Mesh::SubMesh Mesh::subMesh(int i) const {
  if (subMeshes.empty()) return {0, static_cast<std::uint32_t>(indices.size())};
  return subMeshes[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(subMeshes.size()) - 1))];
}

std::vector<Vec3> Mesh::localVertices() const {
  std::vector<Vec3> out;
  out.reserve(vertices.size());
  for (const Vertex& v : vertices) out.push_back(v.position);
  return out;
}

std::vector<Vec3> Mesh::worldVertices(const Transform& transform) const {
  const Mat4 m = transform.localToWorld();
  std::vector<Vec3> out;
  out.reserve(vertices.size());
  for (const Vertex& v : vertices) out.push_back(Vec3(m * Vec4(v.position, 1.0f)));
  return out;
}

Vec3 Mesh::boundsMin() const {
  if (vertices.empty()) return Vec3(0.0f);
  Vec3 r = vertices[0].position;
  for (const Vertex& v : vertices) r = glm::min(r, v.position);
  return r;
}

Vec3 Mesh::boundsMax() const {
  if (vertices.empty()) return Vec3(0.0f);
  Vec3 r = vertices[0].position;
  for (const Vertex& v : vertices) r = glm::max(r, v.position);
  return r;
}

MeshPtr Mesh::box(Vec3 size) {
  auto m = named("Box");
  const Vec3 h = size * 0.5f;
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a)
    for (float s : {1.0f, -1.0f}) {
      const Vec3 n = axes[a] * s;
      const Vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
      const Vec3 c = n * h, du = u * h, dv = v * h;
      const std::uint32_t i0 = addVertex(*m, c - du - dv, n, {0, 0});
      const std::uint32_t i1 = addVertex(*m, c + du - dv, n, {1, 0});
      const std::uint32_t i2 = addVertex(*m, c + du + dv, n, {1, 1});
      const std::uint32_t i3 = addVertex(*m, c - du + dv, n, {0, 1});
      addQuad(*m, i0, i1, i2, i3);
    }
  return m;
}

// The shapes at given counts; the public generators add their coarser levels.
namespace {

MeshPtr roundedBoxShape(Vec3 size, float radius, int segments) {
  const Vec3 h = size * 0.5f;
  const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  segments = std::max(segments, 1);
  if (r <= 0.0f) return Mesh::box(size);
  auto m = named("RoundedBox");
  const Vec3 inner = h - Vec3(r);
  // Grid positions along one face axis of half-extent e: the rounded rim, the flat middle, the rim.
  auto ticks = [&](float e, float in) {
    std::vector<float> t;
    for (int i = 0; i <= segments; ++i) t.push_back(-e + (e - in) * static_cast<float>(i) / static_cast<float>(segments));
    for (int i = 0; i <= segments; ++i) t.push_back(in + (e - in) * static_cast<float>(i) / static_cast<float>(segments));
    return t;
  };
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a)
    for (float s : {1.0f, -1.0f}) {
      const int ua = (a + 1) % 3, va = (a + 2) % 3;
      const std::vector<float> tu = ticks(h[ua], inner[ua]), tv = ticks(h[va], inner[va]);
      const auto base = static_cast<std::uint32_t>(m->vertices.size());
      for (float v : tv)
        for (float u : tu) {
          Vec3 p = axes[a] * (s * h[a]) + axes[ua] * u + axes[va] * v;
          const Vec3 q = glm::clamp(p, -inner, inner);
          const Vec3 n = glm::normalize(p - q);
          p = q + n * r;
          addVertex(*m, p, n, {(u + h[ua]) / size[ua], (v + h[va]) / size[va]});
        }
      const auto cols = static_cast<std::uint32_t>(tu.size());
      for (std::uint32_t j = 0; j + 1 < tv.size(); ++j)
        for (std::uint32_t i = 0; i + 1 < cols; ++i) {
          const std::uint32_t i0 = base + j * cols + i;
          if (m->vertices[i0].position == m->vertices[i0 + 1].position) continue;
          addQuad(*m, i0, i0 + 1, i0 + cols + 1, i0 + cols);
        }
    }
  return m;
}

// The rounded box with each rounding cut flat: the faces' flat middles, one strip across
// each edge and one triangle at each corner (44 triangles). Its corners lie r (1 - 1/√3)
// inside the rounded ones, its edges r (1 - 1/√2).
MeshPtr chamferedBoxShape(Vec3 size, float r) {
  auto m = named("RoundedBox");
  const Vec3 h = size * 0.5f;
  const Vec3 inner = h - Vec3(r);
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // The point of face (axis a, side s) at the inner corner towards signs (su, sv) of its
  // other two axes, with the normal and texture coordinates of the facet it starts.
  auto facePoint = [&](int a, float s, float su, float sv) {
    const int ua = (a + 1) % 3, va = (a + 2) % 3;
    return axes[a] * (s * h[a]) + axes[ua] * (su * inner[ua]) + axes[va] * (sv * inner[va]);
  };
  auto uvOf = [&](Vec3 p, int a) {
    const int ua = (a + 1) % 3, va = (a + 2) % 3;
    return Vec2((p[ua] + h[ua]) / size[ua], (p[va] + h[va]) / size[va]);
  };
  for (int a = 0; a < 3; ++a)
    for (float s : {1.0f, -1.0f}) {
      const Vec3 n = axes[a] * s;
      std::uint32_t q[4];
      const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        const Vec3 p = facePoint(a, s, su[k], sv[k]);
        q[k] = addVertex(*m, p, n, uvOf(p, a));
      }
      addQuad(*m, q[0], q[1], q[2], q[3]);
    }
  // Edge strips: along axis e, between the faces of the other two axes at signs (sb, sc).
  for (int e = 0; e < 3; ++e) {
    const int b = (e + 1) % 3, c = (e + 2) % 3;
    for (float sb : {1.0f, -1.0f})
      for (float sc : {1.0f, -1.0f}) {
        const Vec3 n = glm::normalize(axes[b] * sb + axes[c] * sc);
        std::uint32_t q[4];
        int k = 0;
        for (float se : {-1.0f, 1.0f})
          for (int face : {b, c}) {
            Vec3 p = axes[e] * (se * inner[e]) + axes[b] * (sb * inner[b]) + axes[c] * (sc * inner[c]);
            p[face] = (face == b ? sb : sc) * h[face];
            q[k++] = addVertex(*m, p, n, uvOf(p, face));
          }
        addQuad(*m, q[0], q[1], q[3], q[2]);
      }
  }
  // Corner triangles.
  for (float sx : {1.0f, -1.0f})
    for (float sy : {1.0f, -1.0f})
      for (float sz : {1.0f, -1.0f}) {
        const Vec3 sign(sx, sy, sz);
        const Vec3 n = glm::normalize(sign);
        std::uint32_t t[3];
        for (int a = 0; a < 3; ++a) {
          Vec3 p = inner * sign;
          p[a] = sign[a] * h[a];
          t[a] = addVertex(*m, p, n, uvOf(p, a));
        }
        addTriangle(*m, t[0], t[1], t[2]);
      }
  return m;
}

MeshPtr sphereShape(float radius, int segments, int rings) {
  auto m = named("Sphere");
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<Row> rows;
  for (int i = 0; i <= rings; ++i) rows.push_back({kPi * static_cast<float>(i) / static_cast<float>(rings), 0.0f});
  addLathe(*m, radius, rows, segments, 2.0f * radius);
  return m;
}

MeshPtr capsuleShape(float radius, float height, int segments, int rings) {
  auto m = named("Capsule");
  segments = std::max(segments, 3);
  rings = std::max(rings, 1);
  const float c = std::max(height * 0.5f - radius, 0.0f);
  std::vector<Row> rows;
  for (int i = 0; i <= rings; ++i) rows.push_back({0.5f * kPi * static_cast<float>(i) / static_cast<float>(rings), c});
  for (int i = 0; i <= rings; ++i)
    rows.push_back({0.5f * kPi + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(rings), -c});
  addLathe(*m, radius, rows, segments, std::max(height, 2.0f * radius));
  return m;
}

MeshPtr cylinderShape(float radius, float height, int segments) {
  auto m = named("Cylinder");
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  const auto base = static_cast<std::uint32_t>(m->vertices.size());
  for (int j = 0; j <= segments; ++j) {
    const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
    const Vec3 n(std::cos(phi), 0.0f, std::sin(phi));
    const float u = static_cast<float>(j) / static_cast<float>(segments);
    addVertex(*m, n * radius + Vec3(0, h, 0), n, {u, 0});
    addVertex(*m, n * radius - Vec3(0, h, 0), n, {u, 1});
  }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
    addQuad(*m, base + 2 * j, base + 2 * j + 1, base + 2 * j + 3, base + 2 * j + 2);
  addCap(*m, radius, h, 1.0f, segments);
  addCap(*m, radius, -h, -1.0f, segments);
  return m;
}

MeshPtr coneShape(float radius, float height, int segments) {
  auto m = named("Cone");
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  const float slant = std::sqrt(radius * radius + height * height);
  const auto base = static_cast<std::uint32_t>(m->vertices.size());
  for (int j = 0; j <= segments; ++j) {
    const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
    const Vec3 n = slant > 0.0f ? Vec3(std::cos(phi) * height, radius, std::sin(phi) * height) / slant : Vec3(0, 1, 0);
    const float u = static_cast<float>(j) / static_cast<float>(segments);
    addVertex(*m, {0, h, 0}, n, {u, 0});
    addVertex(*m, {radius * std::cos(phi), -h, radius * std::sin(phi)}, n, {u, 1});
  }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
    addTriangle(*m, base + 2 * j, base + 2 * j + 1, base + 2 * j + 3);
  addCap(*m, radius, -h, -1.0f, segments);
  return m;
}

// One level coarser: half the count, not below `least`; false when that saves less than
// a quarter of it.
bool fewer(int& n, int least) {
  const int next = std::max(least, n / 2);
  if (next * 4 > n * 3) return false;
  n = next;
  return true;
}
bool fewerAround(int& n) { return fewer(n, 5); }

// Counts around (segments) and along (rings) a lathed shape, made coarser together
// (down to five around and `leastRings` along) while either can be.
struct LatheCounts {
  int segments, rings;
};
auto fewerLathe(int leastRings) {
  return [leastRings](LatheCounts& c) {
    const bool around = fewerAround(c.segments);
    const bool along = fewer(c.rings, leastRings);
    return around || along;
  };
}
}  // namespace

MeshPtr Mesh::roundedBox(Vec3 size, float radius, int segments) {
  MeshPtr m = roundedBoxShape(size, radius, segments);
  const float r = std::clamp(radius, 0.0f, 0.5f * std::min({size.x, size.y, size.z}));
  if (r <= 0.0f) return m;
  // Each rounded edge is a quarter circle of `segments` chords; then the roundings cut
  // flat; coarsest of all, the plain box, whose corners stand out of the rounded ones by
  // (√3 - 1) r.
  std::vector<Level> levels = coarserLevels(
      std::max(segments, 1), [](int& n) { return fewer(n, 1); }, [&](int n) { return roundedBoxShape(size, radius, n); },
      [&](int n) { return sagitta(r, 0.5f * kPi / static_cast<float>(n)); });
  levels.push_back({chamferedBoxShape(size, r), (1.0f - 1.0f / std::sqrt(3.0f)) * r});
  levels.push_back({box(size), (std::sqrt(3.0f) - 1.0f) * r});
  m->setLevels(std::move(levels));
  return m;
}

MeshPtr Mesh::sphere(float radius, int segments, int rings) {
  MeshPtr m = sphereShape(radius, segments, rings);
  m->setLevels(coarserLevels(
      LatheCounts{segments, rings}, fewerLathe(3), [&](LatheCounts c) { return sphereShape(radius, c.segments, c.rings); },
      [&](LatheCounts c) {
        return facetDepth(radius, 2.0f * kPi / static_cast<float>(c.segments), kPi / static_cast<float>(c.rings));
      }));
  return m;
}

MeshPtr Mesh::capsule(float radius, float height, int segments, int rings) {
  MeshPtr m = capsuleShape(radius, height, segments, rings);
  m->setLevels(coarserLevels(
      LatheCounts{segments, rings}, fewerLathe(2),
      [&](LatheCounts c) { return capsuleShape(radius, height, c.segments, c.rings); },
      [&](LatheCounts c) {
        return facetDepth(radius, 2.0f * kPi / static_cast<float>(c.segments), 0.5f * kPi / static_cast<float>(c.rings));
      }));
  return m;
}

MeshPtr Mesh::cylinder(float radius, float height, int segments) {
  MeshPtr m = cylinderShape(radius, height, segments);
  m->setLevels(coarserLevels(
      segments, fewerAround, [&](int n) { return cylinderShape(radius, height, n); },
      [&](int n) { return sagitta(radius, 2.0f * kPi / static_cast<float>(n)); }));
  return m;
}

MeshPtr Mesh::cone(float radius, float height, int segments) {
  MeshPtr m = coneShape(radius, height, segments);
  m->setLevels(coarserLevels(
      segments, fewerAround, [&](int n) { return coneShape(radius, height, n); },
      [&](int n) { return sagitta(radius, 2.0f * kPi / static_cast<float>(n)); }));
  return m;
}

MeshPtr Mesh::plane(Vec2 size, int subdivisions) {
  auto m = named("Plane");
  const int n = std::max(subdivisions, 1);
  const auto cols = static_cast<std::uint32_t>(n + 1);
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(n), v = static_cast<float>(j) / static_cast<float>(n);
      addVertex(*m, {(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
    }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(n); ++j)
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(n); ++i) {
      const std::uint32_t a = j * cols + i;
      addQuad(*m, a, a + 1, a + cols + 1, a + cols);
    }
  return m;
}

MeshPtr Mesh::polygon(const std::vector<Vec2>& outline, float thickness) {
  auto m = named("Polygon");
  if (outline.size() < 3) return m;
  Vec2 lo = outline[0], hi = outline[0];
  for (Vec2 p : outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
  const Vec2 extent = glm::max(hi - lo, Vec2(1e-6f));
  for (Vec2 p : outline) addVertex(*m, {p.x, 0.0f, p.y}, {0, 1, 0}, (p - lo) / extent);
  const std::vector<std::uint32_t> tris = triangulate(outline);
  for (size_t i = 0; i + 2 < tris.size(); i += 3) addTriangle(*m, tris[i], tris[i + 1], tris[i + 2]);
  if (thickness <= 0.0f) return m;
  const auto n = static_cast<std::uint32_t>(outline.size());
  const auto bottom = static_cast<std::uint32_t>(m->vertices.size());
  for (Vec2 p : outline) addVertex(*m, {p.x, -thickness, p.y}, {0, -1, 0}, (p - lo) / extent);
  for (size_t i = 0; i + 2 < tris.size(); i += 3)
    addTriangle(*m, bottom + tris[i], bottom + tris[i + 1], bottom + tris[i + 2]);
  // Side walls: the outward normal depends on the outline's winding.
  float area = 0.0f;
  for (std::uint32_t i = 0; i < n; ++i) area += cross2(outline[i], outline[(i + 1) % n]);
  for (std::uint32_t i = 0; i < n; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % n];
    const Vec2 d = b - a;
    if (glm::length(d) <= 0.0f) continue;
    Vec2 out2 = glm::normalize(Vec2(d.y, -d.x));
    if (area < 0.0f) out2 = -out2;
    const Vec3 nn(out2.x, 0.0f, out2.y);
    const std::uint32_t i0 = addVertex(*m, {a.x, 0, a.y}, nn, {0, 0});
    const std::uint32_t i1 = addVertex(*m, {b.x, 0, b.y}, nn, {1, 0});
    const std::uint32_t i2 = addVertex(*m, {b.x, -thickness, b.y}, nn, {1, 1});
    const std::uint32_t i3 = addVertex(*m, {a.x, -thickness, a.y}, nn, {0, 1});
    addQuad(*m, i0, i1, i2, i3);
  }
  return m;
}

const std::vector<Mesh::Level>& Mesh::levels() const {
  static const std::vector<Level> kNone;
  return levelsVersion_ == version_ ? levels_ : kNone;
}

void Mesh::setLevels(std::vector<Level> levels) {
  levels_ = std::move(levels);
  levelsVersion_ = version_;
}

namespace {

// `src` without the triangles whose corners all lie below y; only the vertices still used.
MeshPtr cutBelow(const Mesh& src, float y) {
  auto m = std::make_shared<Mesh>();
  m->name = src.name;
  std::vector<std::uint32_t> remap(src.vertices.size(), ~0u);
  for (int s = 0; s < src.subMeshCount(); ++s) {
    const Mesh::SubMesh sm = src.subMesh(s);
    const auto first = static_cast<std::uint32_t>(m->indices.size());
    for (std::uint32_t i = 0; i + 3 <= sm.indexCount; i += 3) {
      const std::uint32_t* t = &src.indices[sm.firstIndex + i];
      if (src.vertices[t[0]].position.y < y && src.vertices[t[1]].position.y < y && src.vertices[t[2]].position.y < y)
        continue;
      for (int c = 0; c < 3; ++c) {
        if (remap[t[c]] == ~0u) {
          remap[t[c]] = static_cast<std::uint32_t>(m->vertices.size());
          m->vertices.push_back(src.vertices[t[c]]);
        }
        m->indices.push_back(remap[t[c]]);
      }
    }
    if (!src.subMeshes.empty()) m->subMeshes.push_back({first, static_cast<std::uint32_t>(m->indices.size()) - first});
  }
  return m;
}

}  // namespace

MeshPtr Mesh::above(const MeshPtr& mesh, float y) {
  if (!mesh) return nullptr;
  MeshPtr m = cutBelow(*mesh, y);
  std::vector<Level> levels;
  for (const Level& l : mesh->levels()) levels.push_back({cutBelow(*l.mesh, y), l.error});
  m->setLevels(std::move(levels));
  return m;
}

MeshPtr Mesh::merge(const std::vector<Part>& parts, bool keepSubMeshes) {
  MeshPtr m = mergeParts(parts, keepSubMeshes, 0);
  // Level k merges each part's level k (its coarsest if it has fewer, itself if none);
  // a part's error grows with the largest scale of its placement.
  std::size_t count = 0;
  for (const Part& part : parts)
    if (part.mesh) count = std::max(count, part.mesh->levels().size());
  std::vector<Level> levels;
  for (std::size_t k = 1; k <= count; ++k) {
    float error = 0.0f;
    for (const Part& part : parts)
      if (const Level* l = part.mesh ? partLevel(*part.mesh, k) : nullptr)
        error = std::max(error, l->error * largestScale(part.placement));
    levels.push_back({mergeParts(parts, keepSubMeshes, k), error});
  }
  m->setLevels(std::move(levels));
  return m;
}

namespace {

// Level `k` of each part (0 the part itself) placed into one mesh.
MeshPtr mergeParts(const std::vector<Mesh::Part>& parts, bool keepSubMeshes, std::size_t k) {
  auto m = named("Merged");
  for (const Mesh::Part& part : parts) {
    if (!part.mesh) continue;
    const Mesh::Level* level = k == 0 ? nullptr : partLevel(*part.mesh, k);
    const Mesh& src = level ? *level->mesh : *part.mesh;
    const auto base = static_cast<std::uint32_t>(m->vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.placement)));
    const bool mirrored = glm::determinant(glm::mat3(part.placement)) < 0.0f;
    for (const Vertex& v : src.vertices) {
      Vec3 n = normalMatrix * v.normal;
      if (glm::length(n) > 0.0f) n = glm::normalize(n);
      m->vertices.push_back({Vec3(part.placement * Vec4(v.position, 1.0f)), n, v.uv});
    }
    for (int s = 0; s < src.subMeshCount(); ++s) {
      const Mesh::SubMesh sm = src.subMesh(s);
      const auto first = static_cast<std::uint32_t>(m->indices.size());
      for (std::uint32_t i = 0; i + 2 < sm.indexCount + 1 && i < sm.indexCount; i += 3) {
        const std::uint32_t* t = &src.indices[sm.firstIndex + i];
        if (mirrored) m->indices.insert(m->indices.end(), {base + t[0], base + t[2], base + t[1]});
        else m->indices.insert(m->indices.end(), {base + t[0], base + t[1], base + t[2]});
      }
      if (keepSubMeshes) m->subMeshes.push_back({first, static_cast<std::uint32_t>(m->indices.size()) - first});
    }
  }
  return m;
}

}  // namespace

}  // namespace engine
