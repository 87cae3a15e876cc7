// "CanvasSceneless": drawn above every scene. Its "Mask" darkens the scene behind the
// pop-up "PopUpPlayerAssignment": on a plate for both long sides the title, the prompt
// for the current seat in that seat's colour and the no-player button (the TORVA logo,
// clicked or pressed with the menu controller's action button); around it a marker at
// each seat's side of the display that pulses while that seat is asked.

#include "content/menus/CanvasSceneless.h"

#include <memory>
#include <string>
#include <vector>

#include "content/kit/BothSides.h"
#include "content/kit/Canvas.h"
#include "content/kit/Plate.h"
#include "content/kit/SeatRing.h"
#include "content/kit/Seats.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "content/menus/MenuParts.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasLayout.h"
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

// Drawn above every scene canvas.
constexpr int kSortOrder = 100;
// The pop-up's plate: small enough that the seat markers keep clear of it at 4:3.
constexpr Vec2 kPlateSize{1000.0f, 660.0f};
// A seat marker at scale 1; the ring lays the markers out around the plate.
constexpr Vec2 kMarkerSize{290.0f, 96.0f};
// The markers' places before the first layout, in from the canvas edges (kit::atSeat).
constexpr Vec2 kMarkerInset{150.0f, 70.0f};
// How far a marker grows while it pulses.
constexpr float kMarkerPulse = 1.25f;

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
  auto& plate = kit::plate(rt, popUp, "Plate", kit::centred({0, 0}, kPlateSize), look::kPanel);
  pa.mask = engine::Ref<engine::SceneObject>(&mask);
  // Everyone reads the plate: the lower half faces the bottom long side, the upper half
  // (the far copies, which follow what the assignment writes) the top one. From the
  // no-player button in the middle outwards: title, the asked seat's prompt, the help.
  const kit::Place title = kit::centred({0, -150}, {kPlateSize.x - 40.0f, 70});
  const kit::Place prompt = kit::centred({0, -218}, {kPlateSize.x - 40.0f, 56});
  const kit::Place help = kit::centred({0, -283}, {kPlateSize.x - 40.0f, 64});
  {
    auto& t = kit::text(rt, plate, "Title", PlayerAssignment::titleText(de), {.size = 56, .colour = look::kGold}, title);
    pa.titelMessage = engine::Ref<engine::ui::Text>(&t);
    kit::textCopy(rt, plate, "TitleFar", t, kit::onLongSide(title, 1));
  }
  {
    auto& t = kit::text(rt, plate, "Prompt", PlayerAssignment::promptText(1, de), {.size = 40}, prompt);
    t.object().add<engine::anim::AnimationController>(playGraph(1.08f));
    pa.joystickMessage = engine::Ref<engine::SceneObject>(&t.object());
    kit::textCopy(rt, plate, "PromptFar", t, kit::onLongSide(prompt, 1));
  }
  kit::textForEveryone(rt, plate, {"Help", "HelpFar"},
                       de ? "DRÜCKT EUREN KNOPF, WENN EUER PLATZ LEUCHTET"
                          : "PRESS YOUR BUTTON WHEN YOUR SEAT LIGHTS UP",
                       {.size = 28}, help);
  // The no-player button, shaped like the TORVA logo, its line on both sides of the logo.
  {
    constexpr Vec2 size{kPlateSize.x - 60.0f, 210};
    const kit::Place line = kit::centred({0, -70}, {size.x - 20.0f, 44});
    auto& b = seatButton(rt, plate, "NoPlayerButton", kit::centred({0, 0}, size), {0.16f, 0.12f, 0.3f, 1.0f});
    kit::text(rt, b.object(), "Logo", "TORVA", {.size = 76, .colour = look::kGold}, kit::centred({0, 0}, {size.x - 40.0f, 90}));
    auto& t = kit::text(rt, b.object(), "NoPlayerText", PlayerAssignment::noPlayerText(1, de), {.size = 30}, line);
    pa.notConnectedMessage = engine::Ref<engine::ui::Text>(&t);
    kit::textCopy(rt, b.object(), "NoPlayerTextFar", t, kit::onLongSide(line, 1));
    b.bind(pa, &PlayerAssignment::ClickNoJoystick);
  }
  // A marker at each seat's side of the display, turned to face it: "SeatMarker<s>" (which
  // pulses) fills its place "SeatMarkerPlace<s>", which the ring lays out from the
  // window's shape clear of the plate.
  std::vector<engine::Ref<engine::SceneObject>> places;
  for (int s = 1; s <= game::state::kSeatCount; ++s) {
    const std::string n = std::to_string(s);
    auto& at = kit::element(rt, popUp, "SeatMarkerPlace" + n, kit::atSeat(s, kMarkerInset, kMarkerSize));
    places.emplace_back(&at);
    auto& marker = kit::plate(rt, at, "SeatMarker" + n, kit::centred({0, 0}, kMarkerSize), look::seatColour(s));
    kit::text(rt, marker, "Text", "POSITION " + n, {.size = 36}, kit::fill());
    marker.add<engine::anim::AnimationController>(playGraph(kMarkerPulse));
    pa.joystickInfoArray.emplace_back(&marker);
    pa.playerColorArray.push_back(look::seatColour(s));
    // "CPU" once the seat's turn passed without a controller while it is in the party.
    computerTag(rt, at, s, &pa);
  }
  popUp.add<engine::ui::CanvasLayout>().apply = [places](Vec2 canvasSize) {
    const kit::SeatRing ring =
        kit::seatRing(canvasSize, {.size = kMarkerSize, .keepFree = kPlateSize, .maxScale = 1.0f, .room = kMarkerPulse});
    for (size_t i = 0; i < places.size(); ++i)
      if (auto* p = places[i].get())
        if (auto* r = p->get<engine::ui::RectTransform>()) kit::setPlace(*r, ring.places[i], ring.scale);
  };
  popUp.setActive(false);
  controller.oCanvasObjectPlayerAssignment = engine::Ref<engine::SceneObject>(&popUp);
}

}  // namespace content::menus
