/*
 * Keeps the fill amount within 0 … 1 whenever it is set.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

// NaN fails the comparison and so takes the 0 branch.
void Image::setFillAmount(float amount) { fillAmount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f; }

}  // namespace engine::ui
