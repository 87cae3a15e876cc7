/*
 * Handles the main menu's clicks by changing the shared party state in CommonValues and then
 * loading a scene or quitting. The round count links the buttons: a new party sets it to 0, and
 * ContinueButton reads it on creation to decide whether there is a party to resume.
 */
#include "game/menus/MainMenuButtons.h"

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/state/CommonValues.h"

namespace game::menus {

using game::state::CommonValues;
namespace scene = game::state::scene;

void NewGameButton::ClickButton() {
  if (CommonValues::bPopUpActive) return;
  for (int i = 0; i < CommonValues::MaxNumberOfPlayers(); ++i) {
    auto& p = CommonValues::PlayerParameterArray.at(static_cast<size_t>(i));
    // Seat numbers start at 1 while the array starts at 0, so element 0 holds seat 1.
    p.index = i + 1;
    p.state = p.score = p.score_ranking = p.death_ranking = p.ranking_last_game = 0;
    p.mode = p.team = p.team_score = p.team_ranking = p.team_score_last_game = p.team_ranking_last_game = 0;
  }
  for (int t = 0; t < CommonValues::MaxNumberOfTeams(); ++t) CommonValues::TeamParameterArray.at(static_cast<size_t>(t)) = {};
  CommonValues::iNumberOfRounds = 0;
  loadScene(CommonValues::sceneName(scene::kModeMenu));
}

void ContinueButton::onCreate() {
  // This is evaluated once, when the button is created. With a maximum of 20 rounds, 1 to 19
  // played rounds enable it, while 0 and 20 disable it.
  if (auto* button = engine::partnerOn<engine::ui::Button>(*this, object()))
    button->interactable = CommonValues::iNumberOfRounds > 0 && CommonValues::iNumberOfRounds < CommonValues::iMaxNumberOfRounds;
}

void ContinueButton::ClickButton() {
  if (CommonValues::bPopUpActive) return;
  CommonValues::sLastScene = runtime().sceneName();
  loadScene(CommonValues::sceneName(scene::kScoreOverview));
}

void ExitButton::ClickButton() {
  if (CommonValues::bPopUpActive) return;
  // The flags are stored as 0 or 1, and loadSavedSettings reads a nonzero value as true.
  store().setInt("MusicDeactive", CommonValues::bMusicDeactive ? 1 : 0);
  store().setInt("InfoDeactive", CommonValues::bInfoDeactive ? 1 : 0);
  quitProgram();
}

}  // namespace game::menus
