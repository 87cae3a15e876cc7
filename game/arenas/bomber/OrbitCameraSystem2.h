#pragma once
// The orbit camera of the bomber arena (see OrbitCameraSystem.h).

#include "game/arenas/bomber/OrbitCameraSystem.h"

namespace game::bomber {

class OrbitCameraSystem2 final : public OrbitCameraSystem {};

}  // namespace game::bomber
