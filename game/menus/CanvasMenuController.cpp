/*
 * Runs the main menu on two values, iPopUpCounter and the shared flag bPopUpActive. Creation loads
 * the settings, then either opens the language page or, when the pages were seen before, uncovers
 * the menu at once. While bPopUpActive is set, the logo and flags turn pages, a controller button
 * closes the last one, and the setting buttons do nothing; once it is clear, those buttons work
 * and the music starts. Page turns go through delayedPopUpChange, locked by isCoroutineStarted,
 * except that the German flag swaps pages directly. Music and info changes go to the shared state,
 * the store and the button text.
 */
#include "game/menus/CanvasMenuController.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SavedSettings.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"

namespace game::menus {

using game::state::CommonValues;

namespace {
constexpr int kLanguagePage = 5;  // the first page shown
// Returned by reference so the same entry is both read and set; ClickInfoButton resets or sets it
// together with the entries of the other scenes.
bool& pagesSeen() { return CommonValues::bSceneInfoArray[game::state::scene::kMainMenu]; }
}  // namespace

const char* CanvasMenuController::musicText(bool off, bool german) {
  if (off) return german ? "MUSIK: AUS" : "MUSIC: OFF";
  return german ? "MUSIK: AN" : "MUSIC: ON";
}
const char* CanvasMenuController::infoText(bool off, bool german) {
  if (off) return german ? "INFO: AUS" : "INFO: OFF";
  return german ? "INFO: AN" : "INFO: ON";
}
const char* CanvasMenuController::playerText(bool german) { return german ? "SPIELER EINSTELLUNG" : "PLAYER SETTING"; }

void CanvasMenuController::setTexts() {
  const bool de = CommonValues::bGermanLanguage;
  if (gameInfoText) gameInfoText->text = infoText(CommonValues::bInfoDeactive, de);
  if (gameMusicText) gameMusicText->text = musicText(CommonValues::bMusicDeactive, de);
  if (gamePlayerText) gamePlayerText->text = playerText(de);
}

void CanvasMenuController::GetSavedSettings() {
  loadSavedSettings(store());
  setTexts();
}

engine::SceneObject* CanvasMenuController::page(const std::vector<engine::Ref<engine::SceneObject>>& pages, int index) {
  if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
  return pages[static_cast<size_t>(index)].get();
}

void CanvasMenuController::setPage(const std::vector<engine::Ref<engine::SceneObject>>& pages, int index, bool active) {
  if (auto* p = page(pages, index)) p->setActive(active);
}

const std::vector<engine::Ref<engine::SceneObject>>& CanvasMenuController::currentPages() const {
  return CommonValues::bGermanLanguage ? oCanvasObjectGermanArray : oCanvasObjectArray;
}

void CanvasMenuController::fireMask(const char* trigger) {
  if (mask)
    engine::anim::fireTrigger(*this, mask->object(), trigger);
  else
    engine::setupError(*this, "no mask");
}

void CanvasMenuController::onCreate() {
  audioManagerComp = sound::AudioManager::of(*this);
  if (audioManagerComp) audioManagerObj = engine::Ref<engine::SceneObject>(&audioManagerComp->object());
  if (auto* o = engine::partnerObject(*this, "GameMusic")) gameMusicText = engine::partnerBelow<engine::ui::Text>(*this, *o);
  if (auto* o = engine::partnerObject(*this, "GameInfo")) gameInfoText = engine::partnerBelow<engine::ui::Text>(*this, *o);
  if (auto* o = engine::partnerObject(*this, "GamePlayer")) gamePlayerText = engine::partnerBelow<engine::ui::Text>(*this, *o);
  if (auto* sceneless = engine::partnerObject(*this, "CanvasSceneless")) {
    popUpPlayerAssignment = engine::partnerChild(*this, *sceneless, "PopUpPlayerAssignment");
    maskPopUpPlayerAssignment = engine::partnerChild(*this, *sceneless, "Mask");
  }

  // Must follow the text lookups above: setTexts skips null references, so the buttons would
  // otherwise keep their old labels.
  GetSavedSettings();

  if (pagesSeen()) {
    for (auto& p : oCanvasObjectArray)
      if (p) p->setActive(false);
    fireMask("ClearMask");
    // The pages are closed: the logo must not page on while a controller assignment (which
    // also sets bPopUpActive) is open.
    iPopUpCounter = -1;
  } else {
    // Holds back the menu music and the setting buttons while the pages are open; iPopUpCounter
    // keeps its starting value 5, which is this page.
    CommonValues::bPopUpActive = true;
    // The English list, whatever the language: page 5 is the language choice in both.
    if (auto p = engine::partnerAt(*this, oCanvasObjectArray, kLanguagePage, "the English pages")) p->setActive(true);
  }
  if (maskPopUpPlayerAssignment) maskPopUpPlayerAssignment->setActive(false);
  if (popUpPlayerAssignment) popUpPlayerAssignment->setActive(false);
}

void CanvasMenuController::onFirstFrame() {
  if (!audioManagerComp) return;
  audioManagerComp->stopGameMenuMusic2();
  if (!pagesSeen()) audioManagerComp->playGameInfoApear();
}

void CanvasMenuController::onFrame() {
  if (CommonValues::bPopUpActive) {
    // Only position 0 reacts here. The first press sets isCoroutineStarted through
    // startPageChange, so a second controller pressed in the same frame is skipped.
    for (const auto& row : CommonValues::sControllerDefaultArray) {
      if (!input().buttonDown(row[3]) || iPopUpCounter != 0 || isCoroutineStarted) continue;
      startPageChange();
    }
  }
  if (!CommonValues::bPopUpActive && !isMenuMusicStarted) {
    isMenuMusicStarted = true;
    if (audioManagerComp) audioManagerComp->startGameMenuMusic();
  }
}

void CanvasMenuController::startPageChange() {
  // Set before the routine starts, so no other input can start a second change that would lower
  // iPopUpCounter twice.
  isCoroutineStarted = true;
  startRoutine(delayedPopUpChange());
}

// Swaps the pages first and lowers iPopUpCounter only after the wait, so during the wait the
// counter still names the page just hidden. From 4, for example, page 4 goes off and page 3 on,
// and the counter becomes 3 two seconds later. At 0 there is no next page: the pages are marked as
// seen, the button texts are refreshed in the chosen language and the controller assignment opens;
// the counter then ends at −1, which blocks further page input.
engine::Routine CanvasMenuController::delayedPopUpChange() {
  const auto& pages = currentPages();
  if (iPopUpCounter < 1) {
    setPage(pages, iPopUpCounter, false);
    pagesSeen() = true;
    GetSavedSettings();
    fireMask("ClearMask");
    if (maskPopUpPlayerAssignment) maskPopUpPlayerAssignment->setActive(true);
    if (audioManagerComp) audioManagerComp->playMaskDisapear();
    if (popUpPlayerAssignment) popUpPlayerAssignment->setActive(true);
  } else {
    setPage(pages, iPopUpCounter, false);
    setPage(pages, iPopUpCounter - 1, true);
    if (audioManagerComp) audioManagerComp->playMaskDisapear();
    keepFocusOnPages();
  }
  co_await engine::waitSeconds(fPageChangeSeconds);
  isCoroutineStarted = false;
  iPopUpCounter -= 1;
}

void CanvasMenuController::keepFocusOnPages() {
  auto* menuInput = engine::ui::MenuInput::find(runtime());
  if (!menuInput || (menuInput->selected() && menuInput->selected()->isClickable())) return;
  if (auto* logo = find("TorvaLogoButton"))
    if (auto* button = logo->get<engine::ui::Button>()) menuInput->setSelected(button);
}

void CanvasMenuController::ClickTorvaLogoButton() {
  if (!CommonValues::bPopUpActive || isCoroutineStarted || iPopUpCounter < 0) return;
  startPageChange();
}

void CanvasMenuController::ClickBritishFlagButton() {
  if (!CommonValues::bPopUpActive || isCoroutineStarted || iPopUpCounter < 0) return;
  isCoroutineStarted = true;
  // The language is set before the routine starts, because currentPages picks the list from it.
  CommonValues::bGermanLanguage = false;
  store().setInt("GermanLanguage", 0);
  startRoutine(delayedPopUpChange());
}

void CanvasMenuController::ClickGermanFlagButton() {
  // Needs a page to move on to: nothing is shown below position 0.
  if (!CommonValues::bPopUpActive || isCoroutineStarted || iPopUpCounter < 1) return;
  CommonValues::bGermanLanguage = true;
  store().setInt("GermanLanguage", 1);
  // The shown page is hidden through the English list and the next one opened from the German
  // list: from 5, English 5 goes off, German 4 comes on, and the counter drops to 4 without the
  // wait.
  setPage(oCanvasObjectArray, iPopUpCounter, false);
  setPage(oCanvasObjectGermanArray, iPopUpCounter - 1, true);
  if (audioManagerComp) audioManagerComp->playMaskDisapear();
  iPopUpCounter -= 1;
  keepFocusOnPages();
}

void CanvasMenuController::ClickMusicButton() {
  if (CommonValues::bPopUpActive) return;
  const bool de = CommonValues::bGermanLanguage;
  // The old flag decides the direction: with music off, turnOn is true, the flag becomes false, 0
  // is stored and the text reads ON.
  const bool turnOn = CommonValues::bMusicDeactive;
  CommonValues::bMusicDeactive = !turnOn;
  store().setInt("MusicDeactive", turnOn ? 0 : 1);
  if (gameMusicText) gameMusicText->text = musicText(!turnOn, de);
  if (audioManagerComp) {
    if (turnOn)
      audioManagerComp->startGameMenuMusic();
    else
      audioManagerComp->stopGameMenuMusic();
  }
  SetNewGameButtonActive();
}

void CanvasMenuController::ClickInfoButton() {
  if (CommonValues::bPopUpActive) return;
  const bool de = CommonValues::bGermanLanguage;
  if (CommonValues::bInfoDeactive) {
    CommonValues::bInfoDeactive = false;
    store().setInt("InfoDeactive", 0);
    if (gameInfoText) gameInfoText->text = infoText(false, de);
    // Marks the panels of the other scenes as unseen too, so their introductions show again along
    // with these pages.
    CommonValues::bSceneInfoArray.fill(false);
    // The pages run again from the language choice.
    CommonValues::bPopUpActive = true;
    setPage(oCanvasObjectArray, kLanguagePage, true);
    fireMask("SetMask");
    iPopUpCounter = kLanguagePage;
  } else {
    if (gameInfoText) gameInfoText->text = infoText(true, de);
    CommonValues::bInfoDeactive = true;
    store().setInt("InfoDeactive", 1);
    // With every entry set, pagesSeen here and infoSeen in the panel menus report true, so no
    // introduction opens.
    CommonValues::bSceneInfoArray.fill(true);
  }
  SetNewGameButtonActive();
}

void CanvasMenuController::ClickJoystickSettingButton() {
  if (CommonValues::bPopUpActive) return;
  if (popUpPlayerAssignment) popUpPlayerAssignment->setActive(true);
  if (maskPopUpPlayerAssignment) maskPopUpPlayerAssignment->setActive(true);
}

void CanvasMenuController::SetNewGameButtonActive() {
  focusButton(*this, engine::partnerChild(*this, object(), "NewGameButton"));
}

}  // namespace game::menus
