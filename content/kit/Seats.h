#pragma once
// The eight seats around the display, as the screen sees them.
//
// Seat s (1 … 8) looks at the display from its viewing angle a (seats 1 … 8: 0, 180, 90,
// 270, 45, 225, 135, 315 degrees), so it sits on the side at −(sin a, cos a) from the
// centre: seat 1 at the bottom edge, seat 2 at the top, seat 3 at the left, seat 5 at
// the bottom left corner. A text turned by −a (counter-clockwise on screen) reads
// upright for seat s.
//
//   for (int s = 1; s <= 8; ++s)
//     kit::text(rt, canvas, "Name" + std::to_string(s), name, {}, kit::atSeat(s, {200, 160}, {380, 136}));
//
// atSeat places on the ellipse inscribed in the canvas less `inset`, by anchors: at 16:9,
// 16:10 and 4:3 each placement keeps its distance from its seat's edge and stays on screen.

#include "content/kit/Place.h"
#include "engine/core/Math.h"

namespace content::kit {

inline constexpr int kSeats = 8;

/// Seat s's viewing angle in degrees (seat numbers outside 1 … 8 are clamped).
float seatAngle(int seat);
/// The screen direction from the centre to seat s's side (unit length; y up).
engine::Vec2 seatDirection(int seat);
/// Degrees counter-clockwise on screen that turn a text to face seat s.
float seatTurn(int seat);
/// `size` at seat s's side, turned to face it: its centre `inset` canvas units in from the
/// canvas edges along the seat's direction (corner seats: from the corner's two edges).
Place atSeat(int seat, engine::Vec2 inset, engine::Vec2 size);

// In the world (y up, the display in the x-z plane, seen from above with +z up the
// screen), seat s sits at −(sin a, 0, cos a) from the centre.

/// Turns +z (the seat's "forward", away from it) to point from seat s towards the centre.
engine::Quat seatRotation(int seat);
/// `r` units out from the centre towards seat s's side, `t` along that side (to the
/// seat's right), `y` up.
engine::Vec3 seatPoint(int seat, float r, float t = 0.0f, float y = 0.0f);

}  // namespace content::kit
