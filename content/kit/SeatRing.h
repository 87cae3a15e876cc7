#pragma once
// Eight elements around the display, one per seat, laid out from the window's shape.
//
//   auto& layout = canvas.add<engine::ui::CanvasLayout>();
//   layout.apply = [=](engine::Vec2 canvasSize) {
//     const kit::SeatRing ring = kit::seatRing(canvasSize, {.size = {300, 96}, .keepFree = {700, 560}});
//     for (int s = 1; s <= 8; ++s) kit::setPlace(*spawnPoint[s - 1], ring.places[s - 1], ring.scale);
//   };
//
// Seats 1 and 2 sit at the middle of the bottom and top edges, 3 and 4 of the left and
// right edges, 5 … 8 in the corners; each element is turned to face its seat and kept
// `margin` canvas units in from its edges. The elements share one scale, the largest up
// to `maxScale` at which no two come closer than `gap` and none covers the centred
// `keepFree` rectangle (what everyone reads: buttons, counters); at 16:9, 16:10 and 4:3
// each shape gets its own.

#include <array>

#include "content/kit/Place.h"
#include "content/kit/Seats.h"

namespace content::kit {

struct SeatRingStyle {
  engine::Vec2 size{300.0f, 96.0f};  ///< one element at scale 1, canvas units
  float margin = 16.0f;               ///< from the canvas edges
  float gap = 24.0f;                  ///< least distance between two elements
  engine::Vec2 keepFree{0.0f};        ///< centred rectangle no element may cover
  float maxScale = 1.5f;
  float minScale = 0.5f;              ///< never smaller, even if that crowds
  /// Elements may grow to this many times their size (a pulse, a sway) and still keep
  /// their margin and gap.
  float room = 1.0f;
};

struct SeatRing {
  std::array<Place, kSeats> places;  ///< index seat − 1, sizes at scale 1
  float scale = 1.0f;
};

SeatRing seatRing(engine::Vec2 canvasSize, const SeatRingStyle& style);

/// The corners of `place` scaled by `scale` about its centre, in a parent of `parentSize`
/// (canvas units from the bottom left), in order around it.
std::array<engine::Vec2, 4> quadOf(const Place& place, engine::Vec2 parentSize, float scale = 1.0f);
/// True when two convex quads come closer than `gap` (touching counts).
bool quadsCloserThan(const std::array<engine::Vec2, 4>& a, const std::array<engine::Vec2, 4>& b, float gap);

}  // namespace content::kit
