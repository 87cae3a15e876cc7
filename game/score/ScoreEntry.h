#pragma once
// Spawning and filling the score entries of the overview and the labels of the victory
// stage: both use an entry template with the child texts "PlayerText" (rank line) and
// "PlayerScore" (score line).

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/score/ScoreRules.h"

namespace game::score {

/// Spawns `entryTemplate` as a child of `spawnPoint` (keeping the template's own local
/// placement), names it "PlayerScore" + `index` and fills its texts from `content`.
/// Null, logged once naming `owner`, when the template or the spawn point is missing.
engine::SceneObject* spawnScoreEntry(engine::Component& owner, const engine::TemplateRef& entryTemplate,
                                     const engine::Ref<engine::SceneObject>& spawnPoint, int index,
                                     const ScoreEntryContent& content);

}  // namespace game::score
