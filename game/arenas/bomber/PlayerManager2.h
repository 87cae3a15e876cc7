#pragma once
// The bomber arena's player manager, on the scene object "PlayerManager".
//
// On the first frame it refreshes the seat records for this scene (state 0, team counts 0,
// the seat colours from the scene's colour samples), then spawns a character for every seat
// that takes part, at that seat's spawn point (moved onto the grid by GameManager2 on
// creation). In team mode the character's part "body" (anywhere below it) wears its team's
// material.
//
// Scene contract: seat arrays are indexed seat − 1; template i carries a PlayerController
// whose playerNumber is i + 1.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "game/frame/ArenaPlayerManager.h"

namespace game::bomber {

class PlayerManager2 : public game::frame::ArenaPlayerManager {
 public:
  // --- scene data ---
  /// character template per seat
  std::vector<engine::TemplateRef> oPlayerArray;
  /// spawn placement per seat
  std::vector<engine::Ref<engine::SceneObject>> oPlayerSpawnPointArray;
  /// colour sample per seat: a UI text with the colour's name and a sprite in the colour
  std::vector<engine::Ref<engine::SceneObject>> oPlayerColorArray;
  /// team materials, index team − 1 (team mode only)
  std::vector<engine::MaterialPtr> oPlayerMaterialArray;
  // oActivePlayerArray (the characters) comes with ArenaPlayerManager.

  void onFirstFrame() override;

  /// A character for every seat that takes part (state := 1).
  void addActivePlayer();
};

}  // namespace game::bomber
