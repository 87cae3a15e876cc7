// The stand-in main menu and game wheel keep a party going round after round.

#include <gtest/gtest.h>

#include "game/menus/StandInMenu.h"
#include "game/state/CommonValues.h"
#include "tests/game/PartyFixture.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using game::menus::StandInMenu;
using game::state::CommonValues;

// Drives StandInMenu as game wheel or main menu, then reads the scene name and the shared party
// values it leaves in CommonValues. Those values are static and outlive a test, so they are put
// back to defaults on both sides of it. A test that seats a party does so before load().
class StandInMenuTest : public testkit::RuntimeTest {
 protected:
  StandInMenuTest() { CommonValues::resetToDefaults(); }
  ~StandInMenuTest() override { CommonValues::resetToDefaults(); }
  void load(StandInMenu::Role role) {
    // The target scene is empty because the tests read only its name.
    rt().scenes().add("5_Minigame1", [](engine::Runtime&) {});
    loadScene("standIn", [role](engine::Runtime& r) { r.createObject("StandInMenu").add<StandInMenu>().role = role; });
  }
};

TEST_F(StandInMenuTest, WheelStartsTheBallArenaOnAButtonAfterItsDelay) {
  load(StandInMenu::Role::GameWheel);
  // No time has passed since the load, so this press falls inside the delay and must be ignored.
  pads().tap("P3_Button0");
  frames(2);
  EXPECT_EQ(rt().sceneName(), "standIn") << "a press that left the last scene does not count";
  advance(1.0);
  pads().tap("P3_Button0");
  frames(2);
  EXPECT_EQ(rt().sceneName(), "5_Minigame1");
  EXPECT_EQ(CommonValues::iGameIndex, 1);
  EXPECT_EQ(CommonValues::GameLevel(), 0);
}

TEST_F(StandInMenuTest, MainMenuStartsTheSameSeatsOverAsANewParty) {
  gametest::seatParty(2, {2, 5, 7}, {1, 2, 2});
  CommonValues::player(5)->score = 12;
  // Mode 3 must come back as 1 below, which shows that a restart also returns such a seat to play.
  CommonValues::player(7)->mode = 3;
  CommonValues::iNumberOfRounds = 20;
  load(StandInMenu::Role::MainMenu);
  advance(1.0);
  pads().tap("P1_Button0");
  frames(2);
  EXPECT_EQ(rt().sceneName(), "5_Minigame1");
  EXPECT_EQ(CommonValues::iNumberOfRounds, 0);
  for (int s = 1; s <= 8; ++s) {
    const auto& p = *CommonValues::player(s);
    SCOPED_TRACE(s);
    EXPECT_EQ(p.index, s);
    EXPECT_EQ(p.score, 0);
    EXPECT_EQ(p.mode, (s == 2 || s == 5 || s == 7) ? 1 : 0);
  }
  EXPECT_EQ(CommonValues::player(7)->team, 2);
  EXPECT_EQ(CommonValues::GameMode(), 2);
}

TEST_F(StandInMenuTest, NoPartyYetMeansFourSeatsInSingleMode) {
  // Called without a scene, since it works on the shared state alone.
  StandInMenu::restartParty();
  EXPECT_EQ(CommonValues::GameMode(), 1);
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(CommonValues::player(s)->mode, s <= 4 ? 1 : 0);
}

}  // namespace
