#pragma once
// The canvas "CanvasSceneless" with the controller assignment pop-up. Every scene builds
// it (so that plugging a controller in opens the assignment wherever the run is); the
// first one is kept for the whole run and later copies leave on creation.

namespace engine {
class Runtime;
}

namespace content::menus {

void buildCanvasSceneless(engine::Runtime& rt);

}  // namespace content::menus
