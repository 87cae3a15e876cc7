#pragma once
// A flame of a blast, on the flame template. It lives 0.5 s. A block it touches drops its
// pick-up (or nothing) and is removed; a character it touches is eliminated, unless the
// game is already over. Pick-ups and bombs are not affected.
//
// Scene contract: a trigger collider (with a kinematic body, so that it meets the static
// blocks).

#include "engine/core/Component.h"

namespace game::bomber {

class ExplosionController : public engine::Component {
 public:
  /// seconds from spawning to removal
  static constexpr double kLifetime = 0.5;

  void onCreate() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::bomber
