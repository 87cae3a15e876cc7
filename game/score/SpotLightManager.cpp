#include "game/score/SpotLightManager.h"

#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Time.h"

namespace game::score {

void SpotLightManager::onFirstFrame() {
  spotLights.clear();
  for (int k = 1; k <= kSpotLightCount; ++k) {
    if (engine::SceneObject* o = engine::partnerChild(*this, object(), "SpotLight" + std::to_string(k)))
      spotLights.emplace_back(o);
  }
}

void SpotLightManager::onPhysicsStep() {
  // A turn about the world's vertical axis changes the yaw alone: pitch and roll stay.
  const engine::Quat turn =
      engine::angleAxis(kDegreesPerSecond * static_cast<float>(time().physicsStep), engine::Vec3(0, 1, 0));
  for (auto& light : spotLights)
    if (light) light->transform().setRotation(turn * light->transform().rotation());
}

}  // namespace game::score
