/*
 * Keeps one canvas alive for the whole run, watches the number of connected controllers and opens
 * the assignment pop-up when it changes. onCreate decides through the shared flag
 * bCreateCanvasScenelessOnce whether an instance stays or leaves, and the frame hooks return at
 * once on a leaving one. The first frame stores a starting count in CommonValues, against which
 * onFrame compares the current count. PlayerAssignment stores the new count when it finishes,
 * which settles the difference.
 */
#include "game/menus/CanvasScenelessController.h"

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/MenuInput.h"
#include "game/menus/MenuSupport.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"

namespace game::menus {

using game::state::CommonValues;

namespace {
constexpr const char* kLeavingName = "CanvasSceneless (copy, leaving)";
}

CanvasScenelessController& CanvasScenelessController::addTo(engine::SceneObject& obj) {
  // The flag is set by the onCreate of the kept canvas, so it is still false when the first canvas
  // is added and that one keeps its name.
  if (CommonValues::bCreateCanvasScenelessOnce) obj.setName(kLeavingName);
  return obj.add<CanvasScenelessController>();
}

int CanvasScenelessController::countAtCreation(const std::vector<std::string>& names) {
  int n = 0;
  for (const auto& name : names) n += name.find("Joystick") != std::string::npos ? 1 : 0;
  return n;
}

int CanvasScenelessController::countNow(const std::vector<std::string>& names) {
  int n = 0;
  for (const auto& name : names)
    n += (name.find("Joy") != std::string::npos || name.find("JOY") != std::string::npos) ? 1 : 0;
  return n;
}

void CanvasScenelessController::configureMenuInput(engine::ui::MenuInput& menuInput, int n) {
  // For n = 3 the names are P3_Horizontal, P3_Vertical, P3_Button1 and P3_Button0, passed in that
  // order.
  const std::string p = "P" + std::to_string(n);
  menuInput.setInputNames(p + "_Horizontal", p + "_Vertical", p + "_Button1", p + "_Button0");
}

void CanvasScenelessController::onCreate() {
  if (CommonValues::bCreateCanvasScenelessOnce) {
    // The kept canvas runs; this copy leaves before anyone can find it.
    object().setName(kLeavingName);
    remove(object());
    // Removal does not end the object at once, so this flag keeps the remaining hooks from
    // touching the shared count and the pop-up.
    bLeaving_ = true;
    return;
  }
  CommonValues::bCreateCanvasScenelessOnce = true;
  runtime().keepAcrossLoads(object());
}

void CanvasScenelessController::onFirstFrame() {
  if (bLeaving_) return;
  // The starting count is taken once the platform has reported its controllers: a scene
  // is built before the first input sample, and a count of none there would open the
  // assignment at every start.
  CommonValues::iNumberOfJoysticks = countAtCreation(input().controllerNames());
  audioManager = sound::AudioManager::of(*this);
}

int CanvasScenelessController::SetNumberOfJoysticks() const { return countNow(input().controllerNames()); }

void CanvasScenelessController::SetEventSystemPlayer() {
  eventSystemPlayer = sceneMenuInput(*this);
  if (eventSystemPlayer) configureMenuInput(*eventSystemPlayer, CommonValues::iEventSystemPlayer);
}

void CanvasScenelessController::onFrame() {
  if (bLeaving_) return;
  // The stored count is not updated here, so the difference lasts until PlayerAssignment::finish.
  // Testing bPopUpActive keeps the pop-up and its sound from being triggered again in each frame
  // until then, and delays the opening while another pop-up is up.
  if (CommonValues::iNumberOfJoysticks != SetNumberOfJoysticks() && !CommonValues::bPopUpActive) {
    CommonValues::bPopUpActive = true;
    if (audioManager) audioManager->playMaskDisapear();
    if (oCanvasObjectPlayerAssignment)
      oCanvasObjectPlayerAssignment->setActive(true);
    else
      engine::setupError(*this, "no assignment pop-up");
  }
  // The menu input is found through the current scene, so it is looked up and named again whenever
  // the build index changes, and left alone in the frames between.
  if (runtime().sceneBuildIndex() != sceneIndex) {
    sceneIndex = runtime().sceneBuildIndex();
    SetEventSystemPlayer();
  }
}

}  // namespace game::menus
