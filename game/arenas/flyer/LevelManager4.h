#pragma once
// Lights the flyer arena: on the first frame it spawns the light template of the stage
// variant (iGameLevel) at the light's placement. Light templates are spawned unturned and
// carry their direction on their own parts.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::flyer {

class LevelManager4 : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> oLightSpawnPoint;
  /// light template per stage variant
  std::vector<engine::TemplateRef> oLevelLightArray;

  void onFirstFrame() override;
};

}  // namespace game::flyer
