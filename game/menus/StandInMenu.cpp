/*
 * Waits for a press of a controller's own button, then loads the ball arena. In the MainMenu role
 * it first resets the party through restartParty, while the GameWheel role keeps the scores and
 * the round count as they are. onFirstFrame notes the time from which fInputDelay is measured.
 */
#include "game/menus/StandInMenu.h"

#include "engine/core/Runtime.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::menus {

using game::state::CommonMethods;
using game::state::CommonValues;

namespace {
constexpr int kBallArena = 1;  // minigame number
}

void StandInMenu::onFirstFrame() {
  fShownAt_ = runtime().time().now();
  if (auto* board = game::sound::AudioManager::of(*this)) {
    if (role == Role::MainMenu) board->startGameMenuMusic();
    else if (!board->startGameMenuMusic2IsRunning()) board->startGameMenuMusic2();
  }
}

void StandInMenu::restartParty() {
  bool anySeat = false;
  for (auto& p : CommonValues::PlayerParameterArray) anySeat = anySeat || p.mode != 0;
  // With no seat taken or no mode chosen, mode 1 is set and seats 1 to 4 are filled.
  if (!anySeat || CommonValues::GameMode() == 0) {
    CommonValues::setGameMode(1);
    for (int s = 1; s <= 8; ++s) CommonValues::player(s)->mode = s <= 4 ? 1 : 0;
  }
  for (int s = 1; s <= 8; ++s) {
    auto& p = *CommonValues::player(s);
    // Modes other than 0 become 1, so a seat knocked out with mode 3 plays again.
    const int mode = p.mode != 0 ? 1 : 0;
    const int team = p.team;
    const std::string colourName = p.color_text;
    const engine::Vec4 colour = p.color;
    // Resets the whole record, so whatever must survive is copied out above and put back below.
    p = {};
    p.index = s;
    p.mode = mode;
    p.team = CommonValues::GameMode() == 2 ? team : 0;
    p.color_text = colourName;
    p.color = colour;
  }
  CommonValues::iNumberOfRounds = 0;
  CommonValues::sCanvasSuddenDeathText = "OK";
  CommonValues::iCanvasSuddenDeathTextSize = 200;
  // Recounted last, once the seats' modes and teams are final.
  CommonMethods::countNumberOfPlayer();
  CommonMethods::countNumberOfTeams();
}

void StandInMenu::onFrame() {
  if (bLeaving_ || runtime().time().now() - fShownAt_ < fInputDelay) return;
  bool pressed = false;
  for (const auto& row : CommonValues::sControllerDefaultArray) pressed = pressed || input().buttonDown(row[3]);
  if (!pressed) return;
  // Set before loading so that a later frame of this scene cannot start the change twice.
  bLeaving_ = true;
  if (auto* board = game::sound::AudioManager::of(*this)) board->playMaskDisapear();
  if (role == Role::MainMenu) restartParty();
  CommonValues::iGameIndex = kBallArena;
  CommonValues::setGameLevel(0);
  loadScene(CommonValues::sceneName(game::state::scene::minigame(kBallArena)));
}

}  // namespace game::menus
