/*
 * Gives the stage builders two checked lookups that report a set-up error under the calling
 * component and return null, so callers must test the result.
 */
#include "game/arenas/bomber/StageGenerators.h"

#include "engine/core/Partners.h"
#include "game/state/CommonValues.h"

namespace game::bomber {

engine::TemplateRef levelTemplate(const engine::Component& who, const std::vector<engine::TemplateRef>& templates,
                                  const char* arrayName) {
  const int level = game::state::CommonValues::GameLevel();
  // Caught before the cast, which would turn −1 into a huge index; a level past the end is left to
  // partnerAt.
  if (level < 0) {
    engine::setupError(who, "stage variant " + std::to_string(level) + " has no entry in " + arrayName);
    return nullptr;
  }
  return engine::partnerAt(who, templates, static_cast<size_t>(level), arrayName);
}

GameManager2* stageOf(const engine::Component& who, GameManager2* game) {
  if (!game) engine::setupError(who, "no GameManager2 set in \"game\"");
  return game;
}

}  // namespace game::bomber
