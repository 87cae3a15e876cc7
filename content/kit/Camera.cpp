/*
 * Creates a scene's camera and sun, and converts world lengths and points to canvas units for the
 * top-down view. The conversions do not look at the camera, so they need the same halfHeight that
 * topDownCamera was given.
 */
#include "content/kit/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace content::kit {

namespace {

engine::SceneObject& mainCamera(engine::Runtime& rt) {
  auto& cam = rt.createObject("Main Camera");
  cam.setTag("MainCamera");
  return cam;
}

}  // namespace

engine::Camera& topDownCamera(engine::Runtime& rt, float height, float halfHeight) {
  auto& cam = mainCamera(rt);
  cam.transform().setPosition({0, height, 0});
  // Pitching by 90 degrees turns the view from +z to straight down and leaves world z pointing up
  // on the screen.
  cam.transform().setEulerAngles({90, 0, 0});
  auto& c = cam.add<engine::Camera>();
  c.orthographic = true;
  c.orthographicSize = halfHeight;
  return c;
}

engine::Camera& sideCamera(engine::Runtime& rt, engine::Vec3 position, float pitch, float fieldOfView) {
  auto& cam = mainCamera(rt);
  cam.transform().setPosition(position);
  if (pitch != 0.0f) cam.transform().setEulerAngles({pitch, 0, 0});
  auto& c = cam.add<engine::Camera>();
  c.fieldOfView = fieldOfView;
  return c;
}

// Half the canvas height covers halfHeight world units: 540 / 10 gives 54 canvas units per world
// unit. halfHeight must not be zero.
float canvasPerUnit(float halfHeight) { return engine::ui::kReferenceResolution.y / 2.0f / halfHeight; }

engine::Vec2 topDownCanvasPoint(engine::Vec3 world, float halfHeight) {
  // World y drops out, because height does not shift a point in an orthographic view from straight
  // above.
  return engine::Vec2(world.x, world.z) * canvasPerUnit(halfHeight);
}

engine::Light& sun(engine::Runtime& rt, const std::string& name, engine::Vec2 pitchYaw, engine::Vec3 colour,
                   float intensity) {
  auto& o = rt.createObject(name);
  o.transform().setEulerAngles({pitchYaw.x, pitchYaw.y, 0});
  return o.add<engine::Light>(engine::Light::Type::Directional, colour, intensity);
}

}  // namespace content::kit
