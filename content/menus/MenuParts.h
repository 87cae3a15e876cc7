#pragma once
// What the menu scenes share, built from the scene kit: the scene's base (sound board,
// the kept assignment canvas, menu input, backdrop), the darkening mask with its
// "ClearMask" / "SetMask" graph, buttons labelled for both long sides, the pictures menu
// buttons switch between (drawn from plates and texts), and text blocks for pages.

#include <string>
#include <vector>

#include "content/kit/Place.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Runtime;
}
namespace engine::ui {
class Button;
class Image;
class MenuInput;
}  // namespace engine::ui

namespace game::menus {
class ComputerSeatTag;
class PlayerAssignment;
}  // namespace game::menus

namespace content::menus {

/// One language of a page: a title, lines, and a hint at the bottom.
struct PageText {
  std::string title;
  std::vector<std::string> lines;
  std::string hint;
};

inline constexpr engine::Vec4 kButtonColour{0.22f, 0.3f, 0.6f, 1.0f};
inline constexpr engine::Vec4 kOkColour{0.2f, 0.62f, 0.3f, 1.0f};
inline constexpr engine::Vec4 kBackColour{0.55f, 0.2f, 0.24f, 1.0f};
inline constexpr engine::Vec4 kOffColour{0.3f, 0.3f, 0.34f, 1.0f};

/// The sound board, the kept assignment canvas, "EventSystem" for the menu controller and
/// a camera over a dark sky: what every menu scene starts with. Returns the menu input.
engine::ui::MenuInput& menuBase(engine::Runtime& rt);
/// A root screen canvas "Canvas" for the menu.
engine::SceneObject& menuCanvas(engine::Runtime& rt);

/// The darkening mask "Mask" over all of `parent`: covered, faded out in 0.5 s by
/// "ClearMask", covered again by "SetMask". `cleared`: it starts uncovered.
engine::ui::Image& menuMask(engine::Runtime& rt, engine::SceneObject& parent, bool cleared = false);

/// A button labelled for everyone (kit::ButtonStyle::forEveryone): "Text" upright in its
/// lower half, "Text2" turned half a turn in its upper half, a copy of "Text" (so code
/// writes only "Text").
engine::ui::Button& menuButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                               const kit::Place& place, const std::string& label, engine::Vec4 colour);
/// A button for one seat, turned with its place, labelled once.
engine::ui::Button& seatButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                               const kit::Place& place, engine::Vec4 colour);

/// The "CPU" tab of seat `seat` on `owner` (a seat button or marker of size `size`): on
/// its far edge at the right end, in its own frame, so it faces the seat like its label
/// and keeps clear of it; shown while the computer would play the seat (the assignment
/// `assignment` is making, when given). The tag's component goes on `owner`.
game::menus::ComputerSeatTag& computerTag(engine::Runtime& rt, engine::SceneObject& owner, int seat,
                                          game::menus::PlayerAssignment* assignment = nullptr);

/// A picture for a menu button: a child `name` of `button`, built inactive, filling it
/// with a plate of `colour` and `label` (for everyone, or once when `oneSide`).
engine::SceneObject& picture(engine::Runtime& rt, engine::SceneObject& button, const std::string& name,
                             engine::Vec4 colour, const std::string& label, engine::Vec2 size, bool oneSide);

/// `text` filling `side` (of `size`): the title at the top, the lines below it, the hint
/// along the bottom, in the side's own frame (a turned side reads the same way round).
void textBlock(engine::Runtime& rt, engine::SceneObject& side, const PageText& text, engine::Vec2 size);

}  // namespace content::menus
