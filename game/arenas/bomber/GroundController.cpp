/*
 * Reads the stage size once from the scene's GameManager2 and stretches the ground in x and z to
 * match.
 */
#include "game/arenas/bomber/GroundController.h"

#include "engine/core/Partners.h"
#include "engine/core/Transform.h"
#include "game/arenas/bomber/GameManager2.h"

namespace game::bomber {

void GroundController::onFirstFrame() {
  game = engine::partner<GameManager2>(*this, "GameManager");
  if (!game) return;
  const float W = static_cast<float>(game->StageWidth()), H = static_cast<float>(game->StageHeight());
  // Width 11 gives scale 5, so the mesh spans 10 units, the distance between opposite wall
  // centres.
  transform().setLocalScale({(W - 1.0f) * 0.5f, 1.0f, (H - 1.0f) * 0.5f});
}

}  // namespace game::bomber
