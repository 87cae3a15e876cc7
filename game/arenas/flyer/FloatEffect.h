#pragma once
// A user-interface element that floats up and down about where it was placed: every frame
// its anchored height is the placed one + sin(timeOffset + game time × speed) ×
// floatDistance (with `bounce`, the sine's magnitude: it hops and never dips below).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace Pellwick::ArcadeGame::WingDrift {

class FloatEffect : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> rectTransform;
  /// canvas units
  float floatDistance = 0.0f;
  /// radians per second
  float speed = 0.5f;
  /// radians
  float timeOffset = 0.0f;
  bool bounce = false;
  /// the anchored position taken on creation
  engine::Vec2 pos{0.0f};

  void onCreate() override;
  void onFrame() override;
};

}  // namespace Pellwick::ArcadeGame::WingDrift
