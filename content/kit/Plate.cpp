/*
 * Creates colour-filled elements: plate makes the placed child, then addPlate gives it an Image
 * and, for rounded corners, a sprite chosen by size.
 */
#include "content/kit/Plate.h"

#include "content/look/Sprites.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace content::kit {

engine::ui::Image& addPlate(engine::SceneObject& obj, engine::Vec2 size, engine::Vec4 colour, Corners corners) {
  auto& image = obj.add<engine::ui::Image>();
  image.color = colour;
  if (corners == Corners::Rounded) image.sprite = look::roundedPlateSprite(size);
  return image;
}

engine::SceneObject& plate(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           const Place& place, engine::Vec4 colour, Corners corners) {
  auto& o = element(rt, parent, name, place);
  // fill() leaves `size` at its default of 100 by 100, which says nothing about the stretched
  // rectangle.
  addPlate(o, place.size, colour, place.stretch ? Corners::Square : corners);
  return o;
}

}  // namespace content::kit
