#pragma once
// Cameras and the sun: the blocks every scene starts with. Each returns the component so
// the scene sets its own look (clear colour or sky, ambient light).
//
//   auto& c = kit::topDownCamera(rt, 40.0f, kViewHalfHeight);   // world x right, world z up
//   c.backgroundColor = {0.03f, 0.04f, 0.09f, 1};
//   kit::sun(rt, "Sun", {65, 25}, {1.0f, 0.96f, 0.9f}, 0.85f);
//
// The camera is "Main Camera", tagged "MainCamera". Under a top-down orthographic camera
// one world unit is canvasPerUnit(halfHeight) canvas units at every window shape (the
// screen canvas is 1080 units high, the view 2 × halfHeight units high).

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace engine {
class Runtime;
}

namespace content::kit {

/// Orthographic, straight down from `height` units above the centre, showing `halfHeight`
/// units from the centre to the top edge.
engine::Camera& topDownCamera(engine::Runtime& rt, float height, float halfHeight);
/// Perspective, at `position`, pitched down by `pitch` degrees, looking along +z;
/// `fieldOfView` vertical degrees.
engine::Camera& sideCamera(engine::Runtime& rt, engine::Vec3 position, float pitch = 0.0f, float fieldOfView = 60.0f);

/// Canvas units per world unit under topDownCamera(…, halfHeight).
float canvasPerUnit(float halfHeight);
/// A world point's place on the screen canvas under topDownCamera(…, halfHeight), in
/// canvas units from the canvas centre.
engine::Vec2 topDownCanvasPoint(engine::Vec3 world, float halfHeight);

/// A directional light `name` turned by (pitch, yaw) degrees.
engine::Light& sun(engine::Runtime& rt, const std::string& name, engine::Vec2 pitchYaw, engine::Vec3 colour,
                   float intensity);

}  // namespace content::kit
