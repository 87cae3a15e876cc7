// The shared minigame canvas, laid out on the 1920 × 1080 reference. The display lies
// flat between the seats, so the two time texts sit at the two long sides, each turned
// to face its side; the panel and the countdown face the first seat.

#include <memory>
#include <string>

#include "content/minigame/MinigameFrame.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/CanvasGameController.h"
#include "game/frame/CountdownController.h"

namespace content::minigame {

namespace {

using engine::Vec2;
using engine::Vec4;
using engine::anim::AnimationClip;
using engine::anim::AnimationGraph;
namespace ui = engine::ui;

constexpr Vec4 kMaskColour{0.02f, 0.03f, 0.08f, 0.78f};
constexpr Vec4 kPanelColour{0.08f, 0.10f, 0.22f, 0.94f};
constexpr Vec4 kPanelTitleColour{1.0f, 0.84f, 0.25f, 1.0f};
constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vec4 kExitBarColour{0.95f, 0.30f, 0.22f, 1.0f};
constexpr Vec4 kExitBarBackColour{0.0f, 0.0f, 0.0f, 0.45f};

ui::RectTransform& place(engine::SceneObject& obj, Vec2 anchor, Vec2 size, Vec2 offset = {0, 0}) {
  auto& r = obj.add<ui::RectTransform>();
  r.setPointAnchor(anchor, size);
  r.anchoredPosition = offset;
  return r;
}

ui::Text& addText(engine::SceneObject& obj, std::string text, int size, Vec4 colour,
                  ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  auto& t = obj.add<ui::Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.color = colour;
  t.alignment = align;
  t.outline = true;
  return t;
}

// Mask: "Covered" until "ClearMask", then fades out in 0.6 s and switches itself off.
std::shared_ptr<const AnimationGraph> maskGraph() {
  static const auto graph = [] {
    auto g = std::make_shared<AnimationGraph>();
    g->trigger("ClearMask");
    auto covered = std::make_shared<AnimationClip>("MaskCovered", 0.0f);
    covered->alpha("", {{0.0f, kMaskColour.w}});
    auto clearing = std::make_shared<AnimationClip>("MaskClearing", 0.6f);
    clearing->alpha("", {{0.0f, kMaskColour.w}, {0.6f, 0.0f}});
    const int c = g->addState("Covered", covered);
    const int d = g->addState("Clearing", clearing);
    const int e = g->addState("Cleared");
    g->addTransition(c, d).when("ClearMask");
    g->addTransition(d, e).atExitTime(1.0f);
    return std::shared_ptr<const AnimationGraph>(g);
  }();
  return graph;
}

// Countdown: shows its texts until "ClearCountdown", then grows and fades in 0.8 s.
std::shared_ptr<const AnimationGraph> countdownGraph() {
  static const auto graph = [] {
    auto g = std::make_shared<AnimationGraph>();
    g->trigger("ClearCountdown");
    auto shown = std::make_shared<AnimationClip>("CountdownShown", 0.0f);
    shown->alpha("", {{0.0f, 1.0f}}).scale("", {{0.0f, {1, 1, 1}}});
    auto clearing = std::make_shared<AnimationClip>("CountdownClearing", 0.8f);
    clearing->alpha("", {{0.0f, 1.0f}, {0.8f, 0.0f}}).scale("", {{0.0f, {1, 1, 1}}, {0.8f, {1.6f, 1.6f, 1}}});
    const int s = g->addState("Shown", shown);
    const int c = g->addState("Clearing", clearing);
    const int e = g->addState("Cleared");
    g->addTransition(s, c).when("ClearCountdown");
    g->addTransition(c, e).atExitTime(1.0f);
    return std::shared_ptr<const AnimationGraph>(g);
  }();
  return graph;
}

// One language of the information panel, built inactive (the canvas shows one).
engine::SceneObject& buildPanel(engine::Runtime& rt, engine::SceneObject& canvas, const std::string& name,
                                const PanelText& text, const char* pressHint) {
  auto& panel = rt.createObject(name, &canvas);
  place(panel, {0.5f, 0.5f}, {1200, 680});
  panel.add<ui::Image>().color = kPanelColour;
  // Title across the top.
  {
    auto& title = rt.createObject("Title", &panel);
    place(title, {0.5f, 1.0f}, {1120, 110}, {0, -80});
    addText(title, text.title, 84, kPanelTitleColour).bold = true;
  }
  // The rules, one line each, below the title.
  for (size_t i = 0; i < text.lines.size(); ++i) {
    auto& line = rt.createObject("Line" + std::to_string(i + 1), &panel);
    place(line, {0.5f, 1.0f}, {1120, 60}, {0, -190.0f - 64.0f * static_cast<float>(i)});
    addText(line, text.lines[i], 44, kWhite);
  }
  // How to go on, along the bottom.
  {
    auto& hint = rt.createObject("PressHint", &panel);
    place(hint, {0.5f, 0.0f}, {1120, 70}, {0, 60});
    addText(hint, pressHint, 40, kPanelTitleColour);
  }
  panel.setActive(false);
  return panel;
}

game::frame::CanvasGameController& addCanvasController(engine::SceneObject& obj, int minigame) {
  switch (minigame) {
    case 1: return obj.add<game::frame::CanvasGameController1>();
    case 2: return obj.add<game::frame::CanvasGameController2>();
    case 3: return obj.add<game::frame::CanvasGameController3>();
    default: return obj.add<game::frame::CanvasGameController4>();
  }
}

void addCountdownController(engine::SceneObject& obj, int minigame) {
  switch (minigame) {
    case 1: obj.add<game::frame::CountdownController1>(); break;
    case 2: obj.add<game::frame::CountdownController2>(); break;
    case 3: obj.add<game::frame::CountdownController3>(); break;
    default: obj.add<game::frame::CountdownController4>(); break;
  }
}

}  // namespace

engine::SceneObject& buildMinigameCanvas(engine::Runtime& rt, int minigame, const MinigamePanel& panel) {
  if (minigame < 1 || minigame > 4) {
    engine::log::warnOnce("MinigameCanvas." + std::to_string(minigame),
                          "minigame canvas: no minigame " + std::to_string(minigame) + " (1 to 4); building minigame 1's");
    minigame = 1;
  }
  // The canvas, over the whole display, drawn above the arena.
  auto& canvas = rt.createObject("CanvasGame");
  canvas.add<ui::Canvas>().sortOrder = 10;

  // Mask over the arena; uncovered by "ClearMask".
  auto& maskObj = rt.createObject("Mask", &canvas);
  maskObj.add<ui::RectTransform>().stretch();
  auto& mask = maskObj.add<ui::Image>();
  mask.color = kMaskColour;
  maskObj.add<engine::anim::AnimationController>(maskGraph());

  // Remaining time at both long sides, each facing its side (seconds, whole numbers).
  auto& time1 = rt.createObject("TimeText", &canvas);
  place(time1, {0.5f, 0.0f}, {300, 110}, {0, 60});
  auto& timeText = addText(time1, "200", 90, kWhite);
  timeText.bold = true;
  auto& time2 = rt.createObject("TimeText2", &canvas);
  place(time2, {0.5f, 1.0f}, {300, 110}, {0, -60}).setRotation(180.0f);
  auto& time2Text = addText(time2, "200", 90, kWhite);
  time2Text.bold = true;

  // Countdown in the middle: its first text is set on creation.
  auto& countdown = rt.createObject("Countdown", &canvas);
  place(countdown, {0.5f, 0.5f}, {1600, 260});
  addText(countdown, "", 200, kPanelTitleColour).bold = true;
  countdown.add<engine::anim::AnimationController>(countdownGraph());
  addCountdownController(countdown, minigame);

  // Information panel, item 0 English, item 1 German.
  auto& english = buildPanel(rt, canvas, "InfoPanelEnglish", panel.english, "PRESS YOUR BUTTON TO START");
  auto& german = buildPanel(rt, canvas, "InfoPanelGerman", panel.german, "DRÜCKE DEINEN KNOPF ZUM STARTEN");

  // Exit bar: fills while the menu controller's two buttons are held (3 s).
  auto& barBack = rt.createObject("MainMenuBarBack", &canvas);
  place(barBack, {0.0f, 0.0f}, {420, 26}, {230, 30});
  barBack.add<ui::Image>().color = kExitBarBackColour;
  auto& barObj = rt.createObject("MainMenuBar", &barBack);
  barObj.add<ui::RectTransform>().stretch();
  auto& bar = barObj.add<ui::Image>();
  bar.color = kExitBarColour;
  bar.type = ui::ImageType::Filled;
  bar.fillMethod = ui::FillMethod::Horizontal;
  bar.setFillAmount(0.0f);

  auto& controller = addCanvasController(canvas, minigame);
  controller.canvasObjectArray = {engine::Ref<engine::SceneObject>(english), engine::Ref<engine::SceneObject>(german)};
  controller.mask = engine::Ref<ui::Image>(mask);
  controller.timeText = engine::Ref<ui::Text>(timeText);
  controller.time2Text = engine::Ref<ui::Text>(time2Text);
  return canvas;
}

}  // namespace content::minigame
