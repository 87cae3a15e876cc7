#pragma once
// One obstacle of the course: a stone wall with a gap. Every time it is activated (new or
// reused) it draws one of its gap heights: the movable part `stoneWall` moves to that
// height and its stones "Stone1" and "Stone2" take the matching colour; the extra
// decoration `sprite` stands on the ground (world height 0.1) only for height index 3 and
// above.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Pellwick::ArcadeGame::WingDrift {

class Pipe : public engine::Component {
 public:
  /// possible local heights of the gap part, units
  std::vector<float> differentHeights;
  /// colour per height (at least as many as heights)
  std::vector<engine::Vec4> differentColors;
  /// the part that carries the gap, with children "Stone1" and "Stone2"
  engine::Ref<engine::SceneObject> stoneWall;
  /// the extra decoration
  engine::Ref<engine::SceneObject> sprite;

  void onActivate() override;

  /// The height index drawn at the last activation (−1 before the first).
  int heightIndex() const { return heightIndex_; }

 private:
  int heightIndex_ = -1;
};

}  // namespace Pellwick::ArcadeGame::WingDrift
