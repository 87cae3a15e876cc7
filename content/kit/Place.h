#pragma once
// Where a user-interface element sits in its parent: the one placement type every kit
// builder takes.
//
//   kit::element(rt, canvas, "Score", kit::centred({0, -232}, {320, 76}));
//   kit::element(rt, panel, "Title", kit::at({0.5f, 1.0f}, {0, -80}, {1120, 110}));
//   kit::element(rt, canvas, "Mask", kit::fill());
//
// Units are canvas units (1080 over the window's height; see engine/ui/Canvas.h). A
// placement pins the element's centre to a point of its parent given in fractions
// (`anchor`, 0 … 1, (0, 0) the bottom left), moved by `offset`; so a placement near an
// edge or corner stays there whatever the window's shape. `rotation` turns the element
// about its centre (degrees, counter-clockwise on screen).

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace content::kit {

struct Place {
  engine::Vec2 anchor{0.5f};         ///< 0 … 1 of the parent's rectangle
  engine::Vec2 offset{0.0f};         ///< canvas units from the anchor to the centre
  engine::Vec2 size{100.0f, 100.0f}; ///< canvas units
  float rotation = 0.0f;             ///< degrees counter-clockwise on screen
  bool stretch = false;              ///< fill the parent (anchor, offset and size unused)

  /// The same place turned by `degrees` more.
  Place turned(float degrees) const;
  /// Point-mirrored through the parent's centre and turned half a turn: the copy of an
  /// element for the opposite side of the display.
  Place opposite() const;
};

/// `size` centred at `offset` from the parent's centre.
Place centred(engine::Vec2 offset, engine::Vec2 size, float rotation = 0.0f);
/// `size` centred at `offset` from the parent's point `anchor`.
Place at(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size, float rotation = 0.0f);
/// The parent's whole rectangle.
Place fill();

/// Puts a RectTransform for `place` on `obj` (an object built without one).
engine::ui::RectTransform& place(engine::SceneObject& obj, const Place& place);
/// Moves an element to `place`, grown by `scale` about its centre (layouts that change
/// with the window's shape).
void setPlace(engine::ui::RectTransform& rect, const Place& place, float scale = 1.0f);
/// A new child `name` of `parent`, placed.
engine::SceneObject& element(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                             const Place& place);

}  // namespace content::kit
