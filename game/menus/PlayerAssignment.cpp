/*
 * Walks the seats in order and builds a new controller grid, which replaces the shared one only at
 * the end. onActivate resets the walk, then onFrame (a controller press) or ClickNoJoystick (no
 * controller) settles the current seat and moves joystickCounter on. Whichever of them passes the
 * last seat calls finish, which publishes the grid, returns the focus to the scene and releases
 * bPopUpActive. Choices go to the settings store seat by seat.
 */
#include "game/menus/PlayerAssignment.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/Text.h"
#include "game/menus/CanvasScenelessController.h"
#include "game/menus/MenuSupport.h"
#include "game/sound/AudioManager.h"

namespace game::menus {

using game::state::CommonValues;
namespace scene = game::state::scene;

namespace {
constexpr int kNoController = 9;  // the "P9_" names, bound to nothing
// One past the last seat: with eight seats the counter stops at 9, which is no valid seat.
constexpr int kDone = game::state::kSeatCount + 1;
}  // namespace

std::string PlayerAssignment::titleText(bool german) { return german ? "SPIELER ZUORDNUNG" : "PLAYER ASSIGNMENT"; }

std::string PlayerAssignment::promptText(int n, bool german) {
  const std::string seat = std::to_string(n);
  return german ? "SPIELER AUF POSITION " + seat + " DRÜCKE \"T\"" : "PLAYER AT POSITION " + seat + " PRESS \"T\"";
}

std::string PlayerAssignment::noPlayerText(int n, bool german) {
  const std::string seat = std::to_string(n);
  return german ? "KEIN SPIELER AUF POSITION " + seat + " - DRÜCKE TORVA LOGO"
                : "NO PLAYER AT POSITION " + seat + " - PRESS TORVA LOGO";
}

std::string PlayerAssignment::buttonToFocus(int sceneIndex) {
  switch (sceneIndex) {
    case scene::kMainMenu: return "NewGameButton";
    case scene::kModeMenu: return "SingleButton";
    case scene::kGameWheel: return "OkButton";
    case scene::kScoreOverview: return "ContinueButton";
    // The empty name tells SetButtonActive to leave the focus alone. It also covers the index -1
    // of a scene that is not in the list.
    default: return "";
  }
}

void PlayerAssignment::setPlay(const engine::SceneObject* obj, bool play) {
  if (!obj) return;
  if (auto* anim = engine::partnerOn<engine::anim::AnimationController>(*this, *obj)) anim->setBool("Play", play);
}

// The reset sits here and not in the first-frame hook because the same object is activated again
// for every later assignment.
void PlayerAssignment::onActivate() {
  CommonValues::bPopUpActive = true;
  // Cleared so that the first claim of this opening picks the menu controller anew. If no
  // controller claims a seat, iEventSystemPlayer keeps its former value.
  setEventSystemPlayer = false;
  if (mask) mask->setActive(true);
  if (titelMessage) titelMessage->text = titleText(CommonValues::bGermanLanguage);
  joystickCounter = 1;
  SetJoystickInfo();
  // Every seat starts without a controller, which is why ClickNoJoystick can skip a seat without
  // writing its row.
  joystickNewArray.fill(game::state::controllerRow(kNoController));
  joystickSetArray.fill(false);
  // The menu controller's submit button presses the no-player button.
  // (the pop-up's button below it, the no-player button).
  if (auto* button = object().getInChildren<engine::ui::Button>(true))
    if (auto* menuInput = sceneMenuInput(*this)) menuInput->setSelected(button);
}

void PlayerAssignment::onFirstFrame() {
  audioManagerComp = sound::AudioManager::of(*this);
  if (audioManagerComp) audioManagerObj = engine::Ref<engine::SceneObject>(&audioManagerComp->object());
  // joystickCounter is not set back here: the opening already started at seat 1, and a
  // seat handled between the opening and this first frame must not be asked again.
}

void PlayerAssignment::nextSeat() {
  joystickCounter += 1;
  SetJoystickInfo();
  if (audioManagerComp) audioManagerComp->playMaskDisapear();
}

void PlayerAssignment::onFrame() {
  // Several presses in one frame are served in controller order, each taking the next seat: if
  // controllers 2 and 5 press while seat 3 is asked, 2 gets seat 3 and 5 gets seat 4. The counter
  // is tested on every pass because a claim inside the loop can settle the last seat, after which
  // a further write would fall outside the grid.
  for (int c = 1; c <= CommonValues::MaxNumberOfPlayers() && joystickCounter < kDone; ++c) {
    const auto& own = CommonValues::sControllerDefaultArray[static_cast<size_t>(c - 1)];
    // The default grid is read here, so a controller answers to its own button whatever seat it
    // holds in the current assignment. A controller that has already claimed a seat is skipped and
    // cannot take a second one.
    if (!input().buttonDown(own[3]) || joystickSetArray[static_cast<size_t>(c - 1)]) continue;
    joystickSetArray[static_cast<size_t>(c - 1)] = true;
    // The row is indexed by seat, while the claimed flag above is indexed by controller. Both must
    // be written before nextSeat moves the counter.
    joystickNewArray[static_cast<size_t>(joystickCounter - 1)] = own;
    store().setInt("PlayerPosition" + std::to_string(joystickCounter), c);
    if (!setEventSystemPlayer) {
      setEventSystemPlayer = true;
      CommonValues::iEventSystemPlayer = c;
      store().setInt("EventSystemPlayer", c);
      // The menu input is switched at once, so the claiming controller can already operate the
      // no-player button for the remaining seats.
      SetEventSystemPlayer();
    }
    nextSeat();
  }
  if (joystickCounter >= kDone) finish();
}

void PlayerAssignment::ClickNoJoystick() {
  // A click after the last seat would otherwise save a position for seat 9 and run finish again.
  if (joystickCounter >= kDone) return;
  store().setInt("PlayerPosition" + std::to_string(joystickCounter), kNoController);
  if (audioManagerComp) audioManagerComp->playMaskDisapear();
  joystickCounter += 1;
  SetJoystickInfo();
  if (joystickCounter >= kDone) finish();
}

void PlayerAssignment::finish() {
  // Deactivating the pop-up first does not end this call; the remaining steps still run on the
  // component.
  object().setActive(false);
  if (audioManagerComp) audioManagerComp->playMaskDisapear();
  if (mask) mask->setActive(false);
  setPlay(joystickMessage.get(), false);
  // Until this line the seats keep their former controllers, since only joystickNewArray was
  // changed during the walk.
  CommonValues::sControllerInputArray = joystickNewArray;
  // loadSavedSettings reads the saved seat positions only when this value is 1.
  store().setInt("PlayerAssignment", 1);
  // Stores the count the assignment was made with. Without it CanvasScenelessController would
  // still see a difference and open the pop-up again once bPopUpActive is false.
  SetNumberOfJoysticks();
  SetButtonActive();
  SetEventSystemPlayer();
  CommonValues::bPopUpActive = false;
}

void PlayerAssignment::SetJoystickInfo() {
  const bool de = CommonValues::bGermanLanguage;
  if (joystickMessage)
    if (auto* prompt = joystickMessage->getInChildren<engine::ui::Text>(true)) prompt->text = promptText(joystickCounter, de);
  if (notConnectedMessage) notConnectedMessage->text = noPlayerText(joystickCounter, de);
  // When the last seat is settled the counter is 9. There is no colour or marker for it, so only
  // the texts have been rewritten by this point.
  if (joystickCounter > game::state::kSeatCount) return;
  const size_t seat = static_cast<size_t>(joystickCounter - 1);
  if (joystickMessage)
    if (auto* prompt = joystickMessage->getInChildren<engine::ui::Text>(true))
      if (seat < playerColorArray.size()) prompt->color = playerColorArray[seat];
  // Going through all markers stops the previous seat's animation in the same pass that starts the
  // current one.
  for (size_t i = 0; i < joystickInfoArray.size(); ++i) setPlay(joystickInfoArray[i].get(), i == seat);
  setPlay(joystickMessage.get(), true);
}

void PlayerAssignment::SetNumberOfJoysticks() {
  // Uses the same counting rule as the comparison in CanvasScenelessController::onFrame; a
  // different rule could leave a lasting difference and reopen the pop-up.
  CommonValues::iNumberOfJoysticks = CanvasScenelessController::countNow(input().controllerNames());
}

void PlayerAssignment::SetButtonActive() {
  const auto& names = CommonValues::sSceneArray;
  // Stays -1 when the running scene's name is not in the array, and then no button is focused.
  int index = -1;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == runtime().sceneName()) index = static_cast<int>(i);
  const std::string name = buttonToFocus(index);
  if (name.empty()) return;
  focusButton(*this, engine::partnerObject(*this, name));
}

void PlayerAssignment::SetEventSystemPlayer() {
  eventSystemPlayer = sceneMenuInput(*this);
  if (eventSystemPlayer) CanvasScenelessController::configureMenuInput(*eventSystemPlayer, CommonValues::iEventSystemPlayer);
}

}  // namespace game::menus
