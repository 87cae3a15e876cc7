#pragma once
// A value between min and max shown by a fill rectangle.
//
// The fill rect is stretched along the slider's direction to the normalized value:
// its anchors span 0 … value along x (LeftToRight) or y (BottomToTop).

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, BottomToTop };

class Slider : public Component {
 public:
  bool interactable = true;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  /// Sets the range (swapped when given backwards) and clamps the value into it.
  void setRange(float min, float max);
  float value() const { return value_; }
  /// Clamped to the range (rounded when wholeNumbers); runs the handlers if it changed.
  void setValue(float v);
  /// 0 … 1 across the range (0 for an empty range).
  float normalizedValue() const;
  void setNormalizedValue(float t);

  void addOnValueChanged(std::function<void(float)> handler);

  void onCreate() override { updateFill(); }

 private:
  void updateFill();
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  std::vector<std::function<void(float)>> onChanged_;
};

}  // namespace engine::ui
