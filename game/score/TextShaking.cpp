#include "game/score/TextShaking.h"

#include "engine/anim/AnimationController.h"

namespace game::score {

void TextShaking::onStateFrame(engine::anim::AnimationController& controller, engine::SceneObject&) {
  // Once the shake has run to its end it starts over; until then it plays on undisturbed.
  controller.play(kState, controller.normalizedTime() >= 1.0 ? 0.0f : -1.0f);
}

}  // namespace game::score
