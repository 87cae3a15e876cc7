#include "game/arenas/bomber/ItemGenerator.h"

#include "engine/core/Partners.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/arenas/bomber/GameManager2.h"

namespace game::bomber {

void ItemGenerator::onFirstFrame() { game = engine::partner<GameManager2>(*this, "GameManager"); }

void ItemGenerator::GenerateItem() {
  // A block can burn before its first frame ran (a bomb laid the moment it appeared).
  if (!game) onFirstFrame();
  if (!game) return;
  const float r = random().value();
  const float bombRate = game->BombDropRate(), fireRate = game->FireDropRate();
  engine::TemplateRef drop;
  if (r < bombRate)
    drop = itemBombPrefab;
  else if (r > bombRate && r < bombRate + fireRate)
    drop = itemFirePrefab;
  else
    return;
  if (!drop) {
    engine::setupError(*this, "no pick-up template");
    return;
  }
  spawn(*drop, transform().position(), engine::identityRotation());
}

}  // namespace game::bomber
