/*
 * Copies the stored user settings into the shared CommonValues state, and takes over a controller
 * assignment only if one was completed. It writes the same values that the menus read and
 * PlayerAssignment later replaces.
 */
#include "game/menus/SavedSettings.h"

#include <string>

#include "engine/store/SettingsStore.h"
#include "game/state/CommonValues.h"

namespace game::menus {

using game::state::CommonValues;

void loadSavedSettings(const engine::SettingsStore& store) {
  CommonValues::bGermanLanguage = store.getInt("GermanLanguage") != 0;
  if (store.getInt("InfoDeactive") != 0) {
    CommonValues::bInfoDeactive = true;
    // Marks the information panel of every scene as closed, so that menuReady does not wait for
    // panels.
    CommonValues::bSceneInfoArray.fill(true);
  } else {
    CommonValues::bInfoDeactive = false;
  }
  CommonValues::bMusicDeactive = store.getInt("MusicDeactive") != 0;

  if (store.getInt("PlayerAssignment") != 1) return;
  for (int seat = 1; seat <= 8; ++seat) {
    const int v = store.getInt("PlayerPosition" + std::to_string(seat));
    auto& row = CommonValues::sControllerInputArray[static_cast<size_t>(seat - 1)];
    // A 9 gives the seat the row without a controller, and a 3 gives it the default row of
    // controller 3. Any other value outside 1 to 8 falls through both tests, which also keeps the
    // array index in range.
    if (v == 9) row = game::state::controllerRow(9);
    else if (v >= 1 && v <= 8) row = CommonValues::sControllerDefaultArray[static_cast<size_t>(v - 1)];
  }
  if (store.hasKey("EventSystemPlayer")) {
    const int v = store.getInt("EventSystemPlayer");
    if (v >= 1 && v <= 8) CommonValues::iEventSystemPlayer = v;
  }
}

}  // namespace game::menus
