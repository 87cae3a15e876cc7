#include "content/kit/Button.h"

namespace content::kit {

engine::ui::Button& button(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           const Place& place, const std::string& label, const ButtonStyle& style) {
  auto& o = plate(rt, parent, name, place, style.colour, style.corners);
  text(rt, o, style.labelName, label, style.label, style.labelPlace);
  auto& b = o.add<engine::ui::Button>();
  b.normalColor = style.normalTint;
  b.highlightedColor = style.highlightedTint;
  b.interactable = style.interactable;
  return b;
}

}  // namespace content::kit
