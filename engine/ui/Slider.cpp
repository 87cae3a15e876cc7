/*
 * Keeps a value inside its range and the fill rectangle's anchors in step with it. setValue()
 * updates the fill before it runs the handlers, so they see the new state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::setRange(float min, float max) {
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  setValue(value_);
  // setValue() returns early if the value stays the same, yet the fill still changes with the
  // range: 5 is half of 0 … 10 but a quarter of 0 … 20.
  updateFill();
}

void Slider::setValue(float v) {
  if (std::isnan(v)) v = min_;
  if (wholeNumbers) v = std::round(v);
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  updateFill();
  // Loops over a copy, so a handler can add another one without invalidating the iteration.
  const auto handlers = onChanged_;
  for (const auto& h : handlers) runtime().guarded(&object(), "slider change", [&] { h(v); });
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::setNormalizedValue(float t) { setValue(min_ + std::clamp(t, 0.0f, 1.0f) * (max_ - min_)); }

void Slider::addOnValueChanged(std::function<void(float)> handler) {
  if (handler) onChanged_.push_back(std::move(handler));
}

void Slider::updateFill() {
  RectTransform* fill = fillRect.get();
  if (!fill) return;
  const float t = normalizedValue();
  if (direction == SliderDirection::LeftToRight) {
    fill->anchorMin.x = 0.0f;
    fill->anchorMax.x = t;
  } else {
    fill->anchorMin.y = 0.0f;
    fill->anchorMax.y = t;
  }
}

}  // namespace engine::ui
