#pragma once
#include "engine/core/Component.h"

namespace game::demo {

/// Drifts to random points on the floor; seat 1's stick pushes it around. Gives the demo
/// scene (and the determinism tests that run it) something seeded and something driven.
class Wanderer : public engine::Component {
 public:
  float fSpeed = 2.0f;         ///< units per second
  float fAreaHalfSize = 4.0f;  ///< targets lie in [-size, size] on x and z
  void onFirstFrame() override;
  void onPhysicsStep() override;

 private:
  void pickTarget();
  engine::Vec3 target_{0.0f};
};

}  // namespace game::demo
