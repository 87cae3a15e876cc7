#include "game/score/ScoreEntry.h"

#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace game::score {

engine::SceneObject* spawnScoreEntry(engine::Component& owner, const engine::TemplateRef& entryTemplate,
                                     const engine::Ref<engine::SceneObject>& spawnPoint, int index,
                                     const ScoreEntryContent& content) {
  if (!entryTemplate || !spawnPoint) {
    engine::setupError(owner, "score entry " + std::to_string(index) + " has no template or spawn point");
    return nullptr;
  }
  // Spawned on the spawn point itself, as its child: the entry faces the seat the spawn
  // point faces, and the template's own offsets live on its children.
  const engine::Transform& at = spawnPoint->transform();
  engine::SceneObject* entry = owner.spawn(*entryTemplate, at.position(), at.rotation(), spawnPoint.get());
  if (!entry) return nullptr;
  entry->setName("PlayerScore" + std::to_string(index));
  struct Line {
    const char* child;
    const std::string* text;
  };
  for (const Line& line : {Line{"PlayerText", &content.sRankLine}, Line{"PlayerScore", &content.sScoreLine}}) {
    auto* text = engine::partnerIn<engine::ui::Text>(owner, *entry, line.child);
    if (!text) continue;
    text->text = *line.text;
    if (content.bHasColor) text->color = content.color;
    if (content.iFontSize > 0) text->fontSize = content.iFontSize;
  }
  return entry;
}

}  // namespace game::score
