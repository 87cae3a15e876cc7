#pragma once
// Turns the four spotlights of the victory stage ("SpotLight1" … "SpotLight4", children of
// this object) about the vertical axis at 30 degrees per second.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::score {

class SpotLightManager : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 30.0f;
  static constexpr int kSpotLightCount = 4;

  std::vector<engine::Ref<engine::SceneObject>> spotLights;

  void onFirstFrame() override;
  void onPhysicsStep() override;
};

}  // namespace game::score
