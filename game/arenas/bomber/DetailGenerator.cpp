/*
 * Spawns decoration copies along the four edges of the stage once, on the first frame, and does
 * nothing when the stage or the template is missing.
 */
#include "game/arenas/bomber/DetailGenerator.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/arenas/bomber/GameManager2.h"
#include "game/arenas/bomber/StageGenerators.h"

namespace game::bomber {

void DetailGenerator::onFirstFrame() {
  GameManager2* g = stageOf(*this, game.get());
  const engine::TemplateRef d = levelTemplate(*this, detailPrefab, "the decoration templates");
  if (!g || !d) return;
  const int W = g->StageWidth(), H = g->StageHeight(), A = W - 1;
  auto copy = [&](int x, int z, bool turned) {
    engine::SceneObject* o =
        spawn(*d, {static_cast<float>(x), 0.0f, static_cast<float>(z)}, engine::identityRotation());
    if (o && turned) o->transform().rotate({0.0f, -90.0f, 0.0f});
  };
  // The bounds give each corner at most one copy: with W = 7 and H = 5, corner (6, 4) is left out
  // by the second loop and filled by the last.
  for (int x = 1; x < A; x += 2) copy(x, 0, true);
  for (int x = 0; x < A; x += 2) copy(x, H - 1, true);
  for (int z = 1; z < H - 1; z += 2) copy(0, z, false);
  for (int z = 2; z < H; z += 2) copy(A, z, false);
}

}  // namespace game::bomber
