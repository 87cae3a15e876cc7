/*
 * Turns a phase into the layer's local x each frame, leaving y and z alone; a missing but needed
 * hub skips the frame.
 */
#include "game/arenas/flyer/Scroller.h"

#include <algorithm>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "game/arenas/flyer/Core.h"

namespace Pellwick::ArcadeGame::WingDrift {

void Scroller::onCreate() { t = offset; }

void Scroller::onFrame() {
  float m = 1.0f;
  if (useSpeedMultiplier) {
    Core* hub = core.get();
    if (!hub) {
      engine::setupError(*this, "no hub (Core) to scroll by");
      return;
    }
    m = hub->GetSpeed();
  }
  if (t <= 1.0f) t += static_cast<float>(time().delta()) * m * scrollSpeed / kScrollLength;
  // The overshoot is dropped, so a cycle restarts at exactly x = 0.
  if (t > 1.0f) t = 0.0f;
  engine::Vec3 p = transform().localPosition();
  p.x = -kScrollLength * std::clamp(t, 0.0f, 1.0f);
  transform().setLocalPosition(p);
}

}  // namespace Pellwick::ArcadeGame::WingDrift
