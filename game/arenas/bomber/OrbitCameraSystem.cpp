/*
 * Measures the seats in play on a physics step and moves the camera rig part of the way towards
 * the result. UpdateOrbitPosition takes the bounding rectangle of the characters for the rig's
 * place and, through cameraTarget, the camera's distance; UpdateOrbitRotation gathers the seats'
 * viewing angles and lets rotationTarget choose the view. Both share the seat filter, the loop
 * bound and stepFraction. Progress is held in the transforms alone, so when a seat drops out the
 * view glides to its new target instead of jumping.
 */
#include "game/arenas/bomber/OrbitCameraSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/ArenaPlayerManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::bomber {

using engine::Vec3;
using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

namespace {

/// Distance per unit of spread: a small group is seen from further back.
constexpr float kFewPlayersFactor = 3.3f;
constexpr float kManyPlayersFactor = 2.3f;
constexpr int kManyPlayers = 4;
constexpr float kGroupPitch = 55.0f;      ///< degrees, looking down on a group of seats
constexpr float kScatteredPitch = 90.0f;  ///< degrees, straight down
constexpr float kGroupSpread = 90.0f;     ///< degrees; a wider spread is not one group

bool inPlay(int seatIndex) { return CommonValues::PlayerParameterArray[static_cast<size_t>(seatIndex)].state == 1; }

// The clamp keeps the seat loops within 0 … kSeatCount − 1 whatever maximum the shared state
// holds.
int seatLoopEnd() { return std::clamp(CommonValues::MaxNumberOfPlayers(), 0, game::state::kSeatCount); }

/// `A` holds exactly `count` angles, and among them the first `count` of `angles`.
bool holds(const std::vector<float>& A, size_t count, const std::array<float, 3>& angles) {
  // With equal sizes and distinct listed angles, finding every one means that A holds just these,
  // in whatever order. The comparison is exact, so 44.9 does not match 45.
  if (A.size() != count) return false;
  return std::all_of(angles.begin(), angles.begin() + static_cast<std::ptrdiff_t>(count),
                     [&](float a) { return std::find(A.begin(), A.end(), a) != A.end(); });
}

}  // namespace

void OrbitCameraSystem::onCreate() {
  oPlayerManagerObj = engine::partnerObject(*this, "PlayerManager");
  if (oPlayerManagerObj)
    oPlayerManagerComp = engine::partnerOn<game::frame::ArenaPlayerManager>(*this, *oPlayerManagerObj);
  OrbitCamera = engine::partnerChild(*this, object(), "OrbitCamera");
}

void OrbitCameraSystem::onPhysicsStep() {
  const State s = CommonValues::getGameState();
  if (s != State::SET && s != State::PLAY) return;
  // Counted anew before use: the guard below and the factor chosen in cameraTarget both read this
  // number.
  CommonMethods::countNumberOfActivePlayer();
  if (CommonValues::NumberOfActivePlayers() < 1) return;
  UpdateOrbitPosition();
  UpdateOrbitRotation();
}

// At a step of 0.02 s the rig covers 2 % of the remaining way. A fraction above 1 would overshoot
// the target.
float OrbitCameraSystem::stepFraction() const { return std::clamp(static_cast<float>(time().delta()), 0.0f, 1.0f); }

Vec3 OrbitCameraSystem::cameraTarget(float spreadX, float spreadZ, int alive) {
  // Players 3 apart in x and 4 in z give a diagonal of 5; with two alive the camera target is z =
  // −16.5. Players on one spot give the same, as the minimum is 5 too.
  const float d = std::max(std::sqrt(spreadZ * spreadZ + spreadX * spreadX), fMinCameraHeight);
  const float f = alive < kManyPlayers ? kFewPlayersFactor : kManyPlayersFactor;
  return {0.0f, 0.0f, -d * f};
}

void OrbitCameraSystem::UpdateOrbitPosition() {
  if (!oPlayerManagerComp) return;
  const auto& players = oPlayerManagerComp->getActivePlayerArray();
  bool any = false;
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  for (int j = 0; j < seatLoopEnd(); ++j) {
    // The index is also checked against the player array, which may be shorter than the seat loop.
    if (!inPlay(j) || static_cast<size_t>(j) >= players.size()) continue;
    engine::SceneObject* p = players[static_cast<size_t>(j)].get();
    // A seat in play whose character is already gone (or was never spawned) has no place.
    if (!p) continue;
    const Vec3 at = p->transform().position();
    // The first character found sets all four bounds; starting from the zeros would pull the world
    // origin into the rectangle.
    if (!any) {
      minX = maxX = at.x;
      minZ = maxZ = at.z;
      any = true;
    }
    minX = std::min(minX, at.x);
    maxX = std::max(maxX, at.x);
    minZ = std::min(minZ, at.z);
    maxZ = std::max(maxZ, at.z);
  }
  // Without a character there is no middle to aim at, so rig and camera stay where they are.
  if (!any) return;

  const float t = stepFraction();
  engine::Transform& rig = transform();
  const Vec3 p = rig.position();
  const Vec3 target((maxX + minX) * 0.5f, 0.0f, (maxZ + minZ) * 0.5f);
  rig.setPosition(p + (target - p) * t);

  // The rig has already moved by now; a missing camera child costs just the distance change.
  if (!OrbitCamera) return;
  engine::Transform& cam = OrbitCamera->transform();
  const Vec3 q = cam.localPosition();
  cam.setLocalPosition(q + (cameraTarget(maxX - minX, maxZ - minZ, CommonValues::NumberOfActivePlayers()) - q) * t);
}

Vec3 OrbitCameraSystem::rotationTarget(const std::vector<float>& A) {
  // Must come before minmax_element, whose results cannot be dereferenced for an empty list.
  if (A.empty()) return {kScatteredPitch, 0.0f, 0.0f};
  const auto [lo, hi] = std::minmax_element(A.begin(), A.end());
  // Seats at 0, 45 and 90 just fit with a spread of 90 and are viewed from 45. Seats at 0 and 315
  // have a spread of 315 and go on to the table.
  if (std::abs(*hi - *lo) <= kGroupSpread) {
    const float mean = std::accumulate(A.begin(), A.end(), 0.0f) / static_cast<float>(A.size());
    return {kGroupPitch, mean, mean};
  }
  // Groups that sit across the 0° line, whose plain mean would face the wrong way.
  struct Case {
    size_t count;
    std::array<float, 3> angles;
    float yaw;
  };
  // For 0 and 315 the plain mean would be 157.5; the table gives 337.5, midway between them across
  // the 0° line. Unused places in a two-angle row are ignored through its count.
  static const Case cases[] = {
      {3, {45, 0, 315}, 0.0f}, {2, {45, 315}, 0.0f},  {3, {0, 315, 270}, 315.0f},
      {2, {0, 270}, 315.0f},   {2, {0, 315}, 337.5f},
  };
  for (const Case& c : cases)
    if (holds(A, c.count, c.angles)) return {kGroupPitch, c.yaw, c.yaw};
  return {kScatteredPitch, 0.0f, 0.0f};
}

void OrbitCameraSystem::UpdateOrbitRotation() {
  std::vector<float> A;
  for (int i = 0; i < seatLoopEnd(); ++i)
    if (inPlay(i)) A.push_back(CommonValues::fPlayerViewpointArray[static_cast<size_t>(i)]);
  if (A.empty()) return;
  const Vec3 target = rotationTarget(A);
  engine::Transform& rig = transform();
  const Vec3 e = rig.eulerAngles();
  rig.setEulerAngles(e + (target - e) * stepFraction());
}

}  // namespace game::bomber
