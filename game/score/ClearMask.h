#pragma once
// On the last state of the result panel's animation: the panel has done its work, so the
// score overview becomes ready (its flag in bSceneInfoArray), the menu music 2 starts and
// the panel is hidden.

#include "engine/anim/StateBehaviour.h"

namespace game::score {

class ClearMask : public engine::anim::StateBehaviour {
 public:
  void onStateEnter(engine::anim::AnimationController& controller, engine::SceneObject& object) override;
};

}  // namespace game::score
