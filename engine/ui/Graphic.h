#pragma once
// Base of what a canvas draws (Text, Image): a colour and the element's rectangle.

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
 public:
  /// Linear RGBA, each 0 … 1; alpha 0 is invisible.
  Vec4 color{1.0f};

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }
  /// The RectTransform on the same object, or null (then nothing is drawn).
  RectTransform* rectTransform() const;
};

}  // namespace engine::ui
