#pragma once
// Lays the stage's indestructible pieces on the first frame: the wall ring around the
// play area and a pillar on every inner cell whose x and z are both even (12 pillars on
// the 11 × 9 stage, 30 on the 15 × 13 one). Each piece is a copy of the current variant's
// wall template at the cell centre.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game::bomber {

class GameManager2;

class WallGenerator : public engine::Component {
 public:
  /// wall-piece template per stage variant
  std::vector<engine::TemplateRef> wallPrefab;
  /// the scene's manager (scene data)
  engine::Ref<GameManager2> game;

  void onFirstFrame() override;
};

}  // namespace game::bomber
