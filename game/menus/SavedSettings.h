#pragma once
// The user settings kept between runs, read into the shared game state: language,
// music and information panels, and a saved controller assignment.

namespace engine {
class SettingsStore;
}

namespace game::menus {

/// Reads "GermanLanguage", "InfoDeactive", "MusicDeactive" and, when "PlayerAssignment"
/// is 1, the seats' controllers ("PlayerPosition1" … "PlayerPosition8": 1 … 8 a
/// controller, 9 none) and "EventSystemPlayer". Values outside those ranges leave the
/// seat as it is.
void loadSavedSettings(const engine::SettingsStore& store);

}  // namespace game::menus
