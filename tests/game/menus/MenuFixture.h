/*
 * Builds small menu scenes from engine objects and gives the menu tests a common base class. The
 * scene builders are static and take the runtime, so the lambda that fills a scene can call them
 * without a test instance; the tap helpers are members because they need the test's own pads and
 * frames. Most objects come from addElement and are looked up later by name, so the names given
 * here are part of what the tests rely on. CommonValues is static state shared with every other
 * test in the process, and it is reset before and after each test.
 */
#pragma once
// Small menu scenes for the menu components' tests: the sound board, the menu input, a
// mask whose graph records ClearMask / SetMask, buttons with pictures, and the kept canvas
// with the controller assignment pop-up.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CanvasScenelessController.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/PlayerAssignment.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"
#include "tests/game/SoundBoardFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace menutest {

using engine::SceneObject;
using engine::Vec4;
using engine::anim::AnimationController;
using engine::anim::AnimationGraph;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::MenuInput;
using engine::ui::Text;
using game::state::CommonValues;

class MenuTest : public testkit::RuntimeTest {
 protected:
  // Runs before derived constructors and the test body, so a test may set CommonValues first and
  // load its scene afterwards without losing the values.
  MenuTest() { CommonValues::resetToDefaults(); }
  ~MenuTest() override { CommonValues::resetToDefaults(); }

  // --- scene parts ---
  static game::sound::AudioManager& addSoundBoard(engine::Runtime& rt) { return gametest::addSoundBoard(rt); }
  static engine::SoundSource& cue(int k) { return gametest::cue(k); }
  // Indices for cue(); they have gaps because just the cues the menu tests refer to are named.
  static constexpr int kGameMenuMusic = 0, kMaskDisapear = 1, kGameInfoApear = 11, kSpinningWheel = 12,
                       kSpinningWheelStop = 15, kGameMenuMusic2 = 16;

  static MenuInput& addEventSystem(engine::Runtime& rt) { return rt.createObject("EventSystem").add<MenuInput>(); }

  static SceneObject& addCanvas(engine::Runtime& rt, const std::string& name) {
    auto& c = rt.createObject(name);
    c.add<engine::ui::Canvas>();
    c.add<engine::ui::RectTransform>();
    return c;
  }
  // With `active` false the object is already inactive when the caller adds its further
  // components, as happens with the assignment pop-up.
  static SceneObject& addElement(engine::Runtime& rt, const std::string& name, SceneObject* parent, bool active = true) {
    auto& o = rt.createObject(name, parent);
    o.add<engine::ui::RectTransform>();
    o.setActive(active);
    return o;
  }
  /// The mask: states "Masked" → "Cleared" on ClearMask, back on SetMask.
  static Image& addMask(engine::Runtime& rt, SceneObject* parent) {
    auto& m = addElement(rt, "Mask", parent);
    auto& image = m.add<Image>();
    auto graph = std::make_shared<AnimationGraph>();
    graph->trigger("ClearMask").trigger("SetMask");
    const int masked = graph->addState("Masked");
    const int cleared = graph->addState("Cleared");
    // Neither state has a transition on the trigger that leads to it, so ClearMask in "Cleared" or
    // SetMask in "Masked" moves nothing.
    graph->addTransition(masked, cleared).when("ClearMask");
    graph->addTransition(cleared, masked).when("SetMask");
    m.add<AnimationController>(graph);
    return image;
  }
  static Button& addButton(engine::Runtime& rt, const std::string& name, SceneObject* parent, bool active = true) {
    auto& o = addElement(rt, name, parent, active);
    // The Image sits on the same object as the Button, so shownPicture can read from the button's
    // object which picture it shows.
    o.add<Image>();
    return o.add<Button>();
  }
  /// `count` pictures below `parent`, picture i in colour (i / 10, 0, 0, 1) and sprite "pic<i>".
  static game::menus::PictureList addPictures(engine::Runtime& rt, SceneObject& parent, int count) {
    game::menus::PictureList out;
    for (int i = 0; i < count; ++i) {
      // Pictures stay inactive: they hold a sprite and a colour and are not shown themselves.
      // Picture 2, for example, has sprite "pic2" and red 0.2.
      auto& p = addElement(rt, "Picture" + std::to_string(i), &parent, false);
      auto& image = p.add<Image>();
      image.sprite = "pic" + std::to_string(i);
      image.color = pictureColour(i);
      out.emplace_back(&p);
    }
    return out;
  }
  static Vec4 pictureColour(int i) { return {static_cast<float>(i) / 10.0f, 0.0f, 0.0f, 1.0f}; }
  /// Index of the picture an image shows, from its sprite; -1 for none.
  static int shownPicture(const Image& image) {
    // rfind with position 0 matches at the start only, so this is a prefix test: "pic3" gives 3,
    // an empty sprite gives -1. A "pic" with no digits after it would make std::stoi throw.
    return image.sprite.rfind("pic", 0) == 0 ? std::stoi(image.sprite.substr(3)) : -1;
  }
  // Needs the mask built by addMask; the "Mask" of addSceneless carries an Image but no
  // AnimationController.
  static bool masked(engine::Runtime& rt) { return rt.find("Mask")->get<AnimationController>()->isInState("Masked"); }

  /// "CanvasSceneless" with the pop-up "PopUpPlayerAssignment" (inactive) and its "Mask".
  static void addSceneless(engine::Runtime& rt) {
    auto& canvas = addCanvas(rt, "CanvasSceneless");
    auto& ctrl = game::menus::CanvasScenelessController::addTo(canvas);
    auto& mask = addElement(rt, "Mask", &canvas, false);
    mask.add<Image>();
    auto& popUp = addElement(rt, "PopUpPlayerAssignment", &canvas, false);
    auto& pa = popUp.add<game::menus::PlayerAssignment>();
    ctrl.oCanvasObjectPlayerAssignment = engine::Ref<SceneObject>(&popUp);
    pa.mask = engine::Ref<SceneObject>(&mask);
    pa.titelMessage = engine::Ref<Text>(&addElement(rt, "Title", &popUp).add<Text>());
    // Each call makes a new graph with one state and no transitions. "Play" therefore moves
    // nothing; it is a flag that tests read back with getBool.
    auto playGraph = [] {
      auto g = std::make_shared<AnimationGraph>();
      g->boolean("Play");
      g->addState("Idle");
      return g;
    };
    auto& prompt = addElement(rt, "Prompt", &popUp);
    prompt.add<Text>();
    prompt.add<AnimationController>(playGraph());
    pa.joystickMessage = engine::Ref<SceneObject>(&prompt);
    auto& noPlayer = addButton(rt, "NoPlayerButton", &popUp);
    noPlayer.bind(pa, &game::menus::PlayerAssignment::ClickNoJoystick);
    pa.notConnectedMessage = engine::Ref<Text>(&addElement(rt, "NoPlayerText", &noPlayer.object()).add<Text>());
    // Seats count from 1 and the arrays from 0, so seat 3 has its marker and colour at index 2.
    // The red part grows with the seat (about 0.3 for seat 3), which gives each seat a colour a
    // test can tell apart.
    for (int s = 1; s <= 8; ++s) {
      auto& marker = addElement(rt, "SeatMarker" + std::to_string(s), &popUp);
      marker.add<AnimationController>(playGraph());
      pa.joystickInfoArray.emplace_back(&marker);
      pa.playerColorArray.push_back({0.1f * static_cast<float>(s), 1.0f, 0.0f, 1.0f});
    }
  }
  static game::menus::PlayerAssignment& assignment(engine::Runtime& rt) {
    // Goes through findChild because it also reaches an inactive child, while the tests take an
    // empty result of find as a sign that a panel is closed.
    return *rt.find("CanvasSceneless")->findChild("PopUpPlayerAssignment")->get<game::menus::PlayerAssignment>();
  }
  static bool popUpOpen(engine::Runtime& rt) {
    return rt.find("CanvasSceneless")->findChild("PopUpPlayerAssignment")->activeSelf();
  }
  static MenuInput& menuInput(engine::Runtime& rt) { return *rt.find("EventSystem")->get<MenuInput>(); }

  /// Seat `seat`'s own button, tapped: pressed in one frame, released in the next.
  void pressSeat(int seat) { pressInput(CommonValues::seatButton(seat)); }
  /// Controller `c`'s own button ("P<c>_Button0"), tapped.
  void pressController(int c) { pressInput("P" + std::to_string(c) + "_Button0"); }
  void pressInput(const std::string& name) {
    pads().tap(name);
    // Running both frames leaves the input released, so the next call with the same name counts as
    // a new press.
    frames(2);
  }
};

}  // namespace menutest
