#pragma once
// The pick-up dropper of a block. When a flame destroys the block, one random draw r in
// [0, 1] decides: r below BombDropRate leaves an extra-bomb pick-up, r strictly between
// BombDropRate and BombDropRate + FireDropRate a longer-blast pick-up, anything else
// (r equal to BombDropRate included) nothing. The pick-up appears at the block's cell.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game::bomber {

class GameManager2;

class ItemGenerator : public engine::Component {
 public:
  /// tag "ItemBomb"
  engine::TemplateRef itemBombPrefab;
  /// tag "ItemFire"
  engine::TemplateRef itemFirePrefab;
  /// found on the first frame on the object "GameManager"
  engine::Ref<GameManager2> game;

  void onFirstFrame() override;
  void GenerateItem();
};

}  // namespace game::bomber
