#include "game/arenas/tank/ComputerPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/arenas/tank/PlayerManager3.h"
#include "game/arenas/tank/TankMovement.h"
#include "game/arenas/tank/TankShooting.h"
#include "game/state/CommonValues.h"

namespace game::tank {

using game::state::CommonValues;
using game::state::State;
using Complete::TankMovement;
using Complete::TankShooting;

namespace {

struct SkillSettings {
  double planEvery;   ///< seconds between looks at the rival
  float lead;         ///< share of the rival's velocity led over the flight time
  float aimError;     ///< largest heading error of a shot, degrees
  float speedError;   ///< largest relative error of a shot's speed
  float aimTolerance; ///< heading error at which a charge may start, degrees
  double reload;      ///< seconds from one shot to the next press
  float rock;         ///< drive while holding position, 0 … 1
};
constexpr SkillSettings kSkills[3] = {
    {0.6, 0.0f, 6.0f, 0.09f, 6.0f, 1.3, 0.35f},
    {0.25, 0.5f, 3.0f, 0.05f, 3.0f, 0.9, 0.7f},
    {0.0, 1.0f, 1.0f, 0.02f, 1.5f, 0.6, 1.0f},
};

constexpr float kPi = 3.14159265f;
/// The rival is aimed at this share of its body's height up from its bottom.
constexpr float kAimHeight = 0.25f;
/// Seconds in which a heading error is turned away at full stick and less.
constexpr float kTurnTime = 0.1f;
/// Headings tried to either side of a blocked one, and their step.
constexpr int kHeadingSteps = 8;
constexpr float kHeadingStep = kPi / 8.0f;
/// A rival needing more than this share of the strongest shot is closed in on first.
constexpr float kReachShare = 0.95f;
/// A new rival is taken when it is this much nearer than the current one.
constexpr float kSwitchShare = 0.75f;
/// Velocity is measured over this many seconds.
constexpr double kTrackEvery = 0.1;
/// The stuck watch: every this many seconds, less than kStuckMove units moved while
/// driving most of the time makes the tank back out for kUnstickTime.
constexpr double kStuckEvery = 0.8;
constexpr float kStuckMove = 0.4f;
constexpr double kUnstickTime = 0.5;

engine::Vec3 flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }
float headingOf(engine::Vec3 v) { return std::atan2(v.x, v.z); }
engine::Vec3 direction(float heading) { return {std::sin(heading), 0.0f, std::cos(heading)}; }
float wrap(float a) {
  a = std::fmod(a + kPi, 2.0f * kPi);
  if (a < 0.0f) a += 2.0f * kPi;
  return a - kPi;
}

/// The stick that turns a heading error `e` (radians) away at `turnSpeed` degrees per
/// second at full stick: in proportion, at least the smallest step the rounding keeps.
float turnFor(float e, float turnSpeed) {
  const float full = glm::radians(std::max(turnSpeed, 1.0f)) * kTurnTime;
  float s = e / full;
  if (std::abs(s) < 0.1f && std::abs(e) > glm::radians(0.4f)) s = std::copysign(0.1f, e);
  return std::clamp(s, -1.0f, 1.0f);
}

/// Where a shot at `tank` should meet it: under its origin, low on its body (its
/// collider's bounds), so that a shell a little long still strikes its front.
engine::Vec3 aimSpot(const engine::SceneObject& tank) {
  engine::Vec3 at = tank.transform().position();
  if (const auto* body = tank.get<engine::Collider>()) {
    const engine::Bounds b = body->bounds();
    at.y = b.min().y + kAimHeight * b.size().y;
  }
  return at;
}

}  // namespace

float ComputerPlayer::launchSpeed(float reach, float drop, float pitch, float g) {
  const float c = std::cos(pitch);
  const float denominator = 2.0f * c * c * (reach * std::tan(pitch) + drop);
  if (!(denominator > 0.0f) || !(g > 0.0f)) return std::numeric_limits<float>::infinity();
  return std::sqrt(g * reach * reach / denominator);
}

float ComputerPlayer::flightTime(float reach, float speed, float pitch) {
  const float along = speed * std::cos(pitch);
  return along > 0.0f ? reach / along : 0.0f;
}

engine::Vec3 ComputerPlayer::leadPoint(engine::Vec3 muzzle, engine::Vec3 at, engine::Vec3 velocity, float lead,
                                       float pitch, float g, float minSpeed, float maxSpeed) {
  engine::Vec3 aim = at;
  const engine::Vec3 v = flat(velocity) * lead;
  if (glm::length(v) < 1e-4f) return aim;
  for (int k = 0; k < 4; ++k) {
    const float reach = glm::length(flat(aim - muzzle));
    const float speed = std::clamp(launchSpeed(reach, muzzle.y - aim.y, pitch, g), minSpeed, maxSpeed);
    aim = at + v * flightTime(reach, speed, pitch);
  }
  return aim;
}

float ComputerPlayer::clearHeading(const GroundMap& map, engine::Vec3 from, float want) {
  for (int k = 0; k <= kHeadingSteps; ++k)
    for (float side : {1.0f, -1.0f}) {
      const float h = want + side * static_cast<float>(k) * kHeadingStep;
      if (map.pathClear(from, direction(h), kLookAhead, kSafeClearance)) return wrap(h);
      if (k == 0 || k == kHeadingSteps) break;  // straight on and straight back: once
    }
  return std::numeric_limits<float>::quiet_NaN();
}

void ComputerPlayer::onCreate() { oPlayerManagerComp = engine::partner<PlayerManager3>(*this, "PlayerManager"); }

engine::SceneObject* ComputerPlayer::tankOf(int seat) const {
  const PlayerManager3* manager = oPlayerManagerComp.get();
  if (!manager || seat < 1 || seat > 8) return nullptr;
  const auto& tanks = manager->oActivePlayerArray;
  const size_t i = static_cast<size_t>(seat - 1);
  engine::SceneObject* tank = i < tanks.size() ? tanks[i].get() : nullptr;
  return tank && tank->activeInHierarchy() ? tank : nullptr;
}

void ComputerPlayer::track() {
  const double now = time().time;
  for (int seat = 1; seat <= 8; ++seat) {
    Track& t = oTrackArray[static_cast<size_t>(seat - 1)];
    const engine::SceneObject* tank = tankOf(seat);
    if (!tank) {
      t = Track{};
      continue;
    }
    const engine::Vec3 at = tank->transform().position();
    if (!t.seen) {
      t = Track{true, at, now, engine::Vec3(0.0f)};
    } else if (now - t.time >= kTrackEvery) {
      t.velocity = flat(at - t.at) / static_cast<float>(now - t.time);
      t.at = at;
      t.time = now;
    }
  }
}

void ComputerPlayer::buildMap(engine::SceneObject& tank) {
  // The ground the tanks stand on: the first hit straight below this one.
  const std::uint32_t skip = engine::layerBit(tank.layer());
  engine::RaycastHit hit;
  const engine::Vec3 at = tank.transform().position();
  const float groundY =
      engine::physicsWorld(runtime()).raycast(at, {0.0f, -1.0f, 0.0f}, 10.0f, &hit, ~skip, false) ? hit.point.y : 0.0f;
  oGroundMap.build(runtime(), groundY, skip);
}

void ComputerPlayer::onFrame() {
  if (!oPlayerManagerComp) return;
  const bool play = CommonValues::getGameState() == State::PLAY;
  if (play) track();
  for (int seat = 1; seat <= 8; ++seat) {
    if (!plays(seat)) continue;
    engine::SceneObject* tank = tankOf(seat);
    Mind& m = oMindArray[static_cast<size_t>(seat - 1)];
    if (!tank || !play) {
      m.charging = false;
      command(seat, {0.0f, 0.0f});
      continue;
    }
    if (!oGroundMap.built()) buildMap(*tank);
    think(seat, *tank);
  }
}

void ComputerPlayer::plan(int seat, Mind& m, engine::Vec3 at) {
  const SkillSettings& k = kSkills[skillOf(seat)];
  m.nextPlan = time().time + k.planEvery;
  ++m.plans;
  const auto* self = CommonValues::player(seat);
  const bool teams = CommonValues::GameMode() == 2;
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max(), currentDistance = bestDistance;
  for (int r = 1; r <= 8; ++r) {
    if (r == seat) continue;
    const auto* rival = CommonValues::player(r);
    if (!rival || rival->state != 1 || !tankOf(r)) continue;
    if (teams && self && self->team != 0 && rival->team == self->team) continue;
    const float d = glm::length(flat(oTrackArray[static_cast<size_t>(r - 1)].at - at));
    if (r == m.target) currentDistance = d;
    if (d < bestDistance) {
      bestDistance = d;
      best = r;
    }
  }
  if (best != 0 && currentDistance < bestDistance / kSwitchShare) best = m.target;
  m.target = best;
  if (best == 0) return;
  if (const engine::SceneObject* tank = tankOf(best)) m.seenAt = aimSpot(*tank);
  m.seenVelocity = oTrackArray[static_cast<size_t>(best - 1)].velocity;
}

void ComputerPlayer::think(int seat, engine::SceneObject& tank) {
  Mind& m = oMindArray[static_cast<size_t>(seat - 1)];
  const SkillSettings& k = kSkills[skillOf(seat)];
  const double now = time().time;
  const engine::Vec3 at = tank.transform().position();
  const engine::Vec3 forward = flat(tank.transform().forward());
  const float heading = headingOf(forward);
  auto* shooting = tank.get<TankShooting>();
  const auto* movement = tank.get<TankMovement>();
  const engine::SceneObject* muzzle = shooting ? shooting->m_FireTransform.get() : nullptr;
  const float turnSpeed = movement ? movement->m_TurnSpeed : 180.0f;

  if (now >= m.nextPlan || (m.target != 0 && !tankOf(m.target))) plan(seat, m, at);
  const bool rival = m.target != 0 && tankOf(m.target);

  float turn = 0.0f, drive = 0.0f;
  bool fire = false;
  auto steer = [&](float want, float speed) {
    const float h = clearHeading(oGroundMap, at, want);
    if (std::isnan(h)) return false;
    const float e = wrap(h - heading);
    turn = turnFor(e, turnSpeed);
    const bool ahead = oGroundMap.pathClear(at, forward, kLookAhead, kSafeClearance);
    drive = ahead ? speed * std::clamp(std::cos(e) * 1.5f - 0.5f, 0.0f, 1.0f) : 0.0f;
    return true;
  };
  auto escape = [&] {
    // The way to the most open ground two units off, forwards or backwards.
    float bestHeading = heading, bestClear = -1.0f;
    for (int d = 0; d < 16; ++d) {
      const float h = heading + static_cast<float>(d) * kPi / 8.0f;
      const float c = oGroundMap.clearance(at + direction(h) * 2.0f);
      if (c > bestClear) {
        bestClear = c;
        bestHeading = h;
      }
    }
    const float e = wrap(bestHeading - heading);
    const bool back = std::abs(e) > kPi * 0.5f;
    turn = turnFor(back ? wrap(e - kPi) : e, turnSpeed);
    drive = back ? -1.0f : 1.0f;
  };

  // The shot: where to aim and at what speed.
  float aimHeading = heading, need = std::numeric_limits<float>::infinity(), distance = 0.0f;
  bool lineBlocked = false;
  if (rival && shooting && muzzle) {
    const engine::Vec3 from = muzzle->transform().position();
    const float pitch = std::asin(std::clamp(muzzle->transform().forward().y, -1.0f, 1.0f));
    const float g = -engine::physicsWorld(runtime()).gravity().y;
    const engine::Vec3 aim = leadPoint(from, m.seenAt, m.seenVelocity, k.lead, pitch, g, shooting->m_MinLaunchForce,
                                       shooting->m_MaxLaunchForce);
    distance = glm::length(flat(m.seenAt - at));
    aimHeading = headingOf(flat(aim - at)) + m.aimOffset;
    need = launchSpeed(glm::length(flat(aim - from)), from.y - aim.y, pitch, g) * m.speedFactor;
    lineBlocked = oGroundMap.lineBlocked(from, aim);
  }

  // Where to go.
  const bool unsticking = now < m.unstickUntil &&
                          oGroundMap.pathClear(at, forward * m.unstickDrive, kLookAhead, kSafeClearance);
  if (oGroundMap.clearance(at) < kDangerClearance) {
    escape();
  } else if (unsticking) {
    drive = m.unstickDrive;
    turn = 0.5f * m.flank;
  } else if (!rival) {
    // Nobody to hunt: to open ground.
    if (oGroundMap.clearance(at) < kSafeClearance + 1.0f) escape();
  } else if (lineBlocked && distance >= kNearRange) {
    // Round the obstacle: across the line of fire, on the side that has room.
    const float bearing = headingOf(flat(m.seenAt - at));
    if (!oGroundMap.pathClear(at, direction(bearing + m.flank * kPi * 0.5f), kLookAhead, kSafeClearance))
      m.flank = -m.flank;
    if (!steer(bearing + m.flank * kPi * 0.5f, 1.0f)) escape();
  } else if (shooting == nullptr || need > kReachShare * shooting->m_MaxLaunchForce) {
    // Out of reach: towards where the shot would go, so it is lined up once in reach.
    if (!steer(aimHeading, 1.0f)) escape();
  } else {
    // In range: face the shot and rock along the line of fire, nearer when far, back when near.
    turn = turnFor(wrap(aimHeading - heading), turnSpeed);
    if (now >= m.rockUntil) {
      m.rock = jitter(static_cast<unsigned>(seat) * 7u, m.plans + m.shots) >= 0.0f ? 1.0f : -1.0f;
      m.rockUntil = now + 0.5 + 0.4 * (1.0 + jitter(static_cast<unsigned>(seat) * 11u, m.plans));
    }
    if (distance < kNearRange) {
      // Too close: back off facing it, or where backing is barred, drive off the nearest clear way.
      if (oGroundMap.pathClear(at, -forward, kLookAhead, kSafeClearance))
        drive = -1.0f;
      else if (!steer(headingOf(flat(at - m.seenAt)), 1.0f))
        escape();
    } else {
      if (distance > kFarRange) m.rock = 1.0f;
      if (!oGroundMap.pathClear(at, forward * m.rock, kLookAhead, kSafeClearance)) m.rock = -m.rock;
      drive = oGroundMap.pathClear(at, forward * m.rock, kLookAhead, kSafeClearance) ? m.rock * k.rock : 0.0f;
    }
  }

  // Fire: press when lined up and loaded, release when the charge has the speed.
  if (shooting) {
    const float step = shooting->m_ChargeSpeed * static_cast<float>(time().frameDelta);
    if (m.charging) {
      ++m.chargeFrames;
      // The button is read a frame late and the charge grows once more before it is.
      const bool ready = shooting->m_CurrentLaunchForce + 1.5f * step >= need;
      const bool firedItself = m.chargeFrames >= 3 && shooting->m_Fired;
      if (ready || firedItself || !rival) {
        m.charging = false;
        m.readyAt = now + k.reload;
      } else {
        fire = true;
      }
    } else if (rival && now >= m.readyAt && !lineBlocked && distance >= kMinFireRange &&
               need <= shooting->m_MaxLaunchForce &&
               std::abs(wrap(aimHeading - heading)) < glm::radians(k.aimTolerance)) {
      m.charging = true;
      m.chargeFrames = 0;
      fire = true;
      ++m.shots;
      // This shot's errors, used from the next frame on (turning continues while it charges).
      m.aimOffset = glm::radians(k.aimError) * jitter(static_cast<unsigned>(seat), m.shots);
      m.speedFactor = 1.0f + k.speedError * jitter(static_cast<unsigned>(seat) + 100u, m.shots);
    }
  }

  // The stuck watch.
  ++m.frames;
  if (std::abs(drive) >= 0.5f) ++m.drivenFrames;
  if (now - m.checkTime >= kStuckEvery) {
    if (m.frames > 0 && m.drivenFrames * 10 > m.frames * 7 && glm::length(flat(at - m.checkAt)) < kStuckMove) {
      m.unstickUntil = now + kUnstickTime;
      m.unstickDrive = drive > 0.0f ? -1.0f : 1.0f;
    }
    m.checkAt = at;
    m.checkTime = now;
    m.frames = m.drivenFrames = 0;
  }

  command(seat, {turn, drive}, fire);
}

}  // namespace game::tank
