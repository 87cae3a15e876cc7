#pragma once
// Sliders: a back plate with a fill that shows the value, left to right.
//
//   auto& s = kit::slider(rt, canvas, "VolumeSlider", kit::centred({0, -200}, {600, 40}), {0, 10}, style);
//   s.setValue(7.0f);
//
// The fill is the child "Fill"; the engine stretches it to the value.

#include <string>

#include "content/kit/Place.h"
#include "engine/core/Math.h"
#include "engine/ui/Slider.h"

namespace content::kit {

struct SliderStyle {
  engine::Vec4 back{0.0f, 0.0f, 0.0f, 0.45f};
  engine::Vec4 fill{1.0f, 0.82f, 0.25f, 1.0f};
  bool wholeNumbers = false;
};

/// A new slider `name` under `parent` over `range` (min, max), at its minimum.
engine::ui::Slider& slider(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           const Place& place, engine::Vec2 range, const SliderStyle& style = {});

}  // namespace content::kit
