/*
 * One level number is read on the first frame and indexes three template arrays, so the light,
 * ground and background match. Each part goes through the same helper, which looks up its template
 * and placement and spawns it only when both are there. The results are not looked at here, so a
 * part that comes back null does not keep the next one from being tried.
 */
#include "game/arenas/tank/LevelManager3.h"

#include <string>

#include "engine/core/Partners.h"
#include "game/state/CommonValues.h"

namespace game::tank {

using game::state::CommonValues;

void LevelManager3::onFirstFrame() {
  const int level = CommonValues::GameLevel();
  spawnLevelPart(oLevelLightArray, level, oLightSpawnPoint, engine::Vec3(0.0f), "light");
  // With the ground placement at (2, 0, 3), level 1's ground lands at (2.25, 0, 2.25).
  spawnLevelPart(oLevelGroundArray, level, oGroundSpawnPoint, level == 1 ? kLevel1GroundShift : engine::Vec3(0.0f),
                 "ground");
  spawnLevelPart(oLevelBackgroundArray, level, oBackgroundSpawnPoint, engine::Vec3(0.0f), "background");
}

engine::SceneObject* LevelManager3::spawnLevelPart(const std::vector<engine::TemplateRef>& templates, int level,
                                                   const engine::Ref<engine::SceneObject>& at, engine::Vec3 shift,
                                                   const char* what) {
  const std::string arrayName = std::string("the level ") + what + " templates";
  // Tested before the cast to size_t below, where −1 would turn into the largest possible index.
  if (level < 0) {
    engine::setupError(*this, "level " + std::to_string(level) + " has no entry in " + arrayName);
    return nullptr;
  }
  const engine::TemplateRef t = engine::partnerAt(*this, templates, static_cast<size_t>(level), arrayName);
  engine::SceneObject* place = at.get();
  // Checked before the joint return, so a missing placement is reported even when the template is
  // missing too.
  if (!place) engine::setupError(*this, std::string("no placement for the level ") + what);
  if (!t || !place) return nullptr;
  // The template's own rotation: a template root is built unturned (its parts carry any turn).
  return spawn(*t, place->transform().position() + shift, engine::identityRotation());
}

}  // namespace game::tank
