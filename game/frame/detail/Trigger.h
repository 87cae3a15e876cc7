#pragma once
// Fires an animation trigger on an object's animation controller; a missing controller
// is a set-up error of the scene data (warned once with the object's name).

namespace engine {
class SceneObject;
}

namespace game::frame::detail {

void fireTrigger(engine::SceneObject& obj, const char* trigger);

}  // namespace game::frame::detail
