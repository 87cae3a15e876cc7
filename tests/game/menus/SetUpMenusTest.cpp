// The set-up menus: mode choice, seats in or out (single), seats' teams (team), the
// difficulty, the OK and back buttons, and the rounds menu.

#include <gtest/gtest.h>

#include "game/menus/CanvasMenuPanel.h"
#include "game/menus/ModeMenu.h"
#include "game/menus/SelectLevelButton.h"
#include "game/menus/SelectPlayerButton.h"
#include "game/menus/SelectRoundsButton.h"
#include "game/menus/SetUpButtons.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using namespace menutest;
using namespace game::menus;

// Loads one menu at a time and follows clicks and taps into CommonValues, the button pictures and
// the name of the scene reached.
class SetUpMenusTest : public MenuTest {
 protected:
  SetUpMenusTest() { addMarkerScenes(); }
  /// The scenes the menus lead to, each a marker object.
  void addMarkerScenes() {
    for (const char* name : {"0_MainMenu", "1_ModeMenu", "2_SingleMenu", "3_TeamMenu", "4_GameMenu1", "4_GameMenu2"})
      rt().scenes().add(name, [](engine::Runtime& rt) { rt.createObject("Marker"); });
  }
  // The restart brings a new runtime, so the target scenes have to be registered again;
  // CommonValues is static and would otherwise carry one case's seats and panels into the next.
  void startOver() {
    restart(1);
    CommonValues::resetToDefaults();
    addMarkerScenes();
  }

  /// A seat menu: panel (English, German), mask, eight seat buttons "Player1" … "Player8"
  /// with `pictures` pictures each, a difficulty button with three, OK and back.
  template <class Panel, class Seat, class Ok, class Back>
  void loadSeatMenu(const std::string& name, int pictures) {
    // Name and picture count are captured by value, so the builder does not depend on the
    // arguments of this call staying alive.
    loadScene(name, [pictures, name](engine::Runtime& rt) {
      addSoundBoard(rt);
      addEventSystem(rt);
      auto& canvas = addCanvas(rt, "Canvas");
      auto& ok = addButton(rt, "OkButton", &canvas);
      // Starts disabled, so that finding it enabled shows that the chosen seats allow it.
      ok.interactable = false;
      ok.bind(ok.object().add<Ok>(), &Ok::ClickButton);
      auto& back = addButton(rt, "BackButton", &canvas);
      back.bind(back.object().add<Back>(), &Back::ClickButton);
      // Added before the seat buttons on purpose of order: components run in creation order, so
      // the press that closes the panel still reaches its seat in the same frame and joins it.
      // Moving this below the seats would change that.
      auto& panel = canvas.add<Panel>();
      panel.mask = engine::Ref<Image>(&addMask(rt, &canvas));
      panel.oCanvasObjectArray.emplace_back(&addElement(rt, "PanelEnglish", &canvas, false));
      panel.oCanvasObjectArray.emplace_back(&addElement(rt, "PanelGerman", &canvas, false));
      // The component is given no seat number here; the number is only in the object's name.
      for (int s = 1; s <= 8; ++s) {
        auto& b = addButton(rt, "Player" + std::to_string(s), &canvas);
        auto& seat = b.object().template add<Seat>();
        seat.oPlayerModeArray = addPictures(rt, b.object(), pictures);
        b.bind(seat, &Seat::ClickButton);
      }
      auto& level = addButton(rt, "LevelButton", &canvas);
      auto& lb = level.object().add<SelectLevelButton>();
      lb.oLevelArray = addPictures(rt, level.object(), 3);
      // Tells the level button which menu's panel it has to wait for; any name but "3_TeamMenu"
      // counts as the single menu.
      lb.iMenuScene = name == "3_TeamMenu" ? game::state::scene::kTeamMenu : game::state::scene::kSingleMenu;
      level.bind(lb, &SelectLevelButton::ClickButton);
    });
  }
  // Two pictures per seat: 0 for out, 1 for in.
  void loadSingle() { loadSeatMenu<CanvasMenuController2, SelectPlayerButton, OkButton2, BackButton2>("2_SingleMenu", 2); }
  // Five pictures per seat: 0 for out, 1 to 4 for the team.
  void loadTeam() { loadSeatMenu<CanvasMenuController3, SelectPlayerButton3, OkButton3, BackButton3>("3_TeamMenu", 5); }

  Button& button(const std::string& name) { return *rt().find(name)->get<Button>(); }
  int seatPicture(int s) { return shownPicture(*rt().find("Player" + std::to_string(s))->get<Image>()); }
  // The frame after the click lets a requested scene change take effect before the test reads the
  // scene's name.
  void click(const std::string& name) {
    button(name).click();
    frames(1);
  }
};

TEST_F(SetUpMenusTest, ChoosingAModeStartsItsSetUpFromScratch) {
  struct Case {
    const char* button;
    int mode;
    const char* scene;
  };
  for (const Case& c : {Case{"SingleButton", 1, "2_SingleMenu"}, Case{"TeamButton", 2, "3_TeamMenu"}}) {
    SCOPED_TRACE(c.button);
    startOver();
    // The comma joins both assignments into the loop's single statement. These values, like the
    // difficulty and rounds below, differ from the expected ones, so a missing reset shows.
    for (auto& p : CommonValues::PlayerParameterArray) p.mode = 1, p.team = 3;
    CommonValues::iDifficultyLevel = 2;
    CommonValues::iMaxNumberOfRounds = 30;
    loadScene("1_ModeMenu", [](engine::Runtime& rt) {
      addEventSystem(rt);
      rt.createObject("Canvas").add<CanvasMenuController1>();
      // The object expression is evaluated before the argument (a rule since C++17), so find
      // already sees the button just created.
      addButton(rt, "SingleButton", nullptr).bind(rt.find("SingleButton")->add<SingleButton>(), &SingleButton::ClickButton);
      addButton(rt, "TeamButton", nullptr).bind(rt.find("TeamButton")->add<TeamButton>(), &TeamButton::ClickButton);
    });
    // The same click is tried twice: ignored while a pop-up is open, followed once it is closed.
    CommonValues::bPopUpActive = true;
    click(c.button);
    EXPECT_EQ(rt().sceneName(), "1_ModeMenu") << "pop-up open";
    CommonValues::bPopUpActive = false;
    click(c.button);
    EXPECT_EQ(rt().sceneName(), c.scene);
    EXPECT_EQ(CommonValues::GameMode(), c.mode);
    EXPECT_EQ(CommonValues::iDifficultyLevel, 0);
    EXPECT_EQ(CommonValues::iMaxNumberOfRounds, 20);
    for (const auto& p : CommonValues::PlayerParameterArray) {
      EXPECT_EQ(p.mode, 0);
      EXPECT_EQ(p.team, c.mode == 2 ? 0 : 3) << "single mode leaves the teams alone";
    }
  }
}

// Seat 5 stands for any seat. The mode menu has no back button in this scene; the seat's own
// button leads back, unless a pop-up is open.
TEST_F(SetUpMenusTest, AnySeatsButtonLeavesTheModeMenuForTheMainMenu) {
  loadScene("1_ModeMenu", [](engine::Runtime& rt) { rt.createObject("Canvas").add<CanvasMenuController1>(); });
  CommonValues::bPopUpActive = true;
  pressSeat(5);
  frames(1);
  EXPECT_EQ(rt().sceneName(), "1_ModeMenu") << "pop-up open";
  CommonValues::bPopUpActive = false;
  pressSeat(5);
  frames(1);
  EXPECT_EQ(rt().sceneName(), "0_MainMenu");
}

TEST_F(SetUpMenusTest, SingleMenuSeatsJoinByTheirOwnButtonAndTheOkButtonNeedsTwo) {
  CommonValues::setGameMode(1);
  // Set before the menu loads. Index 2 is seat 3, whose button is then "P9_Button0".
  CommonValues::sControllerInputArray[2] = game::state::controllerRow(9);  // seat 3 has no controller
  loadSingle();
  frames(1);
  EXPECT_TRUE(rt().find("PanelEnglish")) << "first visit: the panel shows";
  EXPECT_TRUE(masked(rt()));
  EXPECT_TRUE(cue(kGameInfoApear).isPlaying());
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(seatPicture(s), 0);

  pressSeat(1);
  EXPECT_FALSE(rt().find("PanelEnglish"));
  EXPECT_TRUE(CommonValues::bSceneInfoArray[2]);
  // The panel is gone after the tap itself; the mask is checked one frame later, when its graph
  // has had time to follow the trigger.
  frames(1);
  EXPECT_FALSE(masked(rt()));
  EXPECT_EQ(CommonValues::player(1)->mode, 1) << "the press that closes the panel also joins its seat";
  EXPECT_EQ(seatPicture(1), 1);
  EXPECT_FALSE(button("OkButton").interactable) << "one seat";

  pressInput("P3_Button0");  // seat 3 reads P9_Button0: no seat reads controller 3 now
  EXPECT_EQ(CommonValues::player(3)->mode, 0);
  click("Player3");  // its on-screen button still works
  EXPECT_EQ(CommonValues::player(3)->mode, 1);
  EXPECT_TRUE(button("OkButton").interactable) << "two seats";
  EXPECT_EQ(menuInput(rt()).selected(), &button("OkButton"));
  EXPECT_EQ(CommonValues::NumberOfPlayers(), 2);

  // The same button toggles: mode 1 goes back to 0. Only seat 3 remains, below the minimum of two,
  // so the OK button must be disabled again.
  pressSeat(1);  // leaves again
  EXPECT_EQ(CommonValues::player(1)->mode, 0);
  EXPECT_EQ(seatPicture(1), 0);
  EXPECT_FALSE(button("OkButton").interactable);
}

// Mode 3 is neither 0 (out) nor 1 (in). The seat gets the "in" picture, but its press must not
// toggle it, so the mode stays 3.
TEST_F(SetUpMenusTest, ASeatOutsideInAndOutIsLeftAlone) {
  CommonValues::setGameMode(1);
  // With the panel already seen, the press is not spent on closing it and really tests the seat.
  CommonValues::bSceneInfoArray[2] = true;
  CommonValues::player(6)->mode = 3;  // a K.O. seat of a party that was left
  loadSingle();
  EXPECT_EQ(seatPicture(6), 1) << "shown as in the party";
  pressSeat(6);
  EXPECT_EQ(CommonValues::player(6)->mode, 3);
}

// A press moves a seat one step through 0, 1, 2, 3, 4 and back to 0. After one press each, seats 1
// to 4 are all in team 1; a second press puts seat 4 in team 2, and with two teams the OK button
// opens.
TEST_F(SetUpMenusTest, TeamMenuCyclesTeamsAndNeedsTwoTeams) {
  CommonValues::setGameMode(2);
  CommonValues::bSceneInfoArray[3] = true;
  loadTeam();
  EXPECT_FALSE(rt().find("PanelEnglish")) << "panel seen";
  for (int s = 1; s <= 4; ++s) pressSeat(s);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(CommonValues::player(s)->team, 1);
  EXPECT_FALSE(button("OkButton").interactable) << "four seats, one team";
  pressSeat(4);
  EXPECT_EQ(CommonValues::player(4)->team, 2);
  EXPECT_EQ(seatPicture(4), 2);
  EXPECT_TRUE(button("OkButton").interactable);

  // Starts from team 2. Passing 0 takes the seat out of the game, so its mode must drop to 0 there
  // and return to 1 with the next press.
  const int cycle[] = {3, 4, 0, 1};
  for (int team : cycle) {
    pressSeat(4);
    EXPECT_EQ(CommonValues::player(4)->team, team);
    EXPECT_EQ(CommonValues::player(4)->mode, team == 0 ? 0 : 1);
    EXPECT_EQ(seatPicture(4), team);
  }
}

// OK needs enough seats or teams, a closed panel and no pop-up. Back needs just the last two, so
// with a single seat it still leads to the mode menu.
TEST_F(SetUpMenusTest, OkAndBackWaitForThePanelAndLeaveByTheRules) {
  struct Case {
    const char* name;
    bool team;
    std::vector<int> seats;  ///< team mode: seat k in team k % 2 + 1
    bool panelSeen, popUp;
    const char* okScene;    ///< after OK
  };
  // By the formula seats 1 and 2 fall into teams 2 and 1, two teams, while seats 1 and 3 both fall
  // into team 2 and are refused.
  const Case cases[] = {
      {"single, two seats", false, {1, 2}, true, false, "4_GameMenu1"},
      {"single, one seat", false, {1}, true, false, "2_SingleMenu"},
      {"single, panel open", false, {1, 2}, false, false, "2_SingleMenu"},
      {"single, pop-up", false, {1, 2}, true, true, "2_SingleMenu"},
      {"team, two teams", true, {1, 2}, true, false, "4_GameMenu1"},
      {"team, one team", true, {1, 3}, true, false, "3_TeamMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startOver();
    CommonValues::setGameMode(c.team ? 2 : 1);
    for (int s : c.seats) {
      CommonValues::player(s)->mode = 1;
      CommonValues::player(s)->team = c.team ? s % 2 + 1 : 0;
    }
    // The index matches the digit that starts the scene's name: 2 for the single menu, 3 for the
    // team menu.
    CommonValues::bSceneInfoArray[c.team ? 3 : 2] = c.panelSeen;
    c.team ? loadTeam() : loadSingle();
    CommonValues::bPopUpActive = c.popUp;
    // The OK button's own check, whatever its interactable state.
    button("OkButton").interactable = true;
    // The button was enabled by hand just before, so a refusal here comes from the click handler's
    // own check.
    click("OkButton");
    EXPECT_EQ(rt().sceneName(), c.okScene);
    // The rounds menu's back button returns to sLastScene, so OK has to record the menu it leaves.
    if (rt().sceneName() == "4_GameMenu1") EXPECT_EQ(CommonValues::sLastScene, c.team ? "3_TeamMenu" : "2_SingleMenu");
    else {
      click("BackButton");
      // Reached when OK was refused, so the seat menu is still loaded and Back can be tried in the
      // same case.
      EXPECT_EQ(rt().sceneName(), c.panelSeen && !c.popUp ? "1_ModeMenu" : (c.team ? "3_TeamMenu" : "2_SingleMenu"));
    }
  }
}

// Three levels in a ring: 0, 1, 2, then 0 again. Run for both menus because the level button waits
// for the panel of its own menu, chosen by iMenuScene.
TEST_F(SetUpMenusTest, DifficultyCyclesOnceItsMenusPanelIsClosed) {
  for (const bool team : {false, true}) {
    SCOPED_TRACE(team ? "team menu" : "single menu");
    startOver();
    team ? loadTeam() : loadSingle();
    click("LevelButton");
    EXPECT_EQ(CommonValues::iDifficultyLevel, 0) << "panel still shown";
    // In these menus this press also joins seat 8, which has no effect on the level.
    pressSeat(8);  // closes the panel
    int level = 0;
    for (int expected : {1, 2, 0, 1}) {
      click("LevelButton");
      level = CommonValues::iDifficultyLevel;
      EXPECT_EQ(level, expected);
      // The picture's index equals the level.
      EXPECT_EQ(shownPicture(*rt().find("LevelButton")->get<Image>()), expected);
    }
  }
}

// All choices are made before the menu loads, so pictures and OK button must be right from loading
// alone. Seats 2 and 7 are in teams 3 and 4, two teams, hence the enabled OK button.
TEST_F(SetUpMenusTest, ReturningFromTheRoundsMenuShowsTheSeatsAsChosen) {
  CommonValues::setGameMode(2);
  CommonValues::player(2)->mode = 1;
  CommonValues::player(2)->team = 3;
  CommonValues::player(7)->mode = 1;
  CommonValues::player(7)->team = 4;
  CommonValues::iDifficultyLevel = 2;
  loadTeam();
  EXPECT_EQ(seatPicture(2), 3);
  EXPECT_EQ(seatPicture(7), 4);
  EXPECT_EQ(seatPicture(1), 0);
  EXPECT_EQ(shownPicture(*rt().find("LevelButton")->get<Image>()), 2);
  EXPECT_TRUE(button("OkButton").interactable);
}

// Reuses the marker scenes and click helpers of the seat menus and adds the rounds scene.
class RoundsMenuTest : public SetUpMenusTest {
 protected:
  void loadRounds() {
    loadScene("4_GameMenu1", [](engine::Runtime& rt) {
      addSoundBoard(rt);
      addEventSystem(rt);
      auto& canvas = addCanvas(rt, "Canvas");
      auto& ok = addButton(rt, "OkButton", &canvas);
      ok.interactable = false;
      ok.bind(ok.object().add<OkButton4>(), &OkButton4::ClickButton);
      auto& back = addButton(rt, "BackButton", &canvas);
      back.bind(back.object().add<BackButton4>(), &BackButton4::ClickButton);
      auto& rounds = addButton(rt, "RoundsButton", &canvas);
      auto& rb = rounds.object().add<SelectRoundsButton>();
      // Three pictures for 10, 20 and 30 rounds; the index is rounds / 10 - 1, so 20 shows picture
      // 1.
      rb.RoundsArray = addPictures(rt, rounds.object(), 3);
      rounds.bind(rb, &SelectRoundsButton::ClickButton);
      // Built after the rounds button, so that the press that closes the panel does not
      // also change the rounds (components run in creation order).
      auto& panel = addElement(rt, "Panel", &canvas).add<CanvasMenuController4>();
      panel.mask = engine::Ref<Image>(&addMask(rt, &canvas));
      panel.CanvasObjectArray.emplace_back(&addElement(rt, "PanelEnglish", &canvas, false));
      panel.CanvasObjectArray.emplace_back(&addElement(rt, "PanelGerman", &canvas, false));
    });
  }
  int picture() { return shownPicture(*rt().find("RoundsButton")->get<Image>()); }
};

// The cycle runs 10, 20, 30 and starts at 20, so the first change gives 30, then 10, 20 and 30
// again.
TEST_F(RoundsMenuTest, FirstVisitCyclesFromTwentyOnward) {
  CommonValues::bGermanLanguage = true;
  loadRounds();
  EXPECT_TRUE(rt().find("PanelGerman"));
  EXPECT_EQ(picture(), 1);
  // Unlike in the seat menus the closing press does nothing else, because the panel's component is
  // created after the rounds button here.
  pressSeat(3);  // closes the panel only
  EXPECT_EQ(CommonValues::iMaxNumberOfRounds, 20);
  for (int rounds : {30, 10, 20, 30}) {
    pressSeat(6);  // every seat's button changes the rounds
    EXPECT_EQ(CommonValues::iMaxNumberOfRounds, rounds);
    EXPECT_EQ(picture(), rounds / 10 - 1);
  }
  // Choosing rounds enables the OK button and moves the focus to it.
  EXPECT_TRUE(button("OkButton").interactable);
  EXPECT_EQ(menuInput(rt()).selected(), &button("OkButton"));
  // Set by hand since no seat menu ran before this one; Back reads its target from here.
  CommonValues::sLastScene = "3_TeamMenu";
  click("BackButton");
  EXPECT_EQ(rt().sceneName(), "3_TeamMenu");
}

// The picture follows the stored 30 rounds, but the button's cycle does not: its first click gives
// 20, then 30, then 10.
TEST_F(RoundsMenuTest, PanelAlreadyClosedStartsTheCycleAtTwentyAgain) {
  CommonValues::bSceneInfoArray[4] = true;
  CommonValues::iMaxNumberOfRounds = 30;
  loadRounds();
  EXPECT_EQ(picture(), 2) << "the picture shows the party's rounds";
  for (int rounds : {20, 30, 10}) {
    click("RoundsButton");
    EXPECT_EQ(CommonValues::iMaxNumberOfRounds, rounds);
  }
  click("OkButton");
  EXPECT_EQ(rt().sceneName(), "4_GameMenu2");
}

}  // namespace
