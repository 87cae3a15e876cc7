#pragma once
// The orbit camera of the tank arena (see OrbitCameraSystem.h).

#include "game/arenas/bomber/OrbitCameraSystem.h"

namespace game::bomber {

class OrbitCameraSystem3 final : public OrbitCameraSystem {};

}  // namespace game::bomber
