/*
 * Lets each seat join or leave the party and enables the OK button once enough seats or teams take
 * part. SeatMenuButton holds the common flow: read the record, step it on a click, show the
 * picture, check the party. SelectPlayerButton supplies the steps for single mode and
 * SelectPlayerButton3 those for teams. The seat record in CommonValues is the shared state, so
 * step must write it before partyMayStart counts.
 */
#include "game/menus/SelectPlayerButton.h"

#include <algorithm>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::menus {

using game::state::CommonMethods;
using game::state::CommonValues;

namespace {
// A party needs two seats (single mode) or two teams (team mode).
constexpr int kFewestToStart = 2;
}  // namespace

void SeatMenuButton::onCreate() {
  PlayerIndex = seatNumberFromName(object().name());
  // This check must come before readRecord and pictureOfRecord, which use the record without
  // testing for null.
  if (!CommonValues::player(PlayerIndex)) {
    engine::setupError(*this, "no seat digit in the name \"" + object().name() + "\"");
    return;
  }
  OkButton = engine::partnerObject(*this, "OkButton");
  PlayerButtonImage = engine::partnerOn<engine::ui::Image>(*this, object());
  readRecord();
  showPicture(*this, PlayerButtonImage.get(), oPlayerModeArray, pictureOfRecord());
  SetOkButtonActive();
}

void SeatMenuButton::onFrame() {
  // A name without a digit gives seat 0, for which no button is read. A press of the seat's own
  // button takes the same path as a click on screen.
  if (PlayerIndex >= 1 && seatButtonDown(*this, PlayerIndex)) ClickButton();
}

void SeatMenuButton::ClickButton() {
  if (!CommonValues::player(PlayerIndex)) return;
  if (step()) showPicture(*this, PlayerButtonImage.get(), oPlayerModeArray, shownPicture());
  // Runs even when step changed nothing, so the OK button matches the present party after every
  // click.
  SetOkButtonActive();
}

void SeatMenuButton::SetOkButtonActive() {
  // focusButton also moves the selection to the OK button, so it takes the focus each time this
  // runs with enough seats or teams.
  if (partyMayStart())
    focusButton(*this, OkButton.get());
  else
    setInteractable(*this, OkButton.get(), false);
}

int SelectPlayerButton::pictureOfRecord() const { return CommonValues::player(PlayerIndex)->mode != 0 ? 1 : 0; }

void SelectPlayerButton::readRecord() { PlayerMode = CommonValues::player(PlayerIndex)->mode; }

bool SelectPlayerButton::step() {
  // A seat whose mode is neither 0 nor 1 cannot be toggled: a click leaves its record and picture
  // as they are.
  if (PlayerMode != 0 && PlayerMode != 1) return false;
  PlayerMode = PlayerMode == 0 ? 1 : 0;
  CommonValues::player(PlayerIndex)->mode = PlayerMode;
  return true;
}

bool SelectPlayerButton::partyMayStart() const {
  // The count is refreshed first because the click may just have changed a record; NumberOfPlayers
  // is read only afterwards.
  CommonMethods::countNumberOfPlayer();
  return CommonValues::NumberOfPlayers() >= kFewestToStart;
}

int SelectPlayerButton3::pictureOfRecord() const { return CommonValues::player(PlayerIndex)->team; }

void SelectPlayerButton3::readRecord() {
  PlayerMode = CommonValues::player(PlayerIndex)->mode;
  PlayerTeam = CommonValues::player(PlayerIndex)->team;
}

bool SelectPlayerButton3::step() {
  // One picture per team and one for no team; a longer list would name teams without a
  // record, so the cycle ends at the last team either way.
  const int pictures = std::min(static_cast<int>(oPlayerModeArray.size()), game::state::kTeamCount + 1);
  // With three pictures and at least two teams, the clicks lead from team 0 to 1, to 2 and back to
  // 0. Mode and team change together, so after a step the mode is 0 exactly when the team is 0.
  if (PlayerTeam + 1 >= pictures) {
    PlayerMode = 0;
    PlayerTeam = 0;
  } else {
    PlayerMode = 1;
    PlayerTeam += 1;
  }
  auto& p = *CommonValues::player(PlayerIndex);
  p.mode = PlayerMode;
  p.team = PlayerTeam;
  return true;
}

bool SelectPlayerButton3::partyMayStart() const {
  CommonMethods::countNumberOfPlayer();
  CommonMethods::countNumberOfTeams();
  // The number of teams decides here, not the number of seats: two seats in the same team are not
  // enough to start.
  return CommonValues::NumberOfTeams() >= kFewestToStart;
}

}  // namespace game::menus
