#pragma once
// On the shaking state of a score entry: keeps the entry in its state "TextShaking",
// starting the shake over whenever its clip has run out, so the last place goes on
// shaking for as long as the overview is shown.

#include "engine/anim/StateBehaviour.h"

namespace game::score {

class TextShaking : public engine::anim::StateBehaviour {
 public:
  static constexpr const char* kState = "TextShaking";
  void onStateFrame(engine::anim::AnimationController& controller, engine::SceneObject& object) override;
};

}  // namespace game::score
