/*
 * Scatters blocks over the stage's inner cells in a single pass on the first frame. The forbidden
 * corner cells are gathered first, then GenerateBlock takes each cell through the pillar test, the
 * random draw, the spawn squares and the corner list; the first test that fails leaves the cell
 * empty.
 */
#include "game/arenas/bomber/BlockGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Partners.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/arenas/bomber/GameManager2.h"
#include "game/arenas/bomber/PlayerManager2.h"
#include "game/arenas/bomber/StageGenerators.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::bomber {

using engine::Vec3;
using game::state::CommonMethods;
using game::state::CommonValues;

void BlockGenerator::onFirstFrame() {
  oPlayerManager = engine::partnerObject(*this, "PlayerManager");
  oPlayerManagerComp = oPlayerManager ? engine::partnerOn<PlayerManager2>(*this, *oPlayerManager) : nullptr;
  GameManager2* g = stageOf(*this, game.get());
  if (!g) return;
  const int W = g->StageWidth(), H = g->StageHeight();
  // Has to come before the loop, since GenerateBlock looks cells up in noBlock.
  SetProhibitPosition(W, H);
  for (int z = 1; z <= H - 2; ++z)
    for (int x = 1; x <= W - 2; ++x) GenerateBlock(x, z);
}

void BlockGenerator::SetProhibitPosition(int width, int height) {
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  // On a 13 × 11 stage these are (1, 9), (2, 9), (1, 8) and (11, 1), (10, 1), (11, 2). They are
  // appended, so a second call would add them again.
  for (Vec3 c : {Vec3(1, 0, H - 2), Vec3(2, 0, H - 2), Vec3(1, 0, H - 3), Vec3(W - 2, 0, 1), Vec3(W - 3, 0, 1),
                 Vec3(W - 2, 0, 2)})
    noBlock.push_back(c);
}

void BlockGenerator::GenerateBlock(int x, int z) {
  if (x % 2 == 0 && z % 2 == 0) return;  // a pillar
  GameManager2* g = stageOf(*this, game.get());
  if (!g) return;
  // The draw stands before the spawn and corner tests, so those tests never shift the random
  // sequence for later cells.
  if (!(random().value() < g->BlockRate())) return;

  const Vec3 cell(static_cast<float>(x), 0.0f, static_cast<float>(z));
  const int seats = std::clamp(CommonValues::MaxNumberOfPlayers(), 0, game::state::kSeatCount);
  for (int i = 0; i < seats; ++i) {
    const int mode = CommonValues::PlayerParameterArray[static_cast<size_t>(i)].mode;
    if (mode != 1 && mode != 3) continue;
    if (!oPlayerManagerComp) return;  // without the spawn points no cell is known to be free
    engine::SceneObject* point =
        engine::partnerAt(*this, oPlayerManagerComp->oPlayerSpawnPointArray, static_cast<size_t>(i), "the spawn points")
            .get();
    if (!point) continue;
    const Vec3 p = point->transform().position();
    const Vec3 s(std::nearbyint(p.x), std::nearbyint(p.y), std::nearbyint(p.z));  // halves to even
    // The half-cell margin keeps cell centres off the edges: around a spawn at (5, 5) the square
    // runs from 3.5 to 6.5 and holds cells 4 to 6 each way. The corners go round in order, as an
    // outline must.
    oAreaArray = {s + Vec3(1.5f, 0, 1.5f), s + Vec3(1.5f, 0, -1.5f), s + Vec3(-1.5f, 0, -1.5f),
                  s + Vec3(-1.5f, 0, 1.5f)};
    if (CommonMethods::isPointInPolygon(cell, oAreaArray)) return;
  }
  // Exact comparison works here because both sides hold whole numbers.
  if (std::find(noBlock.begin(), noBlock.end(), cell) != noBlock.end()) return;

  const engine::TemplateRef t = levelTemplate(*this, blockPrefab, "the block templates");
  if (t) spawn(*t, cell, engine::identityRotation());
}

}  // namespace game::bomber
