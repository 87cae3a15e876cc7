// The shared minigame canvas. The display lies flat between the seats, so what everyone
// reads is there for both long sides: the two time texts in opposite corners, each
// turned to face its side, the countdown twice (the far copy follows the near one), and
// the information panel with a half for each side.

#include <memory>
#include <string>

#include "content/kit/BothSides.h"
#include "content/kit/Canvas.h"
#include "content/kit/InfoPanel.h"
#include "content/kit/Menu.h"
#include "content/kit/Place.h"
#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "content/minigame/MinigameFrame.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/CanvasGameController.h"
#include "game/frame/CountdownController.h"

namespace content::minigame {

namespace {

using engine::Vec4;
using engine::anim::AnimationClip;
using engine::anim::AnimationGraph;
namespace ui = engine::ui;

constexpr Vec4 kExitBarColour{0.95f, 0.30f, 0.22f, 1.0f};
constexpr Vec4 kExitBarBackColour{0.0f, 0.0f, 0.0f, 0.45f};
constexpr float kCountdownScale = 0.6f;

// Mask: "Covered" until "ClearMask", then fades out in 0.6 s and switches itself off.
std::shared_ptr<const AnimationGraph> maskGraph() {
  static const auto graph = [] {
    auto g = std::make_shared<AnimationGraph>();
    g->trigger("ClearMask");
    auto covered = std::make_shared<AnimationClip>("MaskCovered", 0.0f);
    covered->alpha("", {{0.0f, look::kMask.w}});
    auto clearing = std::make_shared<AnimationClip>("MaskClearing", 0.6f);
    clearing->alpha("", {{0.0f, look::kMask.w}, {0.6f, 0.0f}});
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
  auto& canvas = kit::screenCanvas(rt, "CanvasGame", 10);

  // Mask over the arena; uncovered by "ClearMask".
  auto& mask = kit::mask(rt, canvas, "Mask", look::kMask);
  mask.object().add<engine::anim::AnimationController>(maskGraph());

  // Remaining time in the bottom right and (turned) top left corners, clear of the seats
  // at the middle of each edge (seconds, whole numbers).
  const auto time = kit::textForEveryone(rt, canvas, {"TimeText", "TimeText2"}, "200", {.size = 72},
                                         kit::at({1.0f, 0.0f}, {-140, 50}, {240, 84}));

  // Countdown for both long sides: "Countdown" faces the bottom one, "Countdown2" (a copy)
  // the top. Drawn at 0.6 of its font size (200 for its big texts), so that even "K.O.
  // MATCH" stays clear of the seats' labels at the left and right edges.
  {
    auto& sides = kit::element(rt, canvas, "CountdownSides", kit::fill());
    sides.get<ui::RectTransform>()->setScale(engine::Vec2(kCountdownScale));
    auto& text =
        kit::text(rt, sides, "Countdown", "", {.size = 200, .colour = look::kPanelTitle}, kit::centred({0, -180}, {1600, 260}));
    auto& countdown = text.object();
    countdown.add<engine::anim::AnimationController>(countdownGraph());
    addCountdownController(countdown, minigame);
    kit::textCopy(rt, sides, "Countdown2", text, kit::onLongSide(kit::centred({0, -180}, {1600, 260}), 1));
  }

  // Information panel, item 0 English, item 1 German.
  auto panels = kit::infoPanels(rt, canvas, panel, kit::kPressToStart);

  // Exit bar: fills while the menu controller's two buttons are held (3 s).
  {
    auto& barBack =
        kit::plate(rt, canvas, "MainMenuBarBack", kit::at({0.0f, 0.0f}, {230, 30}, {420, 26}), kExitBarBackColour,
                   kit::Corners::Square);
    auto& bar = *kit::plate(rt, barBack, "MainMenuBar", kit::fill(), kExitBarColour).get<ui::Image>();
    bar.type = ui::ImageType::Filled;
    bar.fillMethod = ui::FillMethod::Horizontal;
    bar.setFillAmount(0.0f);
  }

  auto& controller = addCanvasController(canvas, minigame);
  controller.canvasObjectArray = std::move(panels);
  controller.mask = engine::Ref<ui::Image>(mask);
  controller.timeText = engine::Ref<ui::Text>(time.near);
  controller.time2Text = engine::Ref<ui::Text>(time.far);
  return canvas;
}

}  // namespace content::minigame
