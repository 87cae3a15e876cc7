/*
 * Hands frameRate to the runtime once, when the component is created.
 */
#include "game/arenas/flyer/SetFramerate.h"

#include "engine/core/Runtime.h"

namespace Pellwick::ArcadeGame::WingDrift {

void SetFramerate::onCreate() { runtime().setTargetFrameRate(frameRate); }

}  // namespace Pellwick::ArcadeGame::WingDrift
