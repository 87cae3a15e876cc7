#pragma once
// The scenery of the current stage variant, spawned on the first frame: its light, its
// ground and its background, each at the place and turn of its placement.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::bomber {

class LevelManager2 : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> oLightSpawnPoint;
  engine::Ref<engine::SceneObject> oGroundSpawnPoint;
  engine::Ref<engine::SceneObject> oBackgroundSpawnPoint;
  /// one template per stage variant each
  std::vector<engine::TemplateRef> oLevelLightArray;
  std::vector<engine::TemplateRef> oLevelGroundArray;
  std::vector<engine::TemplateRef> oLevelBackgroundArray;

  void onFirstFrame() override;
};

}  // namespace game::bomber
