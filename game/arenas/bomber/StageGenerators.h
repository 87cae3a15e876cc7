#pragma once
// What the stage builders share: the template of the current stage variant and the odd
// stage size of the scene's GameManager2.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace game::bomber {

class GameManager2;

/// Entry iGameLevel of `templates` (one per stage variant), or null with one set-up error
/// naming `arrayName` when the scene data has no entry for this variant.
engine::TemplateRef levelTemplate(const engine::Component& who, const std::vector<engine::TemplateRef>& templates,
                                  const char* arrayName);

/// `game`, or null with one set-up error when the scene data left it empty.
GameManager2* stageOf(const engine::Component& who, GameManager2* game);

}  // namespace game::bomber
