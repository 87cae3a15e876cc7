/*
 * Runs the victory fireworks as five independent timed routines started on the first frame. Four
 * of them go through reveal to activate a display, and the fifth ends the sound.
 */
#include "game/score/RocketHandler.h"

#include <string>

#include "engine/core/Partners.h"
#include "game/sound/AudioManager.h"

namespace game::score {

void RocketHandler::onFirstFrame() {
  oAudioManager = sound::AudioManager::of(*this);
  if (oAudioManager) oAudioManager->playFirework();
  // The five waits run side by side, all counted from now.
  startRoutine(StartDelayOne());
  // Delays do not add up: with 1 and 3 seconds, the second display follows the first after two.
  startRoutine(StartDelayTwo());
  startRoutine(StartDelayThree());
  startRoutine(StartDelayFour());
  startRoutine(StartDelayFive());
}

// The Ref is taken by value so that the routine holds its own copy across the wait.
engine::Routine RocketHandler::reveal(float delay, engine::Ref<engine::SceneObject> display, const char* field) {
  co_await engine::waitSeconds(delay);
  if (display)
    display->setActive(true);
  else
    engine::setupError(*this, std::string(field) + " names no firework display");
}

engine::Routine RocketHandler::StartDelayOne() { return reveal(delayOne, displayOne, "displayOne"); }
engine::Routine RocketHandler::StartDelayTwo() { return reveal(delayTwo, displayTwo, "displayTwo"); }
engine::Routine RocketHandler::StartDelayThree() { return reveal(delayThree, displayThree, "displayThree"); }
engine::Routine RocketHandler::StartDelayFour() { return reveal(delayFour, displayFour, "displayFour"); }

engine::Routine RocketHandler::StartDelayFive() {
  // If this is shorter than another delay, that display appears after the sound was told to stop.
  co_await engine::waitSeconds(delayFive);
  if (oAudioManager) oAudioManager->stopFirework();
}

}  // namespace game::score
