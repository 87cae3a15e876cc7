// "CanvasSceneless": drawn above every scene. Its "Mask" darkens the scene behind the
// pop-up "PopUpPlayerAssignment": the title, the prompt for the current seat in that
// seat's colour, the no-player button (the TORVA logo, clicked or pressed with the menu
// controller's action button), and a marker at each seat's side of the display that
// pulses while that seat is asked.

#include "content/menus/CanvasSceneless.h"

#include <memory>
#include <string>

#include "content/kit/Canvas.h"
#include "content/kit/Plate.h"
#include "content/kit/Seats.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "content/menus/MenuParts.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/CanvasScenelessController.h"
#include "game/menus/PlayerAssignment.h"
#include "game/state/CommonValues.h"

namespace content::menus {

namespace {

using engine::Vec2;
using engine::Vec4;
using engine::anim::AnimationClip;
using engine::anim::AnimationGraph;

// Drawn above every scene canvas.
constexpr int kSortOrder = 100;
// The seat markers' centres, in from the canvas edges (kit::atSeat).
constexpr Vec2 kMarkerInset{150.0f, 70.0f};

// Idle, or pulsing while the bool "Play" is set.
std::shared_ptr<const AnimationGraph> playGraph(float grow) {
  auto g = std::make_shared<AnimationGraph>();
  g->boolean("Play");
  auto pulse = std::make_shared<AnimationClip>("AssignmentPulse", 0.8f, true);
  pulse->scale("", {{0.0f, {1, 1, 1}}, {0.4f, {grow, grow, 1}}, {0.8f, {1, 1, 1}}});
  auto rest = std::make_shared<AnimationClip>("AssignmentRest", 0.0f);
  rest->scale("", {{0.0f, {1, 1, 1}}});
  const int idle = g->addState("Idle", rest);
  const int playing = g->addState("Playing", pulse);
  g->addTransition(idle, playing).whenIs("Play", engine::anim::ConditionMode::If);
  g->addTransition(playing, idle).whenIs("Play", engine::anim::ConditionMode::IfNot);
  return g;
}

}  // namespace

void buildCanvasSceneless(engine::Runtime& rt) {
  using game::menus::PlayerAssignment;
  const bool de = game::state::CommonValues::bGermanLanguage;
  auto& canvas = kit::screenCanvas(rt, "CanvasSceneless", kSortOrder);
  kit::place(canvas, kit::fill());
  auto& controller = game::menus::CanvasScenelessController::addTo(canvas);

  // The mask behind the pop-up.
  auto& mask = kit::plate(rt, canvas, "Mask", kit::fill(), {0.0f, 0.0f, 0.03f, 0.82f}, kit::Corners::Square);
  mask.setActive(false);

  // The pop-up over the whole canvas: its plate in the middle, the markers at the seats.
  auto& popUp = kit::element(rt, canvas, "PopUpPlayerAssignment", kit::fill());
  auto& pa = popUp.add<PlayerAssignment>();
  auto& plate = kit::plate(rt, popUp, "Plate", kit::centred({0, 0}, {1280, 620}), look::kPanel);
  pa.mask = engine::Ref<engine::SceneObject>(&mask);
  pa.titelMessage = engine::Ref<engine::ui::Text>(&kit::text(rt, plate, "Title", PlayerAssignment::titleText(de),
                                                             {.size = 72, .colour = look::kGold},
                                                             kit::centred({0, 220}, {1200, 90})));
  {
    auto& prompt = kit::text(rt, plate, "Prompt", PlayerAssignment::promptText(1, de), {.size = 56},
                             kit::centred({0, 90}, {1240, 80}));
    prompt.object().add<engine::anim::AnimationController>(playGraph(1.08f));
    pa.joystickMessage = engine::Ref<engine::SceneObject>(&prompt.object());
  }
  kit::text(rt, plate, "Help",
            de ? "JEDER SPIELER DRÜCKT SEINEN KNOPF, WENN SEIN PLATZ LEUCHTET"
               : "EACH PLAYER PRESSES THEIR BUTTON WHEN THEIR SEAT LIGHTS UP",
            {.size = 32}, kit::centred({0, 20}, {1240, 44}));
  // The no-player button, shaped like the TORVA logo.
  {
    auto& b = seatButton(rt, plate, "NoPlayerButton", kit::centred({0, -150}, {1100, 200}), {0.16f, 0.12f, 0.3f, 1.0f});
    kit::text(rt, b.object(), "Logo", "TORVA", {.size = 84, .colour = look::kGold}, kit::centred({0, 34}, {1000, 100}));
    pa.notConnectedMessage = engine::Ref<engine::ui::Text>(&kit::text(
        rt, b.object(), "NoPlayerText", PlayerAssignment::noPlayerText(1, de), {.size = 34}, kit::centred({0, -52}, {1080, 50})));
    b.bind(pa, &PlayerAssignment::ClickNoJoystick);
  }
  // A marker at each seat's side of the display, turned to face it.
  for (int s = 1; s <= game::state::kSeatCount; ++s) {
    auto& marker = kit::plate(rt, popUp, "SeatMarker" + std::to_string(s), kit::atSeat(s, kMarkerInset, {290, 96}),
                              look::seatColour(s));
    kit::text(rt, marker, "Text", "POSITION " + std::to_string(s), {.size = 36}, kit::fill());
    marker.add<engine::anim::AnimationController>(playGraph(1.25f));
    pa.joystickInfoArray.emplace_back(&marker);
    pa.playerColorArray.push_back(look::seatColour(s));
  }
  popUp.setActive(false);
  controller.oCanvasObjectPlayerAssignment = engine::Ref<engine::SceneObject>(&popUp);
}

}  // namespace content::menus
