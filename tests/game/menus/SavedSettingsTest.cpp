// Saved settings read into the shared game state.

#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "game/menus/SavedSettings.h"
#include "game/state/CommonValues.h"

namespace {

using game::state::CommonValues;

// Needs no runtime: loading reads a store and writes CommonValues. Each test gets its own empty
// memory store, while the static CommonValues must be reset on both sides.
class SavedSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { CommonValues::resetToDefaults(); }
  void TearDown() override { CommonValues::resetToDefaults(); }
  engine::MemorySettingsStore store;
};

TEST_F(SavedSettingsTest, LanguageMusicAndPanels) {
  store.setInt("GermanLanguage", 1);
  store.setInt("InfoDeactive", 1);
  game::menus::loadSavedSettings(store);
  EXPECT_TRUE(CommonValues::bGermanLanguage);
  EXPECT_TRUE(CommonValues::bInfoDeactive);
  // No key was stored for the music, so a missing entry must read as "not deactivated".
  EXPECT_FALSE(CommonValues::bMusicDeactive);
  for (bool seen : CommonValues::bSceneInfoArray) EXPECT_TRUE(seen) << "panels off: every panel counts as seen";
}

// Loads twice from one store. The first load lacks the "PlayerAssignment" mark and must ignore the
// positions; the second has it and applies them seat by seat.
TEST_F(SavedSettingsTest, ControllerAssignmentOnlyWhenSavedComplete) {
  store.setInt("PlayerPosition1", 3);
  store.setInt("PlayerPosition2", 9);
  store.setInt("EventSystemPlayer", 3);
  game::menus::loadSavedSettings(store);
  EXPECT_EQ(CommonValues::sControllerInputArray[0][3], "P1_Button0") << "no PlayerAssignment: grid untouched";
  EXPECT_EQ(CommonValues::iEventSystemPlayer, 1);

  store.setInt("PlayerAssignment", 1);
  store.setInt("PlayerPosition4", 42);  // out of range: seat left as it is
  game::menus::loadSavedSettings(store);
  // Column 0 is the horizontal axis and column 3 the button; checking both shows that seat 1 got
  // the whole row of controller 3.
  EXPECT_EQ(CommonValues::sControllerInputArray[0][0], "P3_Horizontal");
  EXPECT_EQ(CommonValues::sControllerInputArray[0][3], "P3_Button0");
  // 9 is a valid stored position, a seat without a controller, and is applied like any other.
  EXPECT_EQ(CommonValues::sControllerInputArray[1][3], "P9_Button0");
  EXPECT_EQ(CommonValues::sControllerInputArray[3][3], "P4_Button0");
  EXPECT_EQ(CommonValues::iEventSystemPlayer, 3);
}

// Positions are accepted from 1 to 9, the menu controller from 1 to 8. Anything else keeps the
// earlier value: 10 / 9 leaves seat 2 on row 2 and the menus on controller 1, whereas 9 / 1 gives
// seat 2 the empty row.
TEST_F(SavedSettingsTest, StoredValuesOutOfRangeKeepEveryRowAValidSetOfInputNames) {
  struct Case {
    int position;        ///< stored for seat 2
    int eventSystem;     ///< stored "EventSystemPlayer"
    int expectedRow;     ///< controller row seat 2 ends with (its earlier one: 2)
    int expectedMenu;    ///< iEventSystemPlayer after the load (earlier: 1)
  };
  // The smallest int is written as a subtraction because 2147483648 does not fit an int as a
  // literal.
  const Case cases[] = {
      {0, 0, 2, 1},       {-1, -5, 2, 1},        {10, 9, 2, 1},       {2147483647, 2147483647, 2, 1},
      {-2147483647 - 1, 8, 2, 8}, {9, 1, 9, 1},  {5, 4, 5, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " / " + std::to_string(c.eventSystem));
    // A rejected value keeps what was there before, so each case must start from the defaults that
    // its expectations name.
    CommonValues::resetToDefaults();
    store.deleteAll();
    store.setInt("PlayerAssignment", 1);
    store.setInt("PlayerPosition2", c.position);
    store.setInt("EventSystemPlayer", c.eventSystem);
    game::menus::loadSavedSettings(store);
    EXPECT_EQ(CommonValues::sControllerInputArray[1], game::state::controllerRow(c.expectedRow));
    EXPECT_EQ(CommonValues::iEventSystemPlayer, c.expectedMenu);
    for (const auto& row : CommonValues::sControllerInputArray) {
      // Checks all eight rows, also those of seats with nothing stored: each must equal one of the
      // nine known rows, never a mix or a made-up name.
      bool known = row == game::state::controllerRow(9);
      for (int k = 1; k <= 8; ++k) known = known || row == game::state::controllerRow(k);
      EXPECT_TRUE(known);
    }
  }
}

}  // namespace
