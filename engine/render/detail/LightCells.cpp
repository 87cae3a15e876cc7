// Light cells of large objects (see planLightCells in Passes.h).
//
// The software driver shades every pixel of a draw with all of its shader, branches
// included, so a floor that four spotlights and a few shadows each touch in one corner
// pays for all of them everywhere. Cut into screen rectangles by where each light's reach
// and each shadow can meet the object, every rectangle is drawn (scissored) with only the
// lights that reach into it and the shadow map only where a shadow can fall. Outside its
// reach a point or spot light adds exactly zero, and outside every shadow the map reads
// fully lit, so the pixels come out as they would in one draw.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Passes.h"

namespace engine::detail {

namespace {

/// Objects covering less of the target than this are drawn in one go.
constexpr int kLargeFraction = 8;  // 1/8 of the pixels
/// More cells than this and the draws cost more than they save.
constexpr std::size_t kMaxCells = 48;

struct Box {
  Vec3 lo{1e30f}, hi{-1e30f};
  bool empty() const { return lo.x > hi.x || lo.y > hi.y || lo.z > hi.z; }
};

Box intersect(const Box& a, const Box& b) { return {glm::max(a.lo, b.lo), glm::min(a.hi, b.hi)}; }

Box grown(Box b, float by) {
  b.lo -= Vec3(by);
  b.hi += Vec3(by);
  return b;
}

/// Pixels x0 … x1, y0 … y1 (half-open) of the scene's target.
struct Rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Where the box can show on screen, a pixel wider on every side; the whole target when
// part of it lies behind the camera.
Rect screenRect(const Frame& f, const Box& b) {
  const Rect full{0, 0, f.width, f.height};
  if (b.empty()) return {};
  Vec2 mn(1e30f), mx(-1e30f);
  for (int c = 0; c < 8; ++c) {
    const Vec3 corner((c & 1) ? b.hi.x : b.lo.x, (c & 2) ? b.hi.y : b.lo.y, (c & 4) ? b.hi.z : b.lo.z);
    const Vec4 p = f.viewProj * Vec4(corner, 1.0f);
    if (p.w <= 1e-4f) return full;
    mn = glm::min(mn, Vec2(p) / p.w);
    mx = glm::max(mx, Vec2(p) / p.w);
  }
  const float w = static_cast<float>(f.width), h = static_cast<float>(f.height);
  Rect r;
  r.x0 = std::clamp(static_cast<int>(std::floor((mn.x * 0.5f + 0.5f) * w)) - 1, 0, f.width);
  r.x1 = std::clamp(static_cast<int>(std::ceil((mx.x * 0.5f + 0.5f) * w)) + 1, 0, f.width);
  r.y0 = std::clamp(static_cast<int>(std::floor((mn.y * 0.5f + 0.5f) * h)) - 1, 0, f.height);
  r.y1 = std::clamp(static_cast<int>(std::ceil((mx.y * 0.5f + 0.5f) * h)) + 1, 0, f.height);
  return r;
}

// The part of `receiver` that the caster's box, moved along the light's travel `dir`
// (unit), passes through: where its shadow can fall.
Box shadowReach(const Box& caster, Vec3 dir, const Box& receiver) {
  float t0 = 0.0f, t1 = 1e30f;
  for (int a = 0; a < 3; ++a) {
    if (std::abs(dir[a]) < 1e-6f) {
      if (caster.hi[a] < receiver.lo[a] || caster.lo[a] > receiver.hi[a]) return {};
      continue;
    }
    float enter = (receiver.lo[a] - caster.hi[a]) / dir[a], leave = (receiver.hi[a] - caster.lo[a]) / dir[a];
    if (enter > leave) std::swap(enter, leave);
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
  }
  if (t0 > t1) return {};
  const Box swept{glm::min(caster.lo + dir * t0, caster.lo + dir * t1), glm::max(caster.hi + dir * t0, caster.hi + dir * t1)};
  return intersect(swept, receiver);
}

// Where light `n` can reach `into` (empty when nowhere).
Box reachInto(const FrameLights& lights, int n, const Box& into) {
  Box b;
  if (!lightReach(lights, n, into.lo, into.hi, b.lo, b.hi)) return {};
  return b;
}

// Sorted cut positions of the rectangles' edges inside lo … hi, with lo and hi; returns the count.
template <std::size_t N>
std::size_t cuts(const std::array<Rect, N>& rects, std::size_t count, bool xAxis, int lo, int hi,
                 std::array<int, 2 * N + 2>& out) {
  std::size_t n = 0;
  out[n++] = lo;
  out[n++] = hi;
  for (std::size_t i = 0; i < count; ++i)
    for (int v : {xAxis ? rects[i].x0 : rects[i].y0, xAxis ? rects[i].x1 : rects[i].y1})
      if (v > lo && v < hi) out[n++] = v;
  std::sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
  return static_cast<std::size_t>(std::unique(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n)) - out.begin());
}

void planCells(Frame& f, Batch& b) {
  const DrawItem& d = *b.lead;
  const Box item{d.lo, d.hi};
  const Rect whole = screenRect(f, item);
  if (whole.empty() ||
      static_cast<long>(whole.x1 - whole.x0) * (whole.y1 - whole.y0) * kLargeFraction < static_cast<long>(f.width) * f.height)
    return;
  const float margin = 0.01f + 1e-3f * glm::length(d.hi - d.lo);

  // Rectangles 0 … lightCount - 1: where each light of the object's list can reach it
  // (a directional light everywhere); the last one: where a shadow can fall on it.
  constexpr std::size_t kRects = shaders::kMaxLights + 1;
  std::array<Rect, kRects> reach{};
  bool saves = false;
  for (std::uint32_t k = 0; k < d.lightCount; ++k) {
    const int n = d.light(k);
    reach[k] = !f.lights.hasRange(n) ? whole : screenRect(f, reachInto(f.lights, n, grown(item, margin)));
    saves = saves || reach[k].x0 > whole.x0 || reach[k].y0 > whole.y0 || reach[k].x1 < whole.x1 || reach[k].y1 < whole.y1;
  }
  const bool receives = f.shadowOn && d.renderer->receiveShadows;
  Rect& shade = reach[d.lightCount];
  if (receives && f.r.mesh(*d.mesh).convex) {
    // Only the other casters can shadow a convex object's lit side.
    const Vec3 dir = glm::normalize(f.lights.sun->direction());
    Box falls;
    for (const DrawItem& c : f.opaque) {
      if (&c == &d || !c.renderer->castShadows) continue;
      const Box part = shadowReach(grown({c.lo, c.hi}, margin), dir, grown(item, margin));
      if (part.empty()) continue;
      falls.lo = glm::min(falls.lo, part.lo);
      falls.hi = glm::max(falls.hi, part.hi);
    }
    shade = screenRect(f, falls);
    saves = saves || shade.empty() || (shade.x1 - shade.x0) * (shade.y1 - shade.y0) < (whole.x1 - whole.x0) * (whole.y1 - whole.y0);
  } else {
    shade = receives ? whole : Rect{};
  }
  if (!saves) return;

  std::array<int, 2 * kRects + 2> xs{}, ys{};
  const std::size_t nx = cuts(reach, d.lightCount + 1, true, whole.x0, whole.x1, xs);
  const std::size_t ny = cuts(reach, d.lightCount + 1, false, whole.y0, whole.y1, ys);
  const std::size_t firstCell = f.cells.size();
  const bool flat = f.r.vertexLighting && f.r.mesh(*d.mesh).flat;
  std::uint32_t directional = 0;  // the lights of the list without a range, by their place in it
  for (std::uint32_t k = 0; k < d.lightCount; ++k)
    directional |= f.lights.hasRange(d.light(k)) ? 0u : 1u << k;
  for (std::size_t j = 0; j + 1 < ny; ++j) {
    std::uint32_t lastMask = ~0u;
    bool lastShadow = false;
    for (std::size_t i = 0; i + 1 < nx; ++i) {
      std::uint32_t mask = 0;
      for (std::uint32_t k = 0; k < d.lightCount; ++k) mask |= reach[k].contains(xs[i], ys[j]) ? 1u << k : 0u;
      const bool shadow = shade.contains(xs[i], ys[j]);
      if (i > 0 && mask == lastMask && shadow == lastShadow) {
        f.cells.back().w = xs[i + 1] - f.cells.back().x;  // the same as the cell on its left: one wider cell
        continue;
      }
      if (f.cells.size() - firstCell == kMaxCells) {
        f.cells.resize(firstCell);
        return;
      }
      f.cells.push_back({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j], 0, shadow,
                         d.vertexLit || (flat && (mask & ~directional) == 0)});
      lastMask = mask;
      lastShadow = shadow;
      // The object's instance with the lights of this cell, in the same order.
      InstanceData inst = f.instances[b.first];
      inst.lights = inst.lightCount = 0;
      for (std::uint32_t k = 0; k < d.lightCount; ++k)
        if (mask & (1u << k)) inst.lights |= static_cast<std::uint32_t>(d.light(k)) << (4 * inst.lightCount++);
      f.cells.back().instance = f.instances.size();
      f.instances.push_back(inst);
    }
  }
  b.firstCell = firstCell;
  b.cellCount = f.cells.size() - firstCell;
}

}  // namespace

void planLightCells(Frame& f) {
  if (!f.r.lightCells) return;
  for (Batch& b : f.solids)
    if (b.count == 1) planCells(f, b);
}

}  // namespace engine::detail
