/*
 * Creates the root objects that UI elements hang under, either a canvas over the window or one
 * standing in the world with its own size and scale.
 */
#include "content/kit/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content::kit {

engine::SceneObject& screenCanvas(engine::Runtime& rt, const std::string& name, int sortOrder) {
  auto& o = rt.createObject(name);
  o.add<engine::ui::Canvas>().sortOrder = sortOrder;
  return o;
}

engine::SceneObject& worldCanvas(engine::Runtime& rt, engine::SceneObject* parent, const std::string& name,
                                 engine::Vec2 size, float unitsPerCanvasUnit) {
  auto& o = rt.createObject(name, parent);
  // This scale is local, so a scaled parent changes the final size too. z stays 1 because the
  // canvas is flat.
  o.transform().setLocalScale(engine::Vec3(unitsPerCanvasUnit, unitsPerCanvasUnit, 1.0f));
  auto& r = o.add<engine::ui::RectTransform>();
  r.sizeDelta = size;
  o.add<engine::ui::Canvas>().renderMode = engine::ui::RenderMode::WorldSpace;
  return o;
}

}  // namespace content::kit
