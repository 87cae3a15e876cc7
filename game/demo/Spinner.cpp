/*
 * Turns the object by speed times frame time, so 45 degrees per second over 0.02 s gives 0.9
 * degrees.
 */
#include "game/demo/Spinner.h"

#include "engine/core/Runtime.h"

namespace game::demo {

void Spinner::onFrame() {
  transform().rotate({0.0f, fDegreesPerSecond * static_cast<float>(time().delta()), 0.0f});
}

}  // namespace game::demo
