#pragma once
// The obstacle course: rows of three obstacles (one per lane) that enter at the lanes'
// spawn points, scroll along −x and are retired past the removal point.
//
// Every frame except in INIT the course scrolls by frame time × moveSpeed × f, where
// f = 4 − 3 × GameManager4::time / GameManager4::timeLimit: 1 while the play time is full,
// 4 once it has run out (and after). After every `spawnDistanceInterval` units scrolled a
// new row starts (the distance beyond the interval in that frame is dropped, so rows come
// a little less often than interval / speed). Retired rows are kept inactive and reused,
// so the number of objects stops growing once the first row has been retired.
//
// The three active lists (and the three inactive ones) always change together: entry k of
// each belongs to the same row, oldest first.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace Pellwick::ArcadeGame::WingDrift {

class Pipe;

class PipeManager : public engine::Component {
 public:
  /// one obstacle, spawned unturned
  engine::TemplateRef pipePrefab;
  /// base scrolling speed, units per second
  float moveSpeed = 0.0f;
  /// units scrolled between two rows
  float spawnDistanceInterval = 3.0f;
  /// entries 0, 1, 2: where lanes 1, 2, 3 start
  std::vector<engine::Ref<engine::SceneObject>> pipeSpawnPointArray;
  /// entry 0: rows whose lane-1 obstacle is left of its x are retired
  std::vector<engine::Ref<engine::SceneObject>> pipeRemovePointArray;

  std::vector<engine::Ref<Pipe>> instances1, instances2, instances3;
  std::vector<engine::Ref<Pipe>> inactiveInstances1, inactiveInstances2, inactiveInstances3;
  /// units scrolled since the last row started
  float distanceTraveled = 0.0f;

  void onFrame() override;

  /// Starts one row: three obstacles at the lanes' spawn points, reused when any are retired.
  void SpawnPipe();

  /// The course's speed factor for `timeLeft` of `timeLimit` seconds (1 … 4).
  static float speedFactor(float timeLeft, float timeLimit);

 private:
  void retireRow(size_t row);
  /// A new obstacle at `at`, attached to the course (keeping its placement) and active.
  Pipe* freshPipe(engine::Vec3 at);
};

}  // namespace Pellwick::ArcadeGame::WingDrift
