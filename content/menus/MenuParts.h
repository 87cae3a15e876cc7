#pragma once
// What the menu scenes share: the backdrop, the darkening mask, information panels and
// labels readable from both long sides of the display, buttons, and the pictures that
// menu buttons switch between (drawn from plates and texts).
//
// Canvas units over the 1920 × 1080 reference, positions from the parent's centre. A
// "two-sided" text block is written twice: upright in the lower half of its area (for the
// seats along the bottom edge) and turned by 180 degrees in the upper half (for the top edge).

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Runtime;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace content::menus {

/// One language of a panel or page: a title, lines, and a hint at the bottom.
struct PanelText {
  std::string title;
  std::vector<std::string> lines;
  std::string hint;
};

inline constexpr engine::Vec4 kPanelColour{0.07f, 0.06f, 0.14f, 0.96f};
inline constexpr engine::Vec4 kButtonColour{0.22f, 0.3f, 0.6f, 1.0f};
inline constexpr engine::Vec4 kOkColour{0.2f, 0.62f, 0.3f, 1.0f};
inline constexpr engine::Vec4 kBackColour{0.55f, 0.2f, 0.24f, 1.0f};
inline constexpr engine::Vec4 kOffColour{0.3f, 0.3f, 0.34f, 1.0f};

/// The menu's sound board, the kept assignment canvas, the menu input on "EventSystem"
/// and a camera over a dark sky: what every menu scene starts with.
void addMenuBase(engine::Runtime& rt);

/// The darkening mask "Mask" over `parent`: covered, faded out in 0.5 s by "ClearMask",
/// covered again by "SetMask". `cleared`: it starts uncovered.
engine::ui::Image& addMask(engine::Runtime& rt, engine::SceneObject& parent, bool cleared = false);

/// `text` filling `side` (of `size`): the title at the top, the lines below it, the hint
/// along the bottom, in the side's own frame (a turned side reads the same way round).
void addTextBlock(engine::Runtime& rt, engine::SceneObject& side, const PanelText& text, engine::Vec2 size);

/// `text` two-sided in an area of `size` at `position` below `parent`.
void addTwoSided(engine::Runtime& rt, engine::SceneObject& parent, const PanelText& text, engine::Vec2 position,
                 engine::Vec2 size);

/// An information panel (built inactive): a plate with `text` two-sided.
engine::SceneObject& addInfoPanel(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                                  const PanelText& text, engine::Vec2 size = {1500, 940});

/// A plate button with `label` once upright (lower half) and once turned (upper half);
/// a single line when `oneSide` (for a button meant for one seat, turned with it).
engine::ui::Button& addMenuButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                                  const std::string& label, engine::Vec2 at, engine::Vec2 size, engine::Vec4 colour,
                                  float rotation = 0.0f, bool oneSide = false);

/// A picture for a menu button: a child `name` of `button`, built inactive, filling it
/// with a plate of `colour` and `label` (two-sided unless `oneSide`).
engine::SceneObject& addPicture(engine::Runtime& rt, engine::SceneObject& button, const std::string& name,
                                engine::Vec4 colour, const std::string& label, engine::Vec2 size, bool oneSide);

}  // namespace content::menus
