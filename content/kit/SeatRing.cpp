#include "content/kit/SeatRing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::kit {

using engine::Vec2;

namespace {

// Where seat s's element goes for a scale: its edge point (or corner) and the offset in
// from it so that the turned element keeps `margin` from the edges.
Place ringPlace(int seat, Vec2 size, float margin, float scale) {
  const Vec2 d = seatDirection(seat);
  const Vec2 anchor(std::abs(d.x) < 0.1f ? 0.5f : (d.x > 0 ? 1.0f : 0.0f),
                    std::abs(d.y) < 0.1f ? 0.5f : (d.y > 0 ? 1.0f : 0.0f));
  const Vec2 s = size * scale;
  const bool corner = std::abs(d.x) > 0.1f && std::abs(d.y) > 0.1f;
  // A side element is turned a quarter or half turn: its depth is its height. A corner
  // element is turned by 45 degrees: half its bounding box is (w + h) / (2√2).
  const float inset = margin + (corner ? (s.x + s.y) / (2.0f * std::sqrt(2.0f)) : s.y / 2.0f);
  const Vec2 offset(anchor.x == 0.5f ? 0.0f : (anchor.x > 0.5f ? -inset : inset),
                    anchor.y == 0.5f ? 0.0f : (anchor.y > 0.5f ? -inset : inset));
  return at(anchor, offset, size, seatTurn(seat));
}

Vec2 project(const std::array<Vec2, 4>& q, Vec2 axis) {
  float lo = std::numeric_limits<float>::max(), hi = -lo;
  for (Vec2 p : q) {
    const float v = glm::dot(p, axis);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

}  // namespace

std::array<Vec2, 4> quadOf(const Place& place, Vec2 parentSize, float scale) {
  const Vec2 centre = place.anchor * parentSize + place.offset;
  const float r = glm::radians(place.rotation);
  const Vec2 ux(std::cos(r), std::sin(r)), uy(-std::sin(r), std::cos(r));
  const Vec2 h = place.size * scale * 0.5f;
  return {centre - ux * h.x - uy * h.y, centre - ux * h.x + uy * h.y, centre + ux * h.x + uy * h.y,
          centre + ux * h.x - uy * h.y};
}

bool quadsCloserThan(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b, float gap) {
  // Separating axes: the edge normals of both quads. Apart on one axis by at least the
  // gap means apart (a close measure for rectangles, exact along their sides).
  for (const auto* q : {&a, &b})
    for (int i = 0; i < 4; ++i) {
      const Vec2 e = (*q)[static_cast<size_t>((i + 1) % 4)] - (*q)[static_cast<size_t>(i)];
      if (glm::length(e) <= 0.0f) continue;
      const Vec2 axis = glm::normalize(Vec2(-e.y, e.x));
      const Vec2 pa = project(a, axis), pb = project(b, axis);
      if (pa.y + gap <= pb.x || pb.y + gap <= pa.x) return false;
    }
  return true;
}

SeatRing seatRing(Vec2 canvasSize, const SeatRingStyle& style) {
  const Vec2 free = style.keepFree * 0.5f;
  const std::array<Vec2, 4> centre{canvasSize * 0.5f + Vec2(-free.x, -free.y), canvasSize * 0.5f + Vec2(-free.x, free.y),
                                   canvasSize * 0.5f + Vec2(free.x, free.y), canvasSize * 0.5f + Vec2(free.x, -free.y)};
  SeatRing ring;
  for (float scale = style.maxScale; ; scale -= 0.02f) {
    scale = std::max(scale, style.minScale);
    for (int s = 1; s <= kSeats; ++s)
      ring.places[static_cast<size_t>(s - 1)] = ringPlace(s, style.size, style.margin, scale * style.room);
    ring.scale = scale;
    if (scale <= style.minScale) return ring;
    bool fits = true;
    std::array<std::array<Vec2, 4>, kSeats> quads;
    for (size_t i = 0; i < quads.size(); ++i) quads[i] = quadOf(ring.places[i], canvasSize, scale * style.room);
    for (size_t i = 0; i < quads.size() && fits; ++i) {
      if (style.keepFree.x > 0.0f && style.keepFree.y > 0.0f && quadsCloserThan(quads[i], centre, style.gap)) fits = false;
      for (size_t j = i + 1; j < quads.size() && fits; ++j)
        if (quadsCloserThan(quads[i], quads[j], style.gap)) fits = false;
    }
    if (fits) return ring;
  }
}

}  // namespace content::kit
