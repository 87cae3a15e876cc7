/*
 * Sets a named trigger on an object's animation controller; a missing controller is logged once
 * per trigger and object name, so repeated calls do not flood the log.
 */
#include "game/frame/detail/Trigger.h"

#include <string>

#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game::frame::detail {

void fireTrigger(engine::SceneObject& obj, const char* trigger) {
  if (auto* anim = obj.get<engine::anim::AnimationController>()) {
    anim->setTrigger(trigger);
    return;
  }
  engine::log::warnOnce(std::string("frame.trigger.") + trigger + "." + obj.name(),
                        "'" + obj.name() + "' has no animation controller for the trigger \"" + trigger + "\"");
}

}  // namespace game::frame::detail
