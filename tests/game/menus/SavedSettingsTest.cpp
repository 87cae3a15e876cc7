// Saved settings read into the shared game state.

#include <gtest/gtest.h>

#include "engine/store/SettingsStore.h"
#include "game/menus/SavedSettings.h"
#include "game/state/CommonValues.h"

namespace {

using game::state::CommonValues;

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
  EXPECT_FALSE(CommonValues::bMusicDeactive);
  for (bool seen : CommonValues::bSceneInfoArray) EXPECT_TRUE(seen) << "panels off: every panel counts as seen";
}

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
  EXPECT_EQ(CommonValues::sControllerInputArray[0][0], "P3_Horizontal");
  EXPECT_EQ(CommonValues::sControllerInputArray[0][3], "P3_Button0");
  EXPECT_EQ(CommonValues::sControllerInputArray[1][3], "P9_Button0");
  EXPECT_EQ(CommonValues::sControllerInputArray[3][3], "P4_Button0");
  EXPECT_EQ(CommonValues::iEventSystemPlayer, 3);
}

}  // namespace
