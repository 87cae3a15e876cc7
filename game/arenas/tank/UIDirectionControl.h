#pragma once
// Keeps a tank's world-space element (its health bar) facing one way however the tank
// turns: on the first frame it takes its parent's local rotation (for an element placed
// directly under the tank, the tank's spawn rotation) and sets it as its own world
// rotation every frame while m_UseRelativeRotation is set.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game::tank::Complete {

class UIDirectionControl : public engine::Component {
 public:
  bool m_UseRelativeRotation = true;
  engine::Quat m_RelativeRotation = engine::identityRotation();

  void onFirstFrame() override;
  void onFrame() override;
};

}  // namespace game::tank::Complete
