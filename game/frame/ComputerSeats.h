#pragma once
// What every arena's computer player shares: which seats it plays this frame, its skill
// per seat, and turning a wish in world coordinates into the seat's stick.
//
// A computer player writes its seats' commands (engine::Input::commands) during a frame;
// the next frame's input sample publishes them, so the players read them one frame later,
// like a device's input, whatever the order of the components.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::frame {

class ComputerSeats : public engine::Component {
 public:
  /// Skill 0 … 2 per seat (index seat − 1); −1 takes the party's difficulty.
  std::array<int, 8> iSkillArray{-1, -1, -1, -1, -1, -1, -1, -1};

  /// Seat 1 … 8's skill (its entry of iSkillArray, or the party's).
  int skillOf(int seat) const;

  /// Seat 1 … 8 is the computer's and in play in the running minigame.
  static bool plays(int seat);

  /// The stick (horizontal, vertical) that moves seat's player along the flat world
  /// direction `dir`: the inverse of the seat's viewing turn, full length, or zero for a
  /// direction shorter than `deadZone` (units).
  static engine::Vec2 stickToward(int seat, engine::Vec3 dir, float deadZone = 0.0f);
  /// The flat world direction the seat's stick axis points: (1, 0) horizontal, (0, 1) forward.
  static engine::Vec3 seatAxis(int seat, bool forward);

 protected:
  /// Writes seat's stick and action button (Button1) for the next frame. The seat's own
  /// button (Button0: panels, menus, the wheel) is left to whoever drives those.
  void command(int seat, engine::Vec2 stick, bool action = false);
  /// A deterministic number in [−1, 1] from `a`, `b` (errors and choices without the run's
  /// random generator, so the rest of the run is not shifted by the computer's thinking).
  static float jitter(unsigned a, unsigned b);
};

}  // namespace game::frame
