#include "game/score/ScoreEntry.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace game::score {

engine::SceneObject* spawnScoreEntry(engine::Component& owner, const engine::TemplateRef& entryTemplate,
                                     const engine::Ref<engine::SceneObject>& spawnPoint, int index,
                                     const ScoreEntryContent& content) {
  const std::string& who = owner.object().name();
  if (!entryTemplate || !spawnPoint) {
    engine::log::warnOnce(who + ".entry." + std::to_string(index),
                          who + ": score entry " + std::to_string(index) + " has no template or spawn point");
    return nullptr;
  }
  // Spawned on the spawn point itself, as its child: the entry faces the seat the spawn
  // point faces, and the template's own offsets live on its children.
  const engine::Transform& at = spawnPoint->transform();
  engine::SceneObject* entry = owner.spawn(*entryTemplate, at.position(), at.rotation(), spawnPoint.get());
  if (!entry) return nullptr;
  entry->setName("PlayerScore" + std::to_string(index));
  (void)content;
  return entry;
}

}  // namespace game::score
