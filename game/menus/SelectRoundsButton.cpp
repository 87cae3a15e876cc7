/*
 * Steps the party's round limit through a ring of three choices, by click or by a seat's own
 * button. Both routes meet in ChangeNumberOfRounds, where nothing happens until menuReady holds;
 * after that a change moves selectCounter, the picture and iMaxNumberOfRounds together.
 */
#include "game/menus/SelectRoundsButton.h"

#include <algorithm>

#include "engine/core/Partners.h"
#include "engine/ui/Image.h"
#include "game/state/CommonValues.h"

namespace game::menus {

using game::state::CommonValues;
namespace scene = game::state::scene;

void SelectRoundsButton::onCreate() {
  OkButton = engine::partnerObject(*this, "OkButton");
  buttonImage = engine::partnerOn<engine::ui::Image>(*this, object());
  // A party's rounds are 10, 20 or 30; anything else set on the command line shows the
  // nearest picture.
  selectCounter = std::clamp(CommonValues::iMaxNumberOfRounds / 10 - 1, 0, kChoices - 1);
  // 20 rounds give 20 / 10 - 1 = 1; 50 give 4, which the clamp cuts to 2.
  showPicture(*this, buttonImage.get(), RoundsArray, selectCounter);
  if (menuReady(scene::kRoundsMenu)) selectCounter = 0;
}

void SelectRoundsButton::onFrame() {
  for (int seat = 1; seat <= CommonValues::MaxNumberOfPlayers(); ++seat)
    if (seatButtonDown(*this, seat)) ChangeNumberOfRounds();
}

void SelectRoundsButton::ClickButton() { ChangeNumberOfRounds(); }

void SelectRoundsButton::ChangeNumberOfRounds() {
  if (!menuReady(scene::kRoundsMenu)) return;
  // From 2 the step reaches 3 and wraps to 0, writing 0 * 10 + 10 = 10 rounds.
  selectCounter += 1;
  if (selectCounter > kChoices - 1) selectCounter = 0;
  showPicture(*this, buttonImage.get(), RoundsArray, selectCounter);
  CommonValues::iMaxNumberOfRounds = selectCounter * 10 + 10;
  SetOkButtonActive();
}

void SelectRoundsButton::SetOkButtonActive() { focusButton(*this, OkButton.get()); }

}  // namespace game::menus
