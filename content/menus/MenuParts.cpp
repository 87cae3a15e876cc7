/*
 * Builds the pieces menu scenes are put together from, as objects under a canvas or parent that
 * the caller hands in. A scene gets its base and root canvas first, then hangs masks, buttons,
 * pictures and text blocks below them. One shared style gives both kinds of button their tints,
 * and one alpha constant ties the mask's image to its animation. Builders return references into
 * the scene, so callers can bind clicks or add children afterwards.
 */
#include "content/look/Palette.h"
#include "content/menus/MenuParts.h"

#include <memory>

#include "content/kit/Button.h"
#include "content/kit/Camera.h"
#include "content/kit/Canvas.h"
#include "content/kit/Menu.h"
#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/Sounds.h"
#include "content/menus/CanvasSceneless.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ComputerSeatTag.h"
#include "game/menus/PlayerAssignment.h"

namespace content::menus {

namespace {

using engine::Vec2;
using engine::Vec4;
using engine::anim::AnimationClip;
using engine::anim::AnimationGraph;

// Used by the mask's image and by its clips, so the image is built with the same alpha that its
// entry state holds.
constexpr float kMaskAlpha = 0.8f;

// The two resting states are clips of zero length that hold one alpha; only the clearing clip runs
// over time, from 0.8 to 0 in 0.5 s.
std::shared_ptr<const AnimationGraph> maskGraph(bool cleared) {
  auto g = std::make_shared<AnimationGraph>();
  g->trigger("ClearMask").trigger("SetMask");
  auto coveredClip = std::make_shared<AnimationClip>("MenuMaskCovered", 0.0f);
  coveredClip->alpha("", {{0.0f, kMaskAlpha}});
  auto clearingClip = std::make_shared<AnimationClip>("MenuMaskClearing", 0.5f);
  clearingClip->alpha("", {{0.0f, kMaskAlpha}, {0.5f, 0.0f}});
  auto clearedClip = std::make_shared<AnimationClip>("MenuMaskCleared", 0.0f);
  clearedClip->alpha("", {{0.0f, 0.0f}});
  // The first state added is the entry state.
  int covered, uncovered;
  // The order of these calls picks the starting state, so they can't be merged into one sequence;
  // the transitions below use the returned indices and work either way.
  if (cleared) {
    uncovered = g->addState("Cleared", clearedClip);
    covered = g->addState("Covered", coveredClip);
  } else {
    covered = g->addState("Covered", coveredClip);
    uncovered = g->addState("Cleared", clearedClip);
  }
  const int clearing = g->addState("Clearing", clearingClip);
  g->addTransition(covered, clearing).when("ClearMask");
  g->addTransition(clearing, uncovered).atExitTime(1.0f);
  g->addTransition(uncovered, covered).when("SetMask");
  // Lets the mask be set again during the fade, without waiting for it to end.
  g->addTransition(clearing, covered).when("SetMask");
  return g;
}

kit::ButtonStyle style(Vec4 colour) {
  kit::ButtonStyle s;
  s.colour = colour;
  s.normalTint = {0.85f, 0.85f, 0.85f, 1};
  s.highlightedTint = {1.3f, 1.3f, 1.3f, 1};
  return s;
}

// The label's two halves of a button or picture of `size`.
void labelBothSides(engine::Runtime& rt, engine::SceneObject& o, const std::string& label, Vec2 size, int fontSize) {
  // For a size of 400 by 160 each half is 384 by 80, centred 40 below and 40 above the middle,
  // with the upper one turned by 180 degrees.
  const Vec2 half{size.x - 16.0f, size.y / 2.0f};
  kit::text(rt, o, "Text", label, {.size = fontSize}, kit::centred({0, -size.y / 4.0f}, half));
  kit::text(rt, o, "TextTurned", label, {.size = fontSize}, kit::centred({0, size.y / 4.0f}, half, 180.0f));
}

int fontFor(Vec2 size) { return size.y >= 150.0f ? 44 : 36; }

}  // namespace

engine::ui::MenuInput& menuBase(engine::Runtime& rt) {
  look::buildAudioManager(rt);
  buildCanvasSceneless(rt);
  auto& events = kit::eventSystem(rt);
  auto& c = kit::sideCamera(rt, {0, 0, -10});
  c.clear = engine::Camera::Clear::Sky;
  c.skyTop = {0.10f, 0.08f, 0.22f};
  c.skyHorizon = {0.03f, 0.04f, 0.09f};
  return events;
}

engine::SceneObject& menuCanvas(engine::Runtime& rt) {
  auto& canvas = kit::screenCanvas(rt, "Canvas");
  kit::place(canvas, kit::fill());
  return canvas;
}

// The graph and the image's starting alpha both follow the same flag and must agree.
engine::ui::Image& menuMask(engine::Runtime& rt, engine::SceneObject& parent, bool cleared) {
  auto& image = kit::mask(rt, parent, "Mask", {0.01f, 0.01f, 0.04f, cleared ? 0.0f : kMaskAlpha});
  image.object().add<engine::anim::AnimationController>(maskGraph(cleared));
  return image;
}

engine::ui::Button& menuButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                               const kit::Place& place, const std::string& label, Vec4 colour) {
  kit::ButtonStyle s = style(colour);
  // The place's height picks the font: 44 from 150 units up, otherwise 36.
  s.label.size = fontFor(place.size);
  s.forEveryone = true;
  return kit::button(rt, parent, name, place, label, s);
}

engine::ui::Button& seatButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                               const kit::Place& place, Vec4 colour) {
  // The label is left empty, so the caller adds its own texts to the button's object.
  return kit::button(rt, parent, name, place, "", style(colour));
}

game::menus::ComputerSeatTag& computerTag(engine::Runtime& rt, engine::SceneObject& owner, int seat,
                                          game::menus::PlayerAssignment* assignment) {
  constexpr Vec2 size{84, 34};
  // The offset from the top right corner comes to -48 and 19: half the tag's size plus gaps of 6
  // and 2 units.
  auto& tag = kit::plate(rt, owner, "CpuTag", kit::at({1.0f, 1.0f}, {-size.x / 2 - 6, size.y / 2 + 2}, size), look::kGold);
  kit::text(rt, tag, "Text", "CPU", {.size = 24, .colour = look::kPanel, .outline = false}, kit::fill());
  auto& cpu = owner.add<game::menus::ComputerSeatTag>();
  cpu.iSeat = seat;
  cpu.oTag = engine::Ref<engine::SceneObject>(&tag);
  if (assignment) cpu.oAssignment = engine::Ref<game::menus::PlayerAssignment>(assignment);
  return cpu;
}

engine::SceneObject& picture(engine::Runtime& rt, engine::SceneObject& button, const std::string& name, Vec4 colour,
                             const std::string& label, Vec2 size, bool oneSide) {
  auto& p = kit::plate(rt, button, name, kit::centred({0, 0}, size), colour);
  if (oneSide)
    kit::text(rt, p, "Text", label, {.size = 38}, kit::centred({0, 0}, size - Vec2(16, 8)));
  else
    labelBothSides(rt, p, label, size, 36);
  // Starts hidden, so whoever switches the button's pictures has to activate one.
  p.setActive(false);
  return p;
}

// Works down from the top edge with a running y. At a height of 600 the title is centred at 260,
// the lines at 194, 148 and so on, and the hint at -272. The line count isn't checked against the
// height; ten lines fit above the hint here.
void textBlock(engine::Runtime& rt, engine::SceneObject& side, const PageText& text, Vec2 size) {
  float y = size.y / 2.0f - 40.0f;
  kit::text(rt, side, "Title", text.title, {.size = 56, .colour = look::kGold}, kit::centred({0, y}, {size.x, 68}));
  y -= 66.0f;
  for (size_t i = 0; i < text.lines.size(); ++i) {
    kit::text(rt, side, "Line" + std::to_string(i + 1), text.lines[i], {.size = 36}, kit::centred({0, y}, {size.x, 46}));
    y -= 46.0f;
  }
  if (!text.hint.empty())
    kit::text(rt, side, "Hint", text.hint, {.size = 38, .colour = look::kGold},
              kit::centred({0, -size.y / 2.0f + 28.0f}, {size.x, 50}));
}

}  // namespace content::menus
