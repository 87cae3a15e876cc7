/*
 * Each frame's height is worked out afresh from the position taken on creation, so the offsets
 * never add up.
 */
#include "game/arenas/flyer/FloatEffect.h"

#include <cmath>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Pellwick::ArcadeGame::WingDrift {

void FloatEffect::onCreate() {
  if (engine::ui::RectTransform* r = rectTransform.get())
    pos = r->anchoredPosition;
  else
    engine::setupError(*this, "no placement to float");
}

void FloatEffect::onFrame() {
  engine::ui::RectTransform* r = rectTransform.get();
  if (!r) return;
  float s = std::sin(timeOffset + static_cast<float>(time().now()) * speed);
  // With floatDistance 10, a sine of -0.5 lifts the element 5 units instead of lowering it.
  if (bounce) s = std::fabs(s);
  r->anchoredPosition = {pos.x, pos.y + s * floatDistance};
}

}  // namespace Pellwick::ArcadeGame::WingDrift
