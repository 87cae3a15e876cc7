#pragma once
// Advances every animation controller once per frame at the frame's animation point.
//
// Created on first use (the first controller's creation) and added to the runtime's
// services. Controllers advance in creation order; one created during the advance
// waits for the next frame.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {
class Runtime;
}

namespace engine::anim {

class AnimationController;

class AnimationService : public Service {
 public:
  static AnimationService& of(Runtime& rt);
  /// Idempotent.
  void track(AnimationController& c);
  void animate(Runtime& rt, double dt) override;
  size_t trackedCount() const { return controllers_.size(); }

 private:
  std::vector<Ref<AnimationController>> controllers_;  // creation order
  std::vector<Ref<AnimationController>> batch_;        // animate's copy, kept for its capacity
};

}  // namespace engine::anim
