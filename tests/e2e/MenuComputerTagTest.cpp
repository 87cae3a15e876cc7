// The "CPU" tag of the seat buttons in the real seat menus: it shows exactly for a seat
// that is in the party without a controller (the computer will play it), and follows
// the choice and the assignment while the menu is open. On the markers of the
// controller-assignment pop-up it follows the assignment being made.

#include <gtest/gtest.h>

#include <string>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiService.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"
#include "tests/e2e/SavedFourPads.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::InputControl;
using game::state::CommonValues;

// Controllers 1 … 4 at seats 1 … 4; seats 5 … 8 without one; panels off.
class MenuComputerTagTest : public e2e::SavedFourPadsTest {
 protected:
  void open(const char* scene) {
    for (int s = 1; s <= 8; ++s) CommonValues::player(s)->mode = CommonValues::player(s)->team = 0;
    ASSERT_TRUE(rt().loadSceneNow(scene));
    frames(2);
  }
  void click(int seat) {
    std::string why;
    ASSERT_TRUE(engine::ui::clickObject(rt(), "Player" + std::to_string(seat), why)) << why;
    frames(2);
  }
  bool tagShown(int seat, const std::string& owner = "Player") {
    const engine::SceneObject* button = rt().find(owner + std::to_string(seat));
    const engine::SceneObject* tag = button ? button->findChild("CpuTag") : nullptr;
    EXPECT_NE(tag, nullptr) << "seat " << seat;
    return tag && tag->activeInHierarchy();
  }
};

TEST_F(MenuComputerTagTest, TheTagShowsForAChosenSeatWithoutAController) {
  struct Case {
    int seat;
    bool chosen;
    bool tag;
  };
  const Case cases[] = {{1, false, false}, {1, true, false}, {5, false, false}, {5, true, true},
                        {4, true, false},  {8, true, true},  {8, false, false}};
  for (const char* scene : {"2_SingleMenu", "3_TeamMenu"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(scene) + " seat " + std::to_string(c.seat) + (c.chosen ? " chosen" : " not chosen"));
      open(scene);
      if (c.chosen) click(c.seat);  // in, or team 1
      EXPECT_EQ(CommonValues::player(c.seat)->mode, c.chosen ? 1 : 0);
      EXPECT_EQ(tagShown(c.seat), c.tag);
    }
  }
}

TEST_F(MenuComputerTagTest, TheTagFollowsTheChoiceAndTheAssignmentLive) {
  open("3_TeamMenu");
  click(6);
  EXPECT_TRUE(tagShown(6)) << "team 1, no controller";
  for (int t = 2; t <= 5; ++t) click(6);  // teams 2, 3, 4, then no team
  EXPECT_EQ(CommonValues::player(6)->team, 0);
  EXPECT_FALSE(tagShown(6)) << "out of the party again";

  open("2_SingleMenu");
  click(6);
  ASSERT_TRUE(tagShown(6));
  // An assignment finishing now gives seat 6 controller 5.
  CommonValues::sControllerInputArray[5] = game::state::controllerRow(5);
  frames(1);
  EXPECT_FALSE(tagShown(6)) << "a human's seat now";
  // After a minigame a computer seat's row names its command slots: still the computer's.
  CommonValues::sControllerInputArray[5] = game::state::computerRow(6);
  frames(1);
  EXPECT_TRUE(tagShown(6));
}

TEST_F(MenuComputerTagTest, TheAssignmentsMarkersTagMembersWhoseTurnPassedWithoutAController) {
  std::string error;
  ASSERT_TRUE(content::applyParty({"single:1,2,3", 0, 10}, rt(), error)) << error;
  ASSERT_TRUE(rt().loadSceneNow("0_MainMenu"));
  frames(2);
  const auto click = [this](const char* object) {
    std::string why;
    ASSERT_TRUE(engine::ui::clickObject(rt(), object, why)) << object << ": " << why;
    frames(2);
  };
  click("GamePlayer");  // PLAYER SETTING: the assignment opens at seat 1
  for (int s = 1; s <= 8; ++s) EXPECT_FALSE(tagShown(s, "SeatMarkerPlace")) << "nothing decided yet: seat " << s;
  click("NoPlayerButton");  // seat 1: no controller
  pads().tap(2, InputControl::Button0);  // seat 2: controller 2
  frames(2);
  click("NoPlayerButton");  // seat 3: no controller
  click("NoPlayerButton");  // seat 4: no controller, but not in the party
  EXPECT_TRUE(tagShown(1, "SeatMarkerPlace"));
  EXPECT_FALSE(tagShown(2, "SeatMarkerPlace")) << "controller 2 claimed it";
  EXPECT_TRUE(tagShown(3, "SeatMarkerPlace"));
  EXPECT_FALSE(tagShown(4, "SeatMarkerPlace")) << "not in the party";
  EXPECT_FALSE(tagShown(5, "SeatMarkerPlace")) << "its turn has not come";
}

}  // namespace
