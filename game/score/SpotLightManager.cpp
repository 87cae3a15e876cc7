#include "game/score/SpotLightManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game::score {

void SpotLightManager::onFirstFrame() {
  spotLights.clear();
  for (int k = 1; k <= kSpotLightCount; ++k) {
    const std::string name = "SpotLight" + std::to_string(k);
    if (engine::SceneObject* o = object().findChild(name))
      spotLights.emplace_back(o);
    else
      engine::log::warnOnce(object().name() + "." + name, object().name() + ": no child \"" + name + "\"");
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
