#include "content/kit/Seats.h"

#include <algorithm>
#include <cmath>

#include "game/state/CommonValues.h"

namespace content::kit {

using engine::Vec2;

float seatAngle(int seat) {
  return game::state::CommonValues::fPlayerViewpointArray[static_cast<size_t>(std::clamp(seat, 1, kSeats) - 1)];
}

Vec2 seatDirection(int seat) {
  const float r = glm::radians(seatAngle(seat));
  return -Vec2(std::sin(r), std::cos(r));
}

float seatTurn(int seat) { return -seatAngle(seat); }

Place atSeat(int seat, Vec2 inset, Vec2 size) {
  const Vec2 d = seatDirection(seat);
  // The anchor is where the direction meets the ellipse through the edges' middles; the
  // offset moves back in by the inset, so the size of the canvas cancels out.
  return at(Vec2(0.5f) + 0.5f * d, -d * inset, size, seatTurn(seat));
}

engine::Quat seatRotation(int seat) { return engine::fromEuler({0.0f, seatAngle(seat), 0.0f}); }

engine::Vec3 seatPoint(int seat, float r, float t, float y) { return seatRotation(seat) * engine::Vec3(t, y, -r); }

}  // namespace content::kit
