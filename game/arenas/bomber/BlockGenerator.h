#pragma once
// Fills the stage with destructible blocks on the first frame.
//
// Every inner cell that is not a pillar gets a block with chance BlockRate, except the
// 3 × 3 square around the spawn point of every member of the party (mode 1 or 3, whether
// or not the seat plays this game) and the six cells of the two corners that always stay
// free (noBlock). One random draw is made for every non-pillar cell, in rows of z, each
// row by x, whatever the later tests decide.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::bomber {

class GameManager2;
class PlayerManager2;

class BlockGenerator : public engine::Component {
 public:
  /// block template per stage variant: tag "Block", a collider, an ItemGenerator
  std::vector<engine::TemplateRef> blockPrefab;
  engine::Ref<GameManager2> game;
  engine::Ref<engine::SceneObject> oPlayerManager;
  engine::Ref<PlayerManager2> oPlayerManagerComp;
  /// the keep-free square last built around a spawn point (corners in order)
  std::vector<engine::Vec3> oAreaArray = std::vector<engine::Vec3>(4);
  /// cells that never get a block (y 0)
  std::vector<engine::Vec3> noBlock;

  void onFirstFrame() override;

  /// Adds the two always-free corners of a W × H stage to noBlock: (1, H − 2), (2, H − 2),
  /// (1, H − 3) and (W − 2, 1), (W − 3, 1), (W − 2, 2).
  void SetProhibitPosition(int width, int height);
  /// Decides and, if so, places one block at cell (x, z).
  void GenerateBlock(int x, int z);
};

}  // namespace game::bomber
