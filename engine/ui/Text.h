#pragma once
// A line or block of text in the element's rectangle.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Where the text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  std::string text;  ///< UTF-8; '\n' breaks lines
  /// Glyph height in canvas units.
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  /// A dark rim around every glyph (readable on busy backgrounds).
  bool outline = false;
  Vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  /// Font family; empty: the system font.
  std::string font;
};

}  // namespace engine::ui
