/*
 * Builds the stage's walls in three passes (rows z = 0 and H - 1, side columns, inner pillars),
 * using cell numbers directly as world x and z; without a manager or template it lays nothing.
 */
#include "game/arenas/bomber/WallGenerator.h"

#include "game/arenas/bomber/GameManager2.h"
#include "game/arenas/bomber/StageGenerators.h"

namespace game::bomber {

void WallGenerator::onFirstFrame() {
  GameManager2* g = stageOf(*this, game.get());
  const engine::TemplateRef t = levelTemplate(*this, wallPrefab, "the wall templates");
  if (!g || !t) return;
  const int W = g->StageWidth(), H = g->StageHeight();
  const engine::Quat own = engine::identityRotation();  // the template turns itself
  auto piece = [&](int x, int z) { spawn(*t, {static_cast<float>(x), 0.0f, static_cast<float>(z)}, own); };
  for (int x = 0; x <= W - 1; ++x) {
    piece(x, 0);
    piece(x, H - 1);
  }
  // Starts at 1 and stops at H - 2 because the rows above already filled the corners.
  for (int z = 1; z <= H - 2; ++z) {
    piece(0, z);
    piece(W - 1, z);
  }
  for (int z = 2; z <= H - 3; ++z)
    for (int x = 2; x <= W - 3; ++x)
      if (x % 2 == 0 && z % 2 == 0) piece(x, z);
}

}  // namespace game::bomber
