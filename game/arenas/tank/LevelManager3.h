#pragma once
// The tank arena's level, on its own scene object: on the first frame it spawns the light,
// the ground (floor, obstacles, water and lava) and the background of level GameLevel
// (0 … 3, drawn by the game wheel and kept for a K.O. match) at their placements' positions,
// each with its template's own rotation. Level 1's ground sits 0.25 further along x and
// 0.75 back along z than its placement.
//
// Scene contract: one template per level in each of the three level arrays.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::tank {

class LevelManager3 : public engine::Component {
 public:
  /// Ground offset of level 1 from its placement, units.
  static constexpr engine::Vec3 kLevel1GroundShift{0.25f, 0.0f, -0.75f};

  // --- scene data ---
  engine::Ref<engine::SceneObject> oLightSpawnPoint;
  engine::Ref<engine::SceneObject> oGroundSpawnPoint;
  engine::Ref<engine::SceneObject> oBackgroundSpawnPoint;
  /// scene reference; nothing here reads it
  engine::Ref<engine::SceneObject> oBackgroundObjSpawnPoint;
  std::vector<engine::TemplateRef> oLevelLightArray;
  std::vector<engine::TemplateRef> oLevelGroundArray;
  std::vector<engine::TemplateRef> oLevelBackgroundArray;
  /// scene reference; nothing here reads it
  std::vector<engine::TemplateRef> oLevelBackgroundObjArray;

  void onFirstFrame() override;

 private:
  /// Spawns level `level`'s entry of `templates` at `at`'s position + `shift`; null (a
  /// set-up error naming `what`) when the entry or the placement is missing.
  engine::SceneObject* spawnLevelPart(const std::vector<engine::TemplateRef>& templates, int level,
                                      const engine::Ref<engine::SceneObject>& at, engine::Vec3 shift, const char* what);
};

}  // namespace game::tank
