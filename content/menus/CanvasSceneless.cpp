// "CanvasSceneless": drawn above every scene. Its "Mask" darkens the scene behind the
// pop-up "PopUpPlayerAssignment": the title, the prompt for the current seat in that
// seat's colour, the no-player button (the TORVA logo, clicked or pressed with the menu
// controller's action button), and a marker at each seat's side of the display that
// pulses while that seat is asked.

#include "content/menus/CanvasSceneless.h"

#include <memory>
#include <string>

#include "content/look/Palette.h"
#include "content/menus/MenuParts.h"
#include "content/scenes/ScoreLayout.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
using namespace content::build::layout;

// Drawn above every scene canvas.
constexpr int kSortOrder = 100;
// Where the seat markers stand (canvas units from the centre).
constexpr Vec2 kMarkerRadius{860.0f, 470.0f};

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
  using game::state::CommonValues;
  const bool de = CommonValues::bGermanLanguage;
  auto& canvas = addScreenCanvas(rt, "CanvasSceneless", kSortOrder);
  canvas.add<engine::ui::RectTransform>().stretch();
  auto& controller = game::menus::CanvasScenelessController::addTo(canvas);

  // The mask behind the pop-up.
  auto& mask = addPlate(rt, canvas, "Mask", {0, 0}, {1920, 1080}, {0.0f, 0.0f, 0.03f, 0.82f}, false);
  mask.get<engine::ui::RectTransform>()->stretch();
  mask.setActive(false);

  // The pop-up.
  auto& popUp = addPlate(rt, canvas, "PopUpPlayerAssignment", {0, 0}, {1280, 620}, kPanelColour);
  auto& pa = popUp.add<game::menus::PlayerAssignment>();
  pa.mask = engine::Ref<engine::SceneObject>(&mask);
  pa.titelMessage = engine::Ref<engine::ui::Text>(
      &addText(rt, popUp, "Title", game::menus::PlayerAssignment::titleText(de), 72, {0, 220}, {1200, 90}, kGold));
  {
    auto& prompt = addText(rt, popUp, "Prompt", game::menus::PlayerAssignment::promptText(1, de), 56, {0, 90}, {1240, 80});
    prompt.object().add<engine::anim::AnimationController>(playGraph(1.08f));
    pa.joystickMessage = engine::Ref<engine::SceneObject>(&prompt.object());
  }
  addText(rt, popUp, "Help",
          de ? "JEDER SPIELER DRÜCKT SEINEN KNOPF, WENN SEIN PLATZ LEUCHTET" : "EACH PLAYER PRESSES THEIR BUTTON WHEN THEIR SEAT LIGHTS UP",
          32, {0, 20}, {1240, 44});
  // The no-player button, shaped like the TORVA logo.
  {
    auto& b = addPlate(rt, popUp, "NoPlayerButton", {0, -150}, {1100, 200}, {0.16f, 0.12f, 0.3f, 1.0f});
    addText(rt, b, "Logo", "TORVA", 84, {0, 34}, {1000, 100}, kGold);
    pa.notConnectedMessage = engine::Ref<engine::ui::Text>(
        &addText(rt, b, "Text", game::menus::PlayerAssignment::noPlayerText(1, de), 34, {0, -52}, {1080, 50}));
    auto& button = b.add<engine::ui::Button>();
    button.normalColor = {0.85f, 0.85f, 0.85f, 1};
    button.highlightedColor = {1.3f, 1.3f, 1.3f, 1};
    button.bind(pa, &game::menus::PlayerAssignment::ClickNoJoystick);
  }
  // A marker at each seat's side, turned to face it.
  for (int s = 1; s <= game::state::kSeatCount; ++s) {
    const SeatPlacement place = seatPlacement(s, kMarkerRadius);
    auto& marker = addPlate(rt, popUp, "SeatMarker" + std::to_string(s), place.position, {290, 96}, look::seatColour(s));
    marker.get<engine::ui::RectTransform>()->setRotation(place.rotation);
    addText(rt, marker, "Text", "POSITION " + std::to_string(s), 36, {0, 0}, {280, 90});
    marker.add<engine::anim::AnimationController>(playGraph(1.25f));
    pa.joystickInfoArray.emplace_back(&marker);
    pa.playerColorArray.push_back(look::seatColour(s));
  }
  popUp.setActive(false);
  controller.oCanvasObjectPlayerAssignment = engine::Ref<engine::SceneObject>(&popUp);
}

}  // namespace content::menus
