/*
 * Builds a slider from two nested square plates: the outer one carries the Slider component, which
 * refers to the inner one's RectTransform.
 */
#include "content/kit/Slider.h"

#include "content/kit/Plate.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace content::kit {

engine::ui::Slider& slider(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           const Place& where, engine::Vec2 range, const SliderStyle& style) {
  auto& o = plate(rt, parent, name, where, style.back, Corners::Square);
  auto& fillObj = plate(rt, o, "Fill", fill(), style.fill, Corners::Square);
  auto& s = o.add<engine::ui::Slider>();
  s.wholeNumbers = style.wholeNumbers;
  s.fillRect = engine::Ref<engine::ui::RectTransform>(*fillObj.get<engine::ui::RectTransform>());
  s.setRange(range.x, range.y);
  // Set after the range, so the starting value belongs to the new limits: {5, 10} starts at 5.
  s.setValue(range.x);
  return s;
}

}  // namespace content::kit
