/*
 * Moves the object toward a target in each physics step, draws the next target on arrival and adds
 * the stick's push on top.
 */
#include "game/demo/Wanderer.h"

#include "engine/core/Runtime.h"

namespace game::demo {

void Wanderer::onFirstFrame() { pickTarget(); }

void Wanderer::pickTarget() {
  // Height is copied from the current position, so the drift stays level.
  target_ = {random().range(-fAreaHalfSize, fAreaHalfSize), transform().position().y,
             random().range(-fAreaHalfSize, fAreaHalfSize)};
}

void Wanderer::onPhysicsStep() {
  const float step = fSpeed * static_cast<float>(time().delta());
  engine::Vec3 pos = transform().position();
  const engine::Vec3 push(input().axis("P1_Horizontal"), 0.0f, input().axis("P1_Vertical"));
  engine::Vec3 to = target_ - pos;
  // Within one step the object lands exactly on the target; this prevents overshooting and keeps
  // normalize away from a zero-length vector.
  if (glm::length(to) <= step) {
    pos = target_;
    pickTarget();
  } else {
    pos += glm::normalize(to) * step;
  }
  // The push is added after the arrival test and is not limited to the target area.
  pos += push * step;
  transform().setPosition(pos);
}

}  // namespace game::demo
