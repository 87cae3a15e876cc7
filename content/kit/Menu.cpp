/*
 * Creates the menu input wired to one seat's controls, and the plain plate that masks its whole
 * parent.
 */
#include "content/kit/Menu.h"

#include "content/kit/Plate.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "game/state/CommonValues.h"

namespace content::kit {

engine::ui::MenuInput& eventSystem(engine::Runtime& rt, int seat) {
  auto& o = rt.createObject("EventSystem");
  // The seat number selects the inputs: seat 3 reads P3_Horizontal, P3_Vertical, P3_Button1 and
  // P3_Button0.
  const std::string p = "P" + std::to_string(seat) + "_";
  auto& input = o.add<engine::ui::MenuInput>();
  input.setInputNames(p + "Horizontal", p + "Vertical", p + "Button1", p + "Button0");
  return input;
}

engine::ui::MenuInput& eventSystem(engine::Runtime& rt) {
  // The seat is read once here, so iEventSystemPlayer must be set before this call.
  return eventSystem(rt, game::state::CommonValues::iEventSystemPlayer);
}

engine::ui::Image& mask(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name, engine::Vec4 colour) {
  return *plate(rt, parent, name, fill(), colour, Corners::Square).get<engine::ui::Image>();
}

}  // namespace content::kit
