#include "content/menus/MenuParts.h"

#include <memory>

#include "content/look/Sounds.h"
#include "content/menus/CanvasSceneless.h"
#include "content/scenes/ScoreLayout.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::menus {

namespace {

using engine::Vec2;
using engine::Vec4;
using engine::anim::AnimationClip;
using engine::anim::AnimationGraph;
using namespace content::build::layout;

constexpr float kMaskAlpha = 0.8f;

std::shared_ptr<const AnimationGraph> maskGraph(bool cleared) {
  auto g = std::make_shared<AnimationGraph>();
  g->trigger("ClearMask").trigger("SetMask");
  auto covered = std::make_shared<AnimationClip>("MenuMaskCovered", 0.0f);
  covered->alpha("", {{0.0f, kMaskAlpha}});
  auto clearing = std::make_shared<AnimationClip>("MenuMaskClearing", 0.5f);
  clearing->alpha("", {{0.0f, kMaskAlpha}, {0.5f, 0.0f}});
  auto gone = std::make_shared<AnimationClip>("MenuMaskCleared", 0.0f);
  gone->alpha("", {{0.0f, 0.0f}});
  // The first state added is the entry state.
  const int e = cleared ? g->addState("Cleared", gone) : g->addState("Covered", covered);
  const int c = cleared ? g->addState("Covered", covered) : g->addState("Cleared", gone);
  const int covering = cleared ? c : e;
  const int uncovered = cleared ? e : c;
  const int fading = g->addState("Clearing", clearing);
  g->addTransition(covering, fading).when("ClearMask");
  g->addTransition(fading, uncovered).atExitTime(1.0f);
  g->addTransition(uncovered, covering).when("SetMask");
  g->addTransition(fading, covering).when("SetMask");
  return g;
}

}  // namespace

void addTextBlock(engine::Runtime& rt, engine::SceneObject& side, const PanelText& text, Vec2 size) {
  float y = size.y / 2.0f - 40.0f;
  addText(rt, side, "Title", text.title, 56, {0, y}, {size.x, 68}, kGold);
  y -= 66.0f;
  for (size_t i = 0; i < text.lines.size(); ++i) {
    addText(rt, side, "Line" + std::to_string(i + 1), text.lines[i], 36, {0, y}, {size.x, 46});
    y -= 46.0f;
  }
  if (!text.hint.empty()) addText(rt, side, "Hint", text.hint, 38, {0, -size.y / 2.0f + 28.0f}, {size.x, 50}, kGold);
}

void addMenuBase(engine::Runtime& rt) {
  look::buildAudioManager(rt);
  buildCanvasSceneless(rt);
  addEventSystem(rt);
  auto& cam = rt.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
  auto& c = cam.add<engine::Camera>();
  c.clear = engine::Camera::Clear::Sky;
  c.skyTop = {0.10f, 0.08f, 0.22f};
  c.skyHorizon = {0.03f, 0.04f, 0.09f};
}

engine::ui::Image& addMask(engine::Runtime& rt, engine::SceneObject& parent, bool cleared) {
  auto& o = rt.createObject("Mask", &parent);
  o.add<engine::ui::RectTransform>().stretch();
  auto& image = o.add<engine::ui::Image>();
  image.color = {0.01f, 0.01f, 0.04f, cleared ? 0.0f : kMaskAlpha};
  o.add<engine::anim::AnimationController>(maskGraph(cleared));
  return image;
}

void addTwoSided(engine::Runtime& rt, engine::SceneObject& parent, const PanelText& text, Vec2 position, Vec2 size) {
  const Vec2 half{size.x, size.y / 2.0f};
  auto& lower = addElement(rt, parent, "LowerSide", position + Vec2(0, -half.y / 2.0f), half);
  addTextBlock(rt, lower, text, half);
  auto& upper = addElement(rt, parent, "UpperSide", position + Vec2(0, half.y / 2.0f), half, 180.0f);
  addTextBlock(rt, upper, text, half);
}

engine::SceneObject& addInfoPanel(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                                  const PanelText& text, Vec2 size) {
  auto& panel = addPlate(rt, parent, name, {0, 0}, size, kPanelColour);
  addTwoSided(rt, panel, text, {0, 0}, size - Vec2(60, 40));
  panel.setActive(false);
  return panel;
}

engine::ui::Button& addMenuButton(engine::Runtime& rt, engine::SceneObject& parent, const std::string& name,
                                  const std::string& label, Vec2 at, Vec2 size, Vec4 colour, float rotation, bool oneSide) {
  auto& o = addPlate(rt, parent, name, at, size, colour);
  if (rotation != 0.0f) o.get<engine::ui::RectTransform>()->setRotation(rotation);
  if (oneSide) {
    addText(rt, o, "Text", label, 44, {0, 0}, size - Vec2(16, 8));
  } else {
    const int font = size.y >= 150 ? 44 : 36;
    addText(rt, o, "Text", label, font, {0, -size.y / 4.0f}, {size.x - 16, size.y / 2.0f});
    addText(rt, o, "TextTurned", label, font, {0, size.y / 4.0f}, {size.x - 16, size.y / 2.0f}, Vec4(1.0f), 180.0f);
  }
  auto& b = o.add<engine::ui::Button>();
  b.normalColor = {0.85f, 0.85f, 0.85f, 1};
  b.highlightedColor = {1.3f, 1.3f, 1.3f, 1};
  return b;
}

engine::SceneObject& addPicture(engine::Runtime& rt, engine::SceneObject& button, const std::string& name, Vec4 colour,
                                const std::string& label, Vec2 size, bool oneSide) {
  auto& p = addPlate(rt, button, name, {0, 0}, size, colour);
  if (oneSide) {
    addText(rt, p, "Text", label, 40, {0, 0}, size - Vec2(16, 8));
  } else {
    addText(rt, p, "Text", label, 36, {0, -size.y / 4.0f}, {size.x - 16, size.y / 2.0f});
    addText(rt, p, "TextTurned", label, 36, {0, size.y / 4.0f}, {size.x - 16, size.y / 2.0f}, Vec4(1.0f), 180.0f);
  }
  p.setActive(false);
  return p;
}

}  // namespace content::menus
