#pragma once
// On the ground object: on the first frame it scales the ground to the stage,
// ((W − 1) × 0.5, 1, (H − 1) × 0.5) — 5 × 4 on the small stage, 7 × 6 on the large one.
// The ground's mesh is made for that: 2 × 2 units at scale 1.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::bomber {

class GameManager2;

class GroundController : public engine::Component {
 public:
  /// found on the first frame on the object "GameManager"
  engine::Ref<GameManager2> game;

  void onFirstFrame() override;
};

}  // namespace game::bomber
