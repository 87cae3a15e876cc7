/*
 * Scrolls rows of three obstacles, one per lane, towards world -x and recycles them. Each frame
 * moves the active rows, retires those whose lane-1 obstacle is past the removal point, and spawns
 * a row once enough distance has been covered. The three active lists share their indices: entry k
 * of each belongs to the same row, so rows are added and taken out in all three together. Retired
 * obstacles wait deactivated in one pool per lane until SpawnPipe takes them back.
 */
#include "game/arenas/flyer/PipeManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "game/arenas/flyer/Pipe.h"
#include "game/frame/GameManager4.h"
#include "game/state/CommonValues.h"

namespace Pellwick::ArcadeGame::WingDrift {

using game::frame::GameManager4;
using game::state::CommonValues;
using game::state::State;

namespace {
constexpr size_t kLanes = 3;
}  // namespace

// Grows linearly as time runs out: with a limit of 60, 60 left gives 1, 30 gives 2.5 and 0 gives
// 4. Without a limit the factor is the full 4, which also avoids dividing by zero.
float PipeManager::speedFactor(float timeLeft, float timeLimit) {
  if (timeLimit <= 0.0f) return 4.0f;
  return 4.0f - 3.0f * timeLeft / timeLimit;
}

void PipeManager::onFrame() {
  if (CommonValues::getGameState() == State::INIT) return;
  const float step = static_cast<float>(time().delta()) * moveSpeed * speedFactor(GameManager4::time, GameManager4::timeLimit);
  distanceTraveled += step;

  // Without a removal point the rows keep moving and are simply not retired.
  float removeX = 0.0f;
  bool canRetire = false;
  if (engine::SceneObject* at = engine::partnerAt(*this, pipeRemovePointArray, 0, "pipeRemovePointArray").get()) {
    removeX = at->transform().position().x;
    canRetire = true;
  }
  // The step along world −x as seen by the obstacles, which hang under this object.
  const engine::Vec3 scale = transform().lossyScale();
  // A scale near zero on any axis cannot be divided by; the obstacles are then moved in world
  // space instead.
  const bool unscaled = std::min({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}) > 1e-6f;
  // Under a scale of 2, a world step of 0.1 becomes 0.05 in local units.
  const engine::Vec3 localStep = unscaled ? transform().inverseTransformDirection({-step, 0.0f, 0.0f}) / scale
                                          : engine::Vec3(0.0f);
  auto move = [&](Pipe& p) {
    engine::Transform& t = p.transform();
    if (unscaled && t.parent() == &transform())
      t.setLocalPosition(t.localPosition() + localStep);
    else
      t.translate({-step, 0.0f, 0.0f});
  };
  // Newest row first; retiring a row only shortens the part already walked.
  const size_t rows = std::min({instances1.size(), instances2.size(), instances3.size()});
  for (size_t k = rows; k-- > 0;) {
    for (auto* lane : {&instances1, &instances2, &instances3})
      if (Pipe* p = (*lane)[k].get()) move(*p);
    // Lane 1 decides for the whole row; if its obstacle is gone, the row is not retired.
    Pipe* lead = instances1[k].get();
    if (canRetire && lead && lead->transform().position().x < removeX) retireRow(k);
  }

  // Measuring distance instead of time keeps the spacing of rows steady while the speed rises. The
  // counter restarts even if SpawnPipe gave up, so the next try comes a full interval later.
  if (distanceTraveled > spawnDistanceInterval) {
    SpawnPipe();
    distanceTraveled = 0.0f;
  }
}

// The row must be a valid index in all three lists, which the caller ensures by walking only up to
// the shortest.
void PipeManager::retireRow(size_t row) {
  const std::array<std::vector<engine::Ref<Pipe>>*, kLanes> active{&instances1, &instances2, &instances3};
  const std::array<std::vector<engine::Ref<Pipe>>*, kLanes> idle{&inactiveInstances1, &inactiveInstances2,
                                                                 &inactiveInstances3};
  for (size_t lane = 0; lane < kLanes; ++lane) {
    auto& list = *active[lane];
    // Copied before the erase, which destroys the list's own entry.
    engine::Ref<Pipe> pipe = list[row];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(row));
    if (!pipe) continue;  // removed by something else: nothing to keep
    pipe->object().setActive(false);
    idle[lane]->push_back(pipe);
  }
}

void PipeManager::SpawnPipe() {
  std::array<engine::Vec3, kLanes> at{};
  // All spawn points are looked up before a pool is touched, so a missing one leaves pools and
  // lists as they were.
  for (size_t lane = 0; lane < kLanes; ++lane) {
    engine::SceneObject* point = engine::partnerAt(*this, pipeSpawnPointArray, lane, "pipeSpawnPointArray").get();
    if (!point) return;
    at[lane] = point->transform().position();
  }
  const std::array<std::vector<engine::Ref<Pipe>>*, kLanes> active{&instances1, &instances2, &instances3};
  const std::array<std::vector<engine::Ref<Pipe>>*, kLanes> idle{&inactiveInstances1, &inactiveInstances2,
                                                                 &inactiveInstances3};

  // Whole rows are reused, as they were retired; a pool entry whose object is gone gets a
  // fresh obstacle in its place.
  const bool reuse = !inactiveInstances1.empty() && !inactiveInstances2.empty() && !inactiveInstances3.empty();
  std::array<Pipe*, kLanes> row{};
  for (size_t lane = 0; lane < kLanes; ++lane) {
    if (reuse) {
      row[lane] = idle[lane]->back().get();
      idle[lane]->pop_back();
    }
    if (row[lane]) {
      // Placed before it is activated, so Pipe::onActivate draws the new gap with the obstacle
      // already at its spawn point.
      row[lane]->transform().setPosition(at[lane]);
      row[lane]->object().setActive(true);
    } else {
      row[lane] = freshPipe(at[lane]);
    }
  }
  if (!row[0] || !row[1] || !row[2]) {
    // The template is unusable (reported once): nothing of this row stays.
    for (Pipe* p : row)
      if (p) remove(p->object());
    return;
  }
  // Appended to all three lists only once the row is complete, which keeps their indices matched
  // and the newest row last.
  for (size_t lane = 0; lane < kLanes; ++lane) active[lane]->emplace_back(row[lane]);
}

Pipe* PipeManager::freshPipe(engine::Vec3 at) {
  if (!pipePrefab) {
    engine::setupError(*this, "no obstacle template (pipePrefab)");
    return nullptr;
  }
  engine::SceneObject* obj = spawn(*pipePrefab, at, engine::identityRotation());
  if (!obj) return nullptr;
  Pipe* pipe = engine::partnerOn<Pipe>(*this, *obj);
  // A spawned object without a Pipe is removed at once, so it does not stay in the scene
  // unmanaged.
  if (!pipe) {
    remove(*obj);
    return nullptr;
  }
  obj->transform().setParent(&transform(), true);
  obj->setActive(true);
  return pipe;
}

}  // namespace Pellwick::ArcadeGame::WingDrift
