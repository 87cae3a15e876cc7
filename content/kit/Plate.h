#pragma once
// Plates: an element filled with a colour, square or with the rounded plate sprite.
//
//   kit::plate(rt, canvas, "Plate", kit::centred({0, 0}, {1100, 420}), {0.1f, 0.08f, 0.18f, 1});
//   kit::plate(rt, panel, "Back", kit::fill(), kBlack, kit::Corners::Square);
//
// A rounded plate needs a real size: a stretched one takes the square corners.

#include <string>

#include "content/kit/Place.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Image;
}

namespace content::kit {

enum class Corners { Rounded, Square };

/// Puts an Image in `colour` on `obj`, sized `size` for the rounded sprite.
engine::ui::Image& addPlate(engine::SceneObject& obj, engine::Vec2 size, engine::Vec4 colour,
                            Corners corners = Corners::Rounded);
/// A new element `name` under `parent` filled with `colour`.
engine::SceneObject& plate(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                           const Place& place, engine::Vec4 colour, Corners corners = Corners::Rounded);

}  // namespace content::kit
