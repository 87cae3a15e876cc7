/*
 * Helps a computer player choose its seats, turn a world direction into stick values and write
 * them as that seat's commands. Directions pass through the seat's own viewing turn, so the same
 * wish gives different stick values for seats that view the arena differently.
 */
#include "game/frame/ComputerSeats.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"

namespace game::frame {

using game::state::CommonMethods;
using game::state::CommonValues;

int ComputerSeats::skillOf(int seat) const {
  if (seat < 1 || seat > 8) return 0;
  const int own = iSkillArray[static_cast<size_t>(seat - 1)];
  // Only a negative entry falls back to the party's skill: 0 stays 0, and 5 is capped to 2.
  return own >= 0 ? std::min(own, 2) : game::state::computerSkill();
}

bool ComputerSeats::plays(int seat) {
  const auto* p = CommonValues::player(seat);
  return p && p->state == 1 && game::state::playedByComputer(seat);
}

engine::Vec3 ComputerSeats::seatAxis(int seat, bool forward) {
  return CommonMethods::rotateMovementAccordingToPlayerPerspective(
      seat, forward ? engine::Vec3(0.0f, 0.0f, 1.0f) : engine::Vec3(1.0f, 0.0f, 0.0f), {0.0f, 1.0f, 0.0f});
}

engine::Vec2 ComputerSeats::stickToward(int seat, engine::Vec3 dir, float deadZone) {
  dir.y = 0.0f;
  const float length = glm::length(dir);
  // The tiny second limit prevents a division by zero when deadZone is 0.
  if (length <= deadZone || length <= 1e-6f) return {0.0f, 0.0f};
  dir /= length;
  // Projecting onto the seat's two axes undoes its turn. If the horizontal axis points along world
  // z, the direction (0, 0, 3) becomes the stick (1, 0).
  return {glm::dot(dir, seatAxis(seat, false)), glm::dot(dir, seatAxis(seat, true))};
}

void ComputerSeats::command(int seat, engine::Vec2 stick, bool action) {
  engine::ControllerState& c = input().commands(seat);
  c.horizontal = std::clamp(stick.x, -1.0f, 1.0f);
  c.vertical = std::clamp(stick.y, -1.0f, 1.0f);
  // Written on each call, so leaving out `action` releases the button.
  c.button1 = action;
}

float ComputerSeats::jitter(unsigned a, unsigned b) {
  unsigned h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  // The remainder runs from 0 to 20000, so 0 gives -1, 10000 gives 0 and 20000 gives 1.
  return static_cast<float>(h % 20001u) / 10000.0f - 1.0f;
}

}  // namespace game::frame
