#include "game/score/ClearMask.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/score/CanvasGameController6.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonValues.h"

namespace game::score {

void ClearMask::onStateEnter(engine::anim::AnimationController&, engine::SceneObject& object) {
  engine::Runtime& rt = object.runtime();
  engine::SceneObject* panel = rt.find("VictoryPanel");
  engine::SceneObject* board = rt.find("AudioManager");
  auto* audio = board ? board->get<sound::AudioManager>() : nullptr;
  if (!panel || !audio)
    engine::log::warnOnce("ClearMask." + object.name(), object.name() + ": ClearMask misses \"VictoryPanel\" or \"AudioManager\"");
  state::CommonValues::bSceneInfoArray[kScoreOverviewScene] = true;
  if (audio) audio->startGameMenuMusic2();
  if (panel) panel->setActive(false);
}

}  // namespace game::score
