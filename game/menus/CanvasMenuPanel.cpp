/*
 * Shows a scene's information panel until a seat button dismisses it, with the scene's entry in
 * bSceneInfoArray as the memory of that. openPanel runs on creation and reads the entry;
 * closePanelOnSeatButton runs per frame and sets it, after which it returns early. A derived class
 * that overrides onCreate or onFrame has to call these two itself.
 */
#include "game/menus/CanvasMenuPanel.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/menus/MenuSupport.h"
#include "game/sound/AudioManager.h"

namespace game::menus {

using game::state::CommonValues;

// A reference, so closing can write through it; at() throws for a scene index outside the array.
bool& CanvasMenuPanel::infoSeen() const { return CommonValues::bSceneInfoArray.at(static_cast<size_t>(iSceneIndex)); }

void CanvasMenuPanel::hidePanel() {
  for (auto& item : oCanvasObjectArray)
    if (item) item->setActive(false);
  if (mask)
    engine::anim::fireTrigger(*this, mask->object(), "ClearMask");
  else
    engine::setupError(*this, "no mask");
}

void CanvasMenuPanel::openPanel() {
  // Looked up before the early return, since the game wheel uses the sound board even when the
  // panel was already seen.
  oAudioManagerComp = sound::AudioManager::of(*this);
  if (oAudioManagerComp) oAudioManagerObj = engine::Ref<engine::SceneObject>(&oAudioManagerComp->object());
  if (infoSeen()) {
    hidePanel();
    return;
  }
  if (oAudioManagerComp) oAudioManagerComp->playGameInfoApear();
  const size_t shown = CommonValues::bGermanLanguage ? 1 : 0;
  if (auto panel = engine::partnerAt(*this, oCanvasObjectArray, shown, "the information panel items")) panel->setActive(true);
}

bool CanvasMenuPanel::closePanelOnSeatButton() {
  if (infoSeen() || CommonValues::bPopUpActive) return false;
  bool closed = false;
  // Every seat is looked at, also after one has closed the panel in this frame.
  for (int seat = 1; seat <= CommonValues::MaxNumberOfPlayers(); ++seat) {
    if (!seatButtonDown(*this, seat)) continue;
    hidePanel();
    if (oAudioManagerComp) oAudioManagerComp->playMaskDisapear();
    infoSeen() = true;
    closed = true;
  }
  return closed;
}

void CanvasMenuPanel::onCreate() { openPanel(); }

void CanvasMenuPanel::onFrame() { closePanelOnSeatButton(); }

}  // namespace game::menus
