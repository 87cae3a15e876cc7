#pragma once
// A sprite (or a plain rectangle of colour) in the element's rectangle.
//
// A filled image shows only the part `fillAmount` (0 … 1) of the sprite: from the
// left (horizontal), from the bottom (vertical) or clockwise from the top (radial).

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  /// Sprite name; empty: a plain rectangle in `color`.
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Keep the sprite's aspect ratio inside the rectangle.
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0 … 1 (NaN reads 0).
  void setFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine::ui
