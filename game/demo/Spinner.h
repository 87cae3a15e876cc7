#pragma once
#include "engine/core/Component.h"

namespace game::demo {

/// Turns its object about the vertical axis; the demo scene's sign of life.
class Spinner : public engine::Component {
 public:
  float fDegreesPerSecond = 45.0f;  ///< degrees per second, clockwise seen from above
  void onFrame() override;
};

}  // namespace game::demo
