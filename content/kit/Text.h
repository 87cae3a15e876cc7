#pragma once
// Texts: an element with a Text in one call.
//
//   kit::text(rt, canvas, "RoundsText", "1/20", {.size = 64}, kit::centred({0, -232}, {320, 76}));
//   kit::text(rt, panel, "Line1", line, {.size = 44, .bold = false}, place);
//
// The default style is the game's label: white, bold, outlined, centred in its
// rectangle. `size` is the glyph height in canvas units.

#include <string>

#include "content/kit/Place.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace content::kit {

struct TextStyle {
  int size = 40;                      ///< glyph height, canvas units
  engine::Vec4 colour{1.0f};          ///< linear RGBA
  bool bold = true;
  bool outline = true;                ///< a dark rim, readable on any background
  engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter;
};

/// Puts a Text in `style` on `obj` (which has, or gets, its RectTransform elsewhere).
engine::ui::Text& addText(engine::SceneObject& obj, const std::string& text, const TextStyle& style);
/// A new element `name` under `parent` showing `text`.
engine::ui::Text& text(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                       const std::string& text, const TextStyle& style, const Place& place);

}  // namespace content::kit
