#pragma once
// Planning a flyer's flaps: when to press the action button so that the flyer passes the
// gaps of the walls coming in its lane. Pure arithmetic on what a frame shows (the
// flyer's height and vertical speed, the walls' places, the course's speed); the
// computer player and the test pilot both decide through it.
//
// The flight it plans for: a flap sets the upward speed to `jump` whatever it was, so it
// forgets everything before it; in between, the flyer falls at `gravity`. A press written
// in a frame acts in the next one (after that frame's physics steps), and a second flap
// needs the button released for a frame in between.
//
// The plan keeps the flyer above a lower limit: each wall's floor (the lowest height at
// which it clears the stone below the gap, plus a margin) while the wall passes it, and
// before a wall the height from which flapping all the way still reaches that floor in
// time. It flaps when, waiting, it would sink below that limit by the time the next flap
// could act. A planner with a look-ahead also plays out "flap now" and "wait" for a while
// with the physics' own steps and takes the one that touches no stone (or touches later).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pellwick::ArcadeGame::WingDrift {
class PipeManager;
}  // namespace Pellwick::ArcadeGame::WingDrift

namespace game::flyer {

/// One wall of a lane as a flyer meets it (world units).
struct WallAhead {
  std::uint64_t id;  ///< the obstacle's object id
  float x;           ///< its middle
  float gap;         ///< the height of its gap's centre
};

/// The walls of the course's three lanes, read once a frame: each lane's walls in the
/// order they come (nearest the flyers first) and the lane's depth (world z).
class CourseView {
 public:
  void read(const Pellwick::ArcadeGame::WingDrift::PipeManager& course);
  /// The lane (0 … 2) whose depth is nearest `z`.
  int laneAt(float z) const;
  const std::vector<WallAhead>& lane(int k) const { return lanes_[static_cast<size_t>(k)]; }

 private:
  std::array<std::vector<WallAhead>, 3> lanes_;
  std::array<float, 3> depth_{};
};

/// The course's measures (world units).
struct CourseMeasures {
  float gapHalfHeight = 1.8f;  ///< half the opening of a gap
  float wallHalfWidth = 0.55f; ///< half a wall's thickness along x
  float flyerRadius = 0.42f;
  float ground = 0.0f;         ///< the ground's top
  float cruise = 5.3f;         ///< the height held while no wall is on its way
};

/// A flyer and how the world moves it, as one frame shows it.
struct Flight {
  float x = 0.0f, y = 0.0f;   ///< world column and height
  float vy = 0.0f;            ///< vertical speed, units/s (up > 0)
  float gravity = 29.43f;     ///< downward acceleration, units/s²
  float jump = 9.0f;          ///< upward speed of a flap, units/s
  float ceiling = 1e9f;       ///< highest height (the flyer is held below it)
  float speed = 4.0f;         ///< the course's scrolling speed, units/s
  float frame = 1.0f / 60.0f; ///< seconds between two frames
  float step = 0.02f;         ///< the physics step, seconds
  float owed = 0.0f;          ///< physics time not yet stepped at this frame, seconds
};

/// How well a planner plays.
struct PlanSkill {
  bool foresee;       ///< judges the height when its flap can act (else the height it sees)
  int wallsAhead;     ///< walls it takes into account (1 … 3)
  float lateness;     ///< seconds it keeps heeding a wall it has left
  float floorMargin;  ///< how far above a wall's floor it keeps, units
  bool holdFirst;     ///< holds the first wall's floor from afar (else reaches it just in time)
  int lookAhead;      ///< frames it plays out both choices for (0: none)
};

/// Whether to press the flap button in this frame. `walls` are the flyer's lane's,
/// nearest first; `offsets[k]` shifts the k-th wall ahead's gap as the planner believes
/// it (its errors or a seat's own aim), units.
bool planFlap(const Flight& f, const std::vector<WallAhead>& walls, const CourseMeasures& m, const PlanSkill& skill,
              const std::array<float, 3>& offsets = {});

/// The first wall in `walls` (nearest first) that the flyer at column x has not yet left
/// behind, `lateness` seconds late; walls.size() when none.
size_t firstWallAhead(const Flight& f, const std::vector<WallAhead>& walls, const CourseMeasures& m, float lateness);

}  // namespace game::flyer
