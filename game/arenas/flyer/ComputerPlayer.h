#pragma once
// The computer's flyers in the flyer arena, on the scene object "ComputerPlayers": every
// seat the computer plays (game::state::playedByComputer) flaps its flyer through the
// gaps of the walls coming in its lane, by the flight plan of FlightPlan.h (it reads the
// flyer's height and speed and the walls every frame; a flap written now acts in the next
// frame, and the button is released for a frame after each flap).
//
// Skill (ComputerSeats::skillOf):
//  2  plays out flapping and waiting over the next 1.5 s with the physics' own steps,
//     heeds the next three walls, keeps to the lower part of each gap (ready for a
//     drop) and misjudges nothing;
//  1  judges its height when its flap can act, heeds the next two walls, turns to the
//     next wall 0.12 s late and misjudges each gap's height by up to 0.35 units;
//  0  reacts to the height it sees, heeds only the next wall, turns to the next one 0.3 s
//     late and misjudges each gap by up to 0.4 units.
// The misjudgements come from ComputerSeats::jitter, one per seat and wall, so a run is
// the same with the same seed and input.
//
// Scene contract: "PlayerManager" (the flyer arena's) and "PipeManager"; oMeasures are
// the course's measures (the scene's walls, flyers and ground).

#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/arenas/flyer/FlightPlan.h"
#include "game/frame/ComputerSeats.h"

namespace Pellwick::ArcadeGame::WingDrift {
class Bird;
class PipeManager;
}  // namespace Pellwick::ArcadeGame::WingDrift

namespace game::flyer {

class PlayerManager4;

class ComputerPlayer : public game::frame::ComputerSeats {
 public:
  engine::Ref<PlayerManager4> oPlayerManagerComp;
  engine::Ref<Pellwick::ArcadeGame::WingDrift::PipeManager> oPipeManagerComp;
  /// The course's measures (scene data).
  CourseMeasures oMeasures;

  void onCreate() override;
  void onFrame() override;

  /// Skill 0 … 2's way of planning.
  static const PlanSkill& planSkill(int skill);
  /// What the frame shows of `bird`'s flight now (its body, the world's pull, the course's
  /// speed and the physics' clock).
  static Flight flightOf(const Pellwick::ArcadeGame::WingDrift::Bird& bird,
                         const Pellwick::ArcadeGame::WingDrift::PipeManager& course);

 private:
  /// Seat i's misjudgements of the next walls, one per wall, kept as it moves on.
  std::array<float, 3> errors(size_t i, const std::vector<WallAhead>& walls, size_t first, float size);

  CourseView oCourse;
  std::array<bool, 8> bPressedArray{};
  /// per seat: the first wall ahead last frame and how many walls it has left behind
  std::array<std::uint64_t, 8> iWallArray{};
  std::array<unsigned, 8> iWallCountArray{};
};

}  // namespace game::flyer
