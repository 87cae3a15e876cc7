/*
 * Ends the result panel's turn when its animation enters this state, handing the score overview
 * over to the components that wait for the kScoreOverview flag.
 */
#include "game/score/ClearMask.h"

#include "engine/core/Partners.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Runtime.h"
#include "game/score/CanvasGameController6.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"

namespace game::score {

void ClearMask::onStateEnter(engine::anim::AnimationController& controller, engine::SceneObject&) {
  engine::SceneObject* panel = engine::partnerObject(controller, "VictoryPanel");
  sound::AudioManager* audio = sound::AudioManager::of(controller);
  // Set even if the panel or the audio is missing, so the overview's buttons still unlock.
  state::CommonValues::bSceneInfoArray[state::scene::kScoreOverview] = true;
  if (audio) audio->startGameMenuMusic2();
  if (panel) panel->setActive(false);
}

}  // namespace game::score
