/*
 * Counts down in frame time, changes the label at fixed thresholds and finally hands the game over
 * by setting START. Nothing advances while bCountdownRunning is false, so the time left is kept
 * during a hold.
 */
#include "game/frame/CountdownController.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"

namespace game::frame {

using game::state::CommonValues;
using game::state::State;

namespace {
constexpr int kCountdownTextSize = 200;
}  // namespace

engine::ui::Text* CountdownController::text() const {
  return engine::partnerOn<engine::ui::Text>(*this, object());
}

void CountdownController::onCreate() {
  if (auto* t = text()) {
    // Text and size are shared values, which the end of the preceding minigame sets for the scene
    // it loads.
    t->text = CommonValues::sCanvasSuddenDeathText;
    t->fontSize = CommonValues::iCanvasSuddenDeathTextSize;
  }
}

void CountdownController::onFirstFrame() {
  oAudioManagerComp = sound::AudioManager::of(*this);
}

void CountdownController::onFrame() {
  if (!bCountdownRunning) return;

  if (fStartTime > 0.0f) {
    // This may drop below zero; the start itself then follows in the next frame, through the other
    // branch.
    fStartTime -= static_cast<float>(runtime().time().frameDelta);
  } else {
    fStartTime = 0.0f;
    CommonValues::setGameState(State::START);
    engine::anim::fireTrigger(*this, object(), "ClearCountdown");
    if (oAudioManagerComp) oAudioManagerComp->playGameStart();
    // Without this, START would be set again in each frame and would override the PLAY that the
    // manager sets.
    bCountdownRunning = false;
  }

  // The text for the time left; the last one stays while "ClearCountdown" plays.
  const float t = fStartTime;
  // This also covers the frame that sets START, where t is 0 and would otherwise match the last
  // branch.
  if (t <= 1.0f) return;
  engine::ui::Text* label = text();
  // Above 5 s the text from onCreate is still showing. Exactly 4 s or 2 s matches no branch and
  // leaves the label as it was for that frame.
  if (t > 4.0f && t < 5.0f) {
    if (label) {
      label->text = CommonValues::sCanvasSuddenDeathText;
      label->fontSize = CommonValues::iCanvasSuddenDeathTextSize;
    }
  } else if (t > 2.0f && t < 4.0f) {
    if (label) {
      label->text = "LET'S";
      label->fontSize = kCountdownTextSize;
    }
    if (bSetsSetState) CommonValues::setGameState(State::SET);
  } else if (t < 2.0f) {
    // The size set for the text before it still applies.
    if (label) label->text = "TORVA!";
  }
}

}  // namespace game::frame
