#pragma once
// Canvases: the roots every element hangs under.
//
//   auto& canvas = kit::screenCanvas(rt, "CanvasGame", 10);   // over the whole window
//   auto& board = kit::worldCanvas(rt, sign, "Board", {400, 200}, 0.01f);  // 4 × 2 units on `sign`
//
// A screen canvas is 1080 canvas units high and as wide as the window's shape makes it
// (1920 at 16:9, 1728 at 16:10, 1440 at 4:3): place things with anchors (Place.h), not
// with offsets from the centre measured on 16:9. Higher sort orders draw on top.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace content::kit {

/// A new root screen canvas `name`.
engine::SceneObject& screenCanvas(engine::Runtime& rt, const std::string& name, int sortOrder = 0);
/// A new world-space canvas `name` under `parent` (null: at the scene root): `size` canvas
/// units, `unitsPerCanvasUnit` world units each, centred on its object.
engine::SceneObject& worldCanvas(engine::Runtime& rt, engine::SceneObject* parent, const std::string& name,
                                 engine::Vec2 size, float unitsPerCanvasUnit);

}  // namespace content::kit
