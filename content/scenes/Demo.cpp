// The demo scene: a few objects to show that the engine runs before any game scene exists.

#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "game/demo/Spinner.h"
#include "game/demo/Wanderer.h"

namespace content::build {

void buildDemo(engine::Runtime& rt) {
  // Camera, looking down at the floor from the south.
  {
    auto& cam = rt.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 6, -10});
    cam.transform().setEulerAngles({30, 0, 0});
  }
  // Floor, 10 × 10 units.
  {
    auto& floor = rt.createObject("Floor");
    floor.transform().setLocalScale({10, 0.2f, 10});
  }
  // A spinning cube at the centre; 90 degrees per second.
  {
    auto& cube = rt.createObject("Spinner");
    cube.transform().setPosition({0, 1, 0});
    cube.add<game::demo::Spinner>().fDegreesPerSecond = 90.0f;
  }
  // A ball that wanders to random points; seat 1's stick pushes it.
  {
    auto& ball = rt.createObject("Wanderer");
    ball.transform().setPosition({2, 0.5f, 0});
    ball.add<game::demo::Wanderer>();
  }
}

void buildPlaceholder(engine::Runtime& rt) {
  auto& cam = rt.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
}

}  // namespace content::build
