/*
 * Moves a highlight round four pictures on a timer and lets a seat's button freeze it, after which
 * OK loads the matching minigame. Creation opens the inherited information panel, and the wheel
 * waits until that has been closed. onFrame then drives step and the stop toggle; stopping copies
 * this wheel's iGameIndex to CommonValues::iGameIndex, and ClickOkButton reads only that copy.
 */
#include "game/menus/CanvasMenuController5.h"

#include "engine/core/Partners.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/menus/MenuSupport.h"
#include "game/sound/AudioManager.h"

namespace game::menus {

using game::state::CommonValues;
namespace scene = game::state::scene;

void CanvasMenuController5::onCreate() {
  oOkButtonObj = engine::partnerObject(*this, "OkButton");
  oBackButtonObj = engine::partnerObject(*this, "BackButton");
  // Nothing in this scene makes it interactable again: a party does not go back from here.
  setInteractable(*this, oBackButtonObj.get(), false);
  openPanel();
}

void CanvasMenuController5::onFirstFrame() {
  if (!oAudioManagerComp) return;
  oAudioManagerComp->stopGameMenuMusic();
  if (!oAudioManagerComp->startGameMenuMusic2IsRunning()) oAudioManagerComp->startGameMenuMusic2();
}

void CanvasMenuController5::tint(int entry, engine::Vec4 colour) {
  auto obj = engine::partnerAt(*this, oCanvasGameWheelArray, static_cast<size_t>(entry), "the wheel entries");
  if (!obj) return;
  if (auto* image = engine::partnerOn<engine::ui::Image>(*this, *obj)) image->color = colour;
}

// On entry iGameIndex is the position to highlight, counted from 0; after the increment it is the
// number of the highlighted minigame, counted from 1. At 4 it wraps: position 3 gets the plain
// colour, position 0 the dark one, and iGameIndex ends at 1.
void CanvasMenuController5::step() {
  int previous;
  if (iGameIndex > kEntries - 1) {
    iGameIndex = 0;
    previous = kEntries - 1;
  } else {
    previous = iGameIndex == 0 ? kEntries - 1 : iGameIndex - 1;
  }
  tint(previous, oColorUnselected);
  tint(iGameIndex, oColorSelected);
  if (oAudioManagerComp) oAudioManagerComp->playSpinningWheel();
  fTime = kStepSeconds;
  iGameIndex += 1;
}

void CanvasMenuController5::onFrame() {
  // The wheel stands still while its panel is shown, also in the frame that closes it.
  if (!infoSeen() && !CommonValues::bPopUpActive) {
    closePanelOnSeatButton();
    // Returning here keeps the press that closed the panel from also stopping the wheel below.
    return;
  }
  fTime -= static_cast<float>(time().delta());
  // After a stop longer than one step fTime is below zero, so the wheel moves on in the frame
  // after its release.
  if (fTime < 0.0f && !bStopGameWheel) step();
  if (!menuReady(scene::kGameWheel)) return;
  for (int seat = 1; seat <= CommonValues::MaxNumberOfPlayers(); ++seat) {
    if (!seatButtonDown(*this, seat)) continue;
    if (!bStopGameWheel) {
      bStopGameWheel = true;
      CommonValues::iGameIndex = iGameIndex;
      activateOkButton();
      if (oAudioManagerComp) oAudioManagerComp->playSpinningWheelStop();
    } else {
      bStopGameWheel = false;
      setInteractable(*this, oOkButtonObj.get(), false);
    }
  }
}

void CanvasMenuController5::activateOkButton() { focusButton(*this, oOkButtonObj.get()); }

void CanvasMenuController5::ClickOkButton() {
  if (!infoSeen()) return;
  const int game = CommonValues::iGameIndex;
  if (game < 1 || game > kEntries) return;
  const std::string& name = CommonValues::sceneName(scene::minigame(game));
  // Checked before the level is set, so a refused pick leaves the level as it was and another can
  // be made.
  if (!runtime().scenes().isBuilt(name)) {
    engine::setupError(*this, "minigame " + std::to_string(game) + " (scene \"" + name +
                                  "\") is not built yet; pick another");
    return;
  }
  // Stage variants exist for the bomber and tank arenas only.
  const bool variants = game == 2 || game == 3;
  CommonValues::setGameLevel(variants ? random().range(0, CommonValues::iMaxNumberOfGameLevel) : 0);
  loadScene(name);
}

void CanvasMenuController5::ClickBackButton() {
  if (!infoSeen()) return;
  loadScene(CommonValues::sceneName(scene::kRoundsMenu));
}

}  // namespace game::menus
