/*
 * Runs one placing step for light, ground and background alike: levelTemplate picks the entry for
 * the current stage variant, and the placement object supplies position and rotation.
 */
#include "game/arenas/bomber/LevelManager2.h"

#include "engine/core/Partners.h"
#include "engine/core/Transform.h"
#include "game/arenas/bomber/StageGenerators.h"

namespace game::bomber {

void LevelManager2::onFirstFrame() {
  auto place = [&](const std::vector<engine::TemplateRef>& templates, const engine::Ref<engine::SceneObject>& at,
                   const char* what) {
    const engine::TemplateRef t = levelTemplate(*this, templates, what);
    // Checked apart from the template, so one run can report both as missing; the other sceneries
    // still get placed.
    if (!at) engine::setupError(*this, std::string("no placement for ") + what);
    if (t && at) spawn(*t, at->transform().position(), at->transform().rotation());
  };
  place(oLevelLightArray, oLightSpawnPoint, "the light templates");
  place(oLevelGroundArray, oGroundSpawnPoint, "the ground templates");
  place(oLevelBackgroundArray, oBackgroundSpawnPoint, "the background templates");
}

}  // namespace game::bomber
