/*
 * Each frame this turns the state of the computer's flyers and the walls ahead into button
 * commands. For each seat it plays, onFrame takes a flight snapshot from flightOf, picks the lane
 * by the flyer's z, draws height errors and lets planFlap decide. The per-seat press flags and
 * wall counts carry over between frames, so a flap is followed by a release and a wall keeps its
 * error.
 */
#include "game/arenas/flyer/ComputerPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/arenas/flyer/Bird.h"
#include "game/arenas/flyer/PipeManager.h"
#include "game/arenas/flyer/PlayerManager4.h"
#include "game/frame/GameManager4.h"

namespace game::flyer {

namespace wd = Pellwick::ArcadeGame::WingDrift;

namespace {
/// By skill: foresee, walls heeded, lateness (s), floor margin (units), hold the first
/// wall from afar, look-ahead (frames).
constexpr PlanSkill kSkills[3] = {
    {false, 1, 0.3f, 0.65f, true, 0},
    {true, 2, 0.12f, 0.45f, true, 0},
    {true, 3, 0.0f, 0.3f, true, 90},
};
/// By skill: the largest misjudgement of a gap's height, units.
constexpr float kMisjudge[3] = {0.4f, 0.35f, 0.0f};
}  // namespace

const PlanSkill& ComputerPlayer::planSkill(int skill) { return kSkills[std::clamp(skill, 0, 2)]; }

// Without a body, vy keeps the default of Flight.
Flight ComputerPlayer::flightOf(const wd::Bird& bird, const wd::PipeManager& course) {
  Flight f;
  const engine::Vec3 at = bird.transform().position();
  f.x = at.x;
  f.y = at.y;
  if (const engine::RigidBody* body = bird.rigidBody.get()) f.vy = body->velocity().y;
  engine::Runtime& rt = bird.runtime();
  // The pull is a positive size, for example 9.81 × 3 = 29.43; the small floor keeps it above zero
  // in a world without gravity.
  f.gravity = std::max(std::fabs(engine::physicsWorld(rt).gravity().y) * bird.gravityMultiplier, 1e-3f);
  f.jump = bird.jumpForce;
  f.ceiling = bird.maximumHeight;
  f.speed = course.moveSpeed *
            wd::PipeManager::speedFactor(game::frame::GameManager4::time, game::frame::GameManager4::timeLimit);
  const engine::Time& t = rt.time();
  f.frame = static_cast<float>(t.frameDelta);
  f.step = static_cast<float>(t.physicsStep);
  // Seconds by which the physics clock trails the frame clock, never negative.
  f.owed = static_cast<float>(std::max(0.0, t.time - t.physicsTime));
  return f;
}

void ComputerPlayer::onCreate() {
  oPlayerManagerComp = engine::partner<PlayerManager4>(*this, "PlayerManager");
  oPipeManagerComp = engine::partner<wd::PipeManager>(*this, "PipeManager");
}

// The error is drawn by the wall's running number, count + k. With the count at 4, the second wall
// ahead draws number 5; once it is first, the count is 5 and k is 0, so it draws 5 again.
std::array<float, 3> ComputerPlayer::errors(size_t i, const std::vector<WallAhead>& walls, size_t first, float size) {
  // Wall n of the seat's flight keeps its error, however far ahead it is seen.
  if (first < walls.size() && walls[first].id != iWallArray[i]) {
    iWallArray[i] = walls[first].id;
    // Counted before the size test below, so the numbering also advances for a skill that
    // misjudges nothing.
    ++iWallCountArray[i];
  }
  std::array<float, 3> e{};
  if (size <= 0.0f) return e;
  for (unsigned k = 0; k < e.size(); ++k) e[k] = size * jitter(static_cast<unsigned>(i + 1), iWallCountArray[i] + k);
  return e;
}

void ComputerPlayer::onFrame() {
  PlayerManager4* manager = oPlayerManagerComp.get();
  const wd::PipeManager* course = oPipeManagerComp.get();
  if (!manager || !course) return;
  bool courseRead = false;
  const auto& flyers = manager->getActivePlayerArray();
  for (int seat = 1; seat <= 8; ++seat) {
    const size_t i = static_cast<size_t>(seat - 1);
    const bool pressed = bPressedArray[i];
    bPressedArray[i] = false;
    if (!plays(seat)) {
      // A seat the computer no longer plays gets one release if its button was down, and is then
      // left alone.
      if (pressed) command(seat, {0.0f, 0.0f});
      continue;
    }
    const engine::SceneObject* flyer = i < flyers.size() ? flyers[i].get() : nullptr;
    const wd::Bird* bird = flyer ? flyer->get<wd::Bird>() : nullptr;
    // A flap needs the button released in the frame before it.
    if (!bird || !bird->rigidBody || bird->isDown() || pressed) {
      command(seat, {0.0f, 0.0f});
      continue;
    }
    if (!courseRead) {
      // Read at most once a frame, when the first seat needs it, and shared by the rest.
      oCourse.read(*course);
      courseRead = true;
    }
    const Flight f = flightOf(*bird, *course);
    // Clamped here as well because skill also indexes kMisjudge.
    const int skill = std::clamp(skillOf(seat), 0, 2);
    const PlanSkill& plan = planSkill(skill);
    const std::vector<WallAhead>& walls = oCourse.lane(oCourse.laneAt(flyer->transform().position().z));
    const size_t first = firstWallAhead(f, walls, oMeasures, plan.lateness);
    const auto misjudged = errors(i, walls, first, kMisjudge[skill]);
    const bool flap = planFlap(f, walls, oMeasures, plan, misjudged);
    bPressedArray[i] = flap;
    command(seat, {0.0f, 0.0f}, flap);
  }
}

}  // namespace game::flyer
