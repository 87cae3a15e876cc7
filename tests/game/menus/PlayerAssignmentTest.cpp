// The controller assignment: seats claimed by controllers' own buttons or left empty, the
// menu controller, what is saved, the end of an assignment in each kind of scene, and the
// kept canvas that opens it when the controller count changes.

#include <gtest/gtest.h>

#include "tests/game/menus/MenuFixture.h"

namespace {

using namespace menutest;
using game::menus::CanvasScenelessController;
using game::menus::PlayerAssignment;

// The pop-up is built inactive. A test opens it, fills the seats by taps or by clicks on the
// no-player button, and then reads the outcome from the settings store, CommonValues and the
// scene.
class PlayerAssignmentTest : public MenuTest {
 protected:
  /// A scene `name` with the kept canvas and the buttons the end of an assignment focuses.
  void loadWith(const std::string& name) {
    loadScene(name, [](engine::Runtime& rt) {
      addSoundBoard(rt);
      addEventSystem(rt);
      addSceneless(rt);
      auto& canvas = addCanvas(rt, "Canvas");
      for (const char* b : {"NewGameButton", "SingleButton", "OkButton", "ContinueButton"}) {
        // All four start disabled, so one found interactable later was enabled by the end of the
        // assignment.
        addButton(rt, b, &canvas).interactable = false;
      }
    });
  }
  void open() {
    rt().find("CanvasSceneless")->findChild("PopUpPlayerAssignment")->setActive(true);
    // The title, the prompt and the first marker are expected only after this frame.
    frames(1);
  }
  // Clicks the button bound to ClickNoJoystick directly, without the menu input, and so leaves one
  // seat empty per call.
  void noPlayer() {
    rt().find("NoPlayerButton")->get<Button>()->click();
    frames(1);
  }
  std::string prompt() { return rt().find("Prompt")->get<Text>()->text; }
  bool markerPlays(int seat) {
    // Reads the "Play" parameter and not a state, since the marker's graph has just one state.
    return rt().find("SeatMarker" + std::to_string(seat))->get<AnimationController>()->getBool("Play");
  }
};

// Seats fill strictly in order: 1 empty, 2 controller 4, 3 controller 1, 4 controller 2, 5 and 6
// empty, 7 controller 8, 8 controller 5. The store is written claim by claim, while the input grid
// changes when the last seat is done.
TEST_F(PlayerAssignmentTest, SeatsAreClaimedInOrderAndTheFirstClaimDrivesTheMenus) {
  loadWith("0_MainMenu");
  open();
  EXPECT_TRUE(CommonValues::bPopUpActive);
  EXPECT_TRUE(rt().find("CanvasSceneless")->findChild("Mask")->activeSelf());
  EXPECT_EQ(rt().find("Title")->get<Text>()->text, "PLAYER ASSIGNMENT");
  EXPECT_EQ(prompt(), "PLAYER AT POSITION 1 PRESS \"T\"");
  EXPECT_EQ(rt().find("NoPlayerText")->get<Text>()->text, "NO PLAYER AT POSITION 1 - PRESS TORVA LOGO");
  EXPECT_TRUE(markerPlays(1));
  EXPECT_EQ(menuInput(rt()).selected(), rt().find("NoPlayerButton")->get<Button>())
      << "the menu controller's submit button marks a seat empty";

  noPlayer();  // seat 1: nobody
  pressController(4);
  // 9 is the value kept for a seat without a controller; real controllers are 1 to 8.
  EXPECT_EQ(rt().store().getInt("PlayerPosition1"), 9);
  EXPECT_EQ(rt().store().getInt("PlayerPosition2"), 4);
  // The claim was made for seat 2, but it is the first by a real controller; the skipped seat 1
  // does not count.
  EXPECT_EQ(CommonValues::iEventSystemPlayer, 4);
  EXPECT_EQ(rt().store().getInt("EventSystemPlayer"), 4);
  EXPECT_EQ(menuInput(rt()).submitButton, "P4_Button1") << "controller 4 drives the menus at once";
  EXPECT_EQ(menuInput(rt()).horizontalAxis, "P4_Horizontal");
  EXPECT_EQ(prompt(), "PLAYER AT POSITION 3 PRESS \"T\"");
  EXPECT_TRUE(markerPlays(3));
  EXPECT_FALSE(markerPlays(2));
  // Index 2 is seat 3, the seat now being asked for.
  EXPECT_EQ(rt().find("Prompt")->get<Text>()->color, assignment(rt()).playerColorArray[2]);

  pressController(4);  // already placed: ignored
  // The counter is the number of the seat being asked for, starting at 1: two seats are settled,
  // so it stands at 3 and the repeated press has not moved it.
  EXPECT_EQ(assignment(rt()).joystickCounter, 3);
  // Tapped as 2, then 1, so the result shows that the controller number decides and not the order
  // of the taps.
  pads().tap("P2_Button0");  // two in one frame: the current and the next seat, lower number first
  pads().tap("P1_Button0");
  frames(2);
  EXPECT_EQ(rt().store().getInt("PlayerPosition3"), 1);
  EXPECT_EQ(rt().store().getInt("PlayerPosition4"), 2);
  EXPECT_EQ(CommonValues::iEventSystemPlayer, 4) << "the menu controller is the first claim only";
  // Row 1 is seat 2 and column 3 its button. The store already holds controller 4 for this seat,
  // yet the row still has its default.
  EXPECT_EQ(CommonValues::sControllerInputArray[1][3], "P2_Button0") << "the grid changes only at the end";

  noPlayer();
  noPlayer();
  pressController(8);
  // Only seat 8 is left for three presses in one frame. The lowest number, 5, takes it, and 6 and
  // 7 find no seat.
  pads().tap("P7_Button0");
  pads().tap("P5_Button0");
  pads().tap("P6_Button0");  // after the eighth seat: not taken
  frames(2);
  EXPECT_FALSE(popUpOpen(rt()));
  EXPECT_FALSE(rt().find("CanvasSceneless")->findChild("Mask")->activeSelf());
  EXPECT_FALSE(CommonValues::bPopUpActive);
  EXPECT_EQ(rt().store().getInt("PlayerAssignment"), 1);
  // Controllers 3, 6 and 7 appear nowhere: 3 was never pressed, and the other two came too late.
  const int expected[8] = {9, 4, 1, 2, 9, 9, 8, 5};
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(rt().store().getInt("PlayerPosition" + std::to_string(s)), expected[s - 1]);
    EXPECT_EQ(CommonValues::sControllerInputArray[static_cast<size_t>(s - 1)], game::state::controllerRow(expected[s - 1]));
  }
  // A surplus press must not be stored as a ninth seat.
  EXPECT_FALSE(rt().store().hasKey("PlayerPosition9"));
  EXPECT_TRUE(rt().find("NewGameButton")->get<Button>()->interactable);
  EXPECT_EQ(menuInput(rt()).selected(), rt().find("NewGameButton")->get<Button>());
}

// With no claim there is no new menu controller, so the one set beforehand has to survive, both in
// CommonValues and in the menu input.
TEST_F(PlayerAssignmentTest, AllSeatsSkippedKeepTheMenuController) {
  CommonValues::iEventSystemPlayer = 3;
  CommonValues::bGermanLanguage = true;
  loadWith("3_TeamMenu");
  open();
  EXPECT_EQ(rt().find("Title")->get<Text>()->text, "SPIELER ZUORDNUNG");
  EXPECT_EQ(prompt(), "SPIELER AUF POSITION 1 DRÜCKE \"T\"");
  for (int s = 1; s <= 8; ++s) noPlayer();
  EXPECT_EQ(assignment(rt()).notConnectedMessage->text, "KEIN SPIELER AUF POSITION 9 - DRÜCKE TORVA LOGO")
      << "the texts count on past the last seat";
  EXPECT_FALSE(popUpOpen(rt()));
  // Row 9 is the row of a seat without a controller; all eight seats end with it.
  for (const auto& row : CommonValues::sControllerInputArray) EXPECT_EQ(row, game::state::controllerRow(9));
  EXPECT_EQ(rt().store().getInt("PlayerAssignment"), 1);
  EXPECT_EQ(CommonValues::iEventSystemPlayer, 3);
  // This key is written on a claim only, so eight skipped seats leave it absent.
  EXPECT_FALSE(rt().store().hasKey("EventSystemPlayer"));
  EXPECT_EQ(menuInput(rt()).submitButton, "P3_Button1");
}

TEST_F(PlayerAssignmentTest, TheEndFocusesTheMainButtonOfTheScene) {
  struct Case {
    const char* scene;
    const char* button;  ///< empty: none
  };
  // The two scenes of the game menu differ: "4_GameMenu2" has a main button to focus,
  // "4_GameMenu1" has none. All four buttons exist in each case, so the choice depends on the
  // scene's name and not on which button is present.
  const Case cases[] = {{"0_MainMenu", "NewGameButton"}, {"1_ModeMenu", "SingleButton"}, {"4_GameMenu2", "OkButton"},
                        {"6_ScoreOverview", "ContinueButton"}, {"5_Minigame1", ""}, {"4_GameMenu1", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // The canvas survives scene loads, so without a restart the next case would run with the
    // canvas of the one before. CommonValues is static and outlives the restart, hence the
    // separate reset.
    restart(1);
    CommonValues::resetToDefaults();
    loadWith(c.scene);
    open();
    for (int s = 1; s <= 8; ++s) noPlayer();
    if (*c.button) {
      auto* b = rt().find(c.button);
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->get<Button>()->interactable);
      EXPECT_EQ(menuInput(rt()).selected(), b->get<Button>());
    } else {
      // Where no button is to be focused, none of the four may have been enabled either.
      for (const char* b : {"NewGameButton", "SingleButton", "OkButton", "ContinueButton"})
        EXPECT_FALSE(rt().find(b)->get<Button>()->interactable) << b;
      EXPECT_EQ(menuInput(rt()).selected(), assignment(rt()).object().findChild("NoPlayerButton")->get<Button>())
          << "focus left where it was";
    }
  }
}

// The two counts follow different rules. At creation a name counts if it contains "Joystick" in
// exactly this spelling; later "Joy" or "JOY" is enough, again case-sensitive and at most once per
// name. So "JOY-CON" with "Wireless Joy" gives 0 at creation and 2 afterwards, and "JoyJOY" gives
// 1.
TEST_F(PlayerAssignmentTest, ControllerCounts) {
  struct Case {
    std::vector<std::string> names;
    int atCreation, now;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{"Joystick 1: Pad", "Joystick 2: Pad"}, 2, 2},
      {{"JOY-CON", "Wireless Joy"}, 0, 2},
      {{"joystick 1"}, 0, 0},
      {{"JoyJOY"}, 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CanvasScenelessController::countAtCreation(c.names), c.atCreation);
    EXPECT_EQ(CanvasScenelessController::countNow(c.names), c.now);
  }
}

TEST_F(PlayerAssignmentTest, APluggedControllerOpensTheAssignmentInAnySceneOnce) {
  // Both are connected before the scene loads, so they belong to the starting count and must not
  // open the pop-up.
  pads().connect(1);
  pads().connect(2);
  loadWith("5_Minigame1");
  frames(2);
  EXPECT_EQ(CommonValues::iNumberOfJoysticks, 2);
  EXPECT_FALSE(popUpOpen(rt()));
  pads().connect(5);
  // Set before any frame runs with the new controller, so the change is first seen while another
  // pop-up blocks the assignment. It has to be held back, not dropped.
  CommonValues::bPopUpActive = true;  // another pop-up first
  frames(2);
  EXPECT_FALSE(popUpOpen(rt()));
  CommonValues::bPopUpActive = false;
  frames(1);
  EXPECT_TRUE(popUpOpen(rt()));
  EXPECT_TRUE(cue(kMaskDisapear).isPlaying());
  for (int s = 1; s <= 8; ++s) noPlayer();
  // The new count is taken over, which is why the following frames find no difference and leave
  // the pop-up closed.
  EXPECT_EQ(CommonValues::iNumberOfJoysticks, 3);
  frames(5);
  EXPECT_FALSE(popUpOpen(rt())) << "closed until the count changes again";
  // Going from 3 down to 2 opens it as well: a changed count matters, not a higher one.
  pads().disconnect(2);
  frames(2);
  EXPECT_TRUE(popUpOpen(rt()));
}

TEST_F(PlayerAssignmentTest, TheCanvasIsKeptOnceAndConfiguresEveryNewScenesMenuInput) {
  CommonValues::iEventSystemPlayer = 6;
  loadWith("0_MainMenu");
  frames(1);
  EXPECT_EQ(menuInput(rt()).submitButton, "P1_Button1") << "the first scene's index is 0: not configured";
  // The address is kept to prove that the same object is still there after the next load, not an
  // equal one built anew.
  auto* kept = rt().find("CanvasSceneless");
  rt().scenes().add("1_ModeMenu", [](engine::Runtime& rt) {
    addEventSystem(rt);
    addSceneless(rt);  // its copy leaves
  });
  rt().loadSceneNow("1_ModeMenu");
  frames(1);
  EXPECT_EQ(rt().find("CanvasSceneless"), kept);
  int canvases = 0;
  // The second scene's copy may still be in the object list while it waits for removal, so marked
  // objects are left out of the count.
  for (auto* o : rt().objects()) canvases += o->get<CanvasScenelessController>() && !o->markedForRemoval() ? 1 : 0;
  EXPECT_EQ(canvases, 1);
  EXPECT_EQ(menuInput(rt()).submitButton, "P6_Button1");
  EXPECT_EQ(menuInput(rt()).cancelButton, "P6_Button0");
  EXPECT_EQ(menuInput(rt()).verticalAxis, "P6_Vertical");
}

// The known count is 1 when controller 2 arrives behind another pop-up. If the second scene's copy
// stored 2 before leaving, the kept canvas would later compare 2 with 2 and never open; with 1
// still stored it sees the difference once the flag is cleared.
TEST_F(PlayerAssignmentTest, ACopyThatLeavesDoesNotTakeTheControllerCount) {
  pads().connect(1);
  loadWith("0_MainMenu");
  frames(2);
  CommonValues::bPopUpActive = true;  // another pop-up is open while a controller comes
  pads().connect(2);
  frames(1);
  rt().scenes().add("1_ModeMenu", [](engine::Runtime& rt) {
    addEventSystem(rt);
    addSceneless(rt);
  });
  rt().loadSceneNow("1_ModeMenu");
  frames(2);
  EXPECT_EQ(CommonValues::iNumberOfJoysticks, 1) << "the leaving copy's first frame must not count the controllers";
  CommonValues::bPopUpActive = false;
  frames(1);
  EXPECT_TRUE(popUpOpen(rt())) << "the controller that came meanwhile is still noticed";
}

}  // namespace
