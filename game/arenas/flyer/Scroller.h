#pragma once
// A background layer that slides to the left and jumps back: its phase `t` runs from 0 to
// 1 in 5 / scrollSpeed seconds (times the hub's speed when `useSpeedMultiplier` is set, so
// it stands still once the hub is in game-over), and the layer sits at local x = −5 t.
// A layer whose look repeats every 5 units therefore scrolls without a visible seam. It
// scrolls from its first frame on, in every game state, at its own pace (not the
// obstacles' speed-up).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Pellwick::ArcadeGame::WingDrift {

class Core;

class Scroller : public engine::Component {
 public:
  /// Local units a layer slides before it jumps back.
  static constexpr float kScrollLength = 5.0f;

  engine::Ref<Core> core;
  /// starting phase, 0 … 1
  float offset = 0.0f;
  /// scroll lengths per 5 seconds (1: the layer slides 5 units in 5 s)
  float scrollSpeed = 0.0f;
  bool useSpeedMultiplier = true;
  /// the current phase
  float t = 0.0f;

  void onCreate() override;
  void onFrame() override;
};

}  // namespace Pellwick::ArcadeGame::WingDrift
