#include "game/arenas/flyer/FlightPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "game/arenas/flyer/Pipe.h"
#include "game/arenas/flyer/PipeManager.h"

namespace game::flyer {

namespace wd = Pellwick::ArcadeGame::WingDrift;

namespace {

/// Room a played-out flight keeps from a stone or the ground, units: the physics reports a
/// contact a little before the shapes meet.
constexpr float kTouchMargin = 0.08f;
/// As the runtime's own test for a due physics step, seconds.
constexpr double kStepEpsilon = 1e-9;
constexpr size_t kMostWalls = 3;

/// The walls a plan heeds, from the first one not yet left behind.
struct Ahead {
  size_t n = 0;
  std::array<float, kMostWalls> x{}, gap{};
};

float climb(const Flight& f) { return f.jump * f.jump / (2.0f * f.gravity); }
/// Average rise while flapping every other frame (a flap, a frame released), units/s.
float climbRate(const Flight& f) { return f.jump - f.gravity * f.frame; }

/// The height the flyer must stay above at `t` seconds from now (see the header).
float lowerLimit(const Flight& f, const Ahead& a, const CourseMeasures& m, const PlanSkill& s, float t) {
  const float reach = m.wallHalfWidth + m.flyerRadius;
  const float late = s.lateness * f.speed;
  const float clearance = m.gapHalfHeight - m.flyerRadius;
  bool any = false;
  float limit = m.ground + m.flyerRadius + s.floorMargin;
  for (size_t k = 0; k < a.n; ++k) {
    const float x = a.x[k] - f.speed * t;
    if (x + reach + late < f.x) continue;  // left behind
    const float floor = a.gap[k] - clearance + s.floorMargin;
    // A wall asks for a height from which flapping all the way reaches its floor in time;
    // the first one ahead may be held from afar instead.
    const bool now = (s.holdFirst && !any) || f.speed <= 1e-3f;
    const float until = now ? 0.0f : std::max(0.0f, (x - reach - f.x) / f.speed);
    limit = std::max(limit, floor - climbRate(f) * until);
    any = true;
  }
  return any ? limit : m.cruise - climb(f) / 2.0f;
}

/// The plain rule: flap when, waiting for the next chance, the flyer would be below the
/// lower limit by the time that flap could act.
bool ruleFlap(const Flight& f, const Ahead& a, const CourseMeasures& m, const PlanSkill& s, float t, float y,
              float vy) {
  const float wait = s.foresee ? 2.0f * f.frame : 0.0f;
  const float later = y + vy * wait - 0.5f * f.gravity * wait * wait;
  return later < lowerLimit(f, a, m, s, t + wait);
}

/// How far the flyer at height y is from the nearest stone or the ground, units (< 0: touching),
/// with the walls `shift` units further on than now.
float clearance(const Flight& f, const Ahead& a, const CourseMeasures& m, float y, float shift) {
  float c = y - m.flyerRadius - m.ground;
  for (size_t k = 0; k < a.n; ++k) {
    const float dx = std::max(0.0f, std::fabs(a.x[k] - shift - f.x) - m.wallHalfWidth);
    if (dx >= m.flyerRadius + kTouchMargin) continue;
    // The stones as boxes: below the gap and above it, the distance to the nearest point.
    const float below = y - (a.gap[k] - m.gapHalfHeight);  // above the lower stone's top
    const float above = (a.gap[k] + m.gapHalfHeight) - y;  // below the upper stone's bottom
    c = std::min(c, std::hypot(dx, std::max(0.0f, below)) - m.flyerRadius);
    c = std::min(c, std::hypot(dx, std::max(0.0f, above)) - m.flyerRadius);
  }
  return c - kTouchMargin;
}

struct Outcome {
  int touch;        ///< frame of the first touch, lookAhead + 1 without one
  float clearance;  ///< the least clearance on the way, units
};

/// Plays the flight out for s.lookAhead frames: `flapFirst` now, the plain rule after,
/// with the physics' fixed steps as the runtime takes them.
Outcome playOut(const Flight& f, const Ahead& a, const CourseMeasures& m, const PlanSkill& s, bool flapFirst) {
  float y = f.y, vy = f.vy;
  double owed = f.owed;
  bool pending = flapFirst, pressed = flapFirst;
  float least = std::numeric_limits<float>::max();
  for (int j = 1; j <= s.lookAhead; ++j) {
    owed += f.frame;
    // The walls moved in the last frame's own step; the physics sees them there.
    const float shift = f.speed * f.frame * static_cast<float>(j - 1);
    while (owed + kStepEpsilon >= f.step) {
      owed -= f.step;
      vy -= f.gravity * f.step;
      y += vy * f.step;
      const float c = clearance(f, a, m, y, shift);
      if (c < 0.0f) return {j, c};
      least = std::min(least, c);
    }
    if (pending) vy = f.jump;
    pending = false;
    y = std::min(y, f.ceiling);
    if (pressed) {
      pressed = false;  // the button comes up first
    } else {
      pressed = pending = ruleFlap(f, a, m, s, f.frame * static_cast<float>(j), y, vy);
    }
  }
  return {s.lookAhead + 1, least};
}

}  // namespace

void CourseView::read(const wd::PipeManager& course) {
  // The obstacles hang unturned under the course: their placement from the course's once.
  const engine::Mat4 toWorld = course.transform().localToWorld();
  const std::vector<engine::Ref<wd::Pipe>>* lists[3] = {&course.instances1, &course.instances2, &course.instances3};
  for (size_t k = 0; k < 3; ++k) {
    std::vector<WallAhead>& walls = lanes_[k];
    walls.clear();
    for (const auto& ref : *lists[k]) {
      const wd::Pipe* p = ref.get();
      if (!p || !p->stoneWall) continue;
      const engine::Vec3 local = p->transform().localPosition() + p->stoneWall->transform().localPosition();
      const engine::Vec4 at = toWorld * engine::Vec4(local, 1.0f);
      walls.push_back({p->object().id(), at.x, at.y});
      if (walls.size() == 1) depth_[k] = at.z;
    }
    // Before the lane's first wall its depth is its spawn point's.
    if (walls.empty() && k < course.pipeSpawnPointArray.size())
      if (const engine::SceneObject* s = course.pipeSpawnPointArray[k].get()) depth_[k] = s->transform().position().z;
  }
}

int CourseView::laneAt(float z) const {
  size_t best = 0;
  for (size_t k = 1; k < 3; ++k)
    if (std::fabs(depth_[k] - z) < std::fabs(depth_[best] - z)) best = k;
  return static_cast<int>(best);
}

size_t firstWallAhead(const Flight& f, const std::vector<WallAhead>& walls, const CourseMeasures& m, float lateness) {
  const float behind = m.wallHalfWidth + m.flyerRadius + lateness * f.speed;
  size_t k = 0;
  while (k < walls.size() && walls[k].x + behind < f.x) ++k;
  return k;
}

bool planFlap(const Flight& f, const std::vector<WallAhead>& walls, const CourseMeasures& m, const PlanSkill& skill,
              const std::array<float, 3>& offsets) {
  Ahead a;
  const size_t first = firstWallAhead(f, walls, m, skill.lateness);
  a.n = std::min({kMostWalls, static_cast<size_t>(std::max(skill.wallsAhead, 1)), walls.size() - first});
  for (size_t k = 0; k < a.n; ++k) {
    a.x[k] = walls[first + k].x;
    a.gap[k] = walls[first + k].gap + offsets[k];
  }
  const bool rule = ruleFlap(f, a, m, skill, 0.0f, f.y, f.vy);
  if (skill.lookAhead <= 0) return rule;
  // The rule's choice unless the other one stays clear of the stones longer.
  const Outcome chosen = playOut(f, a, m, skill, rule);
  if (chosen.touch > skill.lookAhead) return rule;
  const Outcome other = playOut(f, a, m, skill, !rule);
  const bool better = other.touch > chosen.touch || (other.touch == chosen.touch && other.clearance > chosen.clearance);
  return better ? !rule : rule;
}

}  // namespace game::flyer
