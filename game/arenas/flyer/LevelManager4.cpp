/*
 * Picks one light template by stage variant and spawns it once, taking only the position from the
 * placement.
 */
#include "game/arenas/flyer/LevelManager4.h"

#include <algorithm>

#include "engine/core/Partners.h"
#include "game/state/CommonValues.h"

namespace game::flyer {

using game::state::CommonValues;

void LevelManager4::onFirstFrame() {
  const int level = std::max(CommonValues::GameLevel(), 0);
  const engine::TemplateRef light = engine::partnerAt(*this, oLevelLightArray, static_cast<size_t>(level), "oLevelLightArray");
  engine::SceneObject* at = oLightSpawnPoint.get();
  if (!at) engine::setupError(*this, "no light placement (oLightSpawnPoint)");
  // Tested after both lookups, so a missing placement is reported even when the template is
  // missing too.
  if (!light || !at) return;
  spawn(*light, at->transform().position(), engine::identityRotation());
}

}  // namespace game::flyer
