/*
 * Assembles a button from a plate, one or two label texts and the engine Button, which sits on the
 * plate's own object and is returned so that clicks can be bound to it.
 */
#include "content/kit/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextCopy.h"

namespace content::kit {

engine::ui::Button& button(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           const Place& place, const std::string& label, const ButtonStyle& style) {
  auto& o = plate(rt, parent, name, place, style.colour, style.corners);
  if (style.forEveryone) {
    // Each label gets the full width and half the height: on a 440 × 96 plate, two 440 × 48 boxes
    // centred at y = -24 and y = 24.
    const engine::Vec2 half(place.size.x, place.size.y / 2.0f);
    auto& near = text(rt, o, style.labelName, label, style.label, centred({0, -half.y / 2.0f}, half));
    text(rt, o, style.labelName + "2", label, style.label, centred({0, half.y / 2.0f}, half, 180.0f))
        .object()
        .add<engine::ui::TextCopy>()
        .source = engine::Ref<engine::ui::Text>(near);
  } else {
    text(rt, o, style.labelName, label, style.label, style.labelPlace);
  }
  auto& b = o.add<engine::ui::Button>();
  b.normalColor = style.normalTint;
  b.highlightedColor = style.highlightedTint;
  b.interactable = style.interactable;
  return b;
}

}  // namespace content::kit
