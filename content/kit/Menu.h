#pragma once
// What menus and panels need besides their elements: the menu input and the mask.
//
//   auto& events = kit::eventSystem(rt);          // driven by the menu controller
//   events.setSelected(&continueButton);
//   kit::mask(rt, canvas, "Mask", look::kMask);   // darkens everything drawn before it
//
// "EventSystem" is the object the engine's buttons and the game's menus look up.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class Image;
class MenuInput;
}  // namespace engine::ui

namespace content::kit {

/// "EventSystem" with the menu input read from seat `seat`'s stick and buttons (Button1
/// submits, Button0 cancels).
engine::ui::MenuInput& eventSystem(engine::Runtime& rt, int seat);
/// The same for the party's menu controller (iEventSystemPlayer).
engine::ui::MenuInput& eventSystem(engine::Runtime& rt);
/// A plain `colour` over all of `parent`.
engine::ui::Image& mask(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, engine::Vec4 colour);

}  // namespace content::kit
