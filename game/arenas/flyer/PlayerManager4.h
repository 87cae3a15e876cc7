#pragma once
// The flyer arena's player manager, on the scene object "PlayerManager".
//
// On the first frame it refreshes the seat records for this scene (state 0, team counts
// 0, the seat colours from the scene's colour samples), then spawns the flyer of every
// seat that takes part at its seat's placement; in team mode the flyer's body
// "Bird_Center" shows its team's material.
//
// Scene contract: seat arrays are indexed seat − 1; the flyer template of seat s carries a
// Bird whose playerNumber is s.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "game/frame/ArenaPlayerManager.h"

namespace game::flyer {

class PlayerManager4 : public game::frame::ArenaPlayerManager {
 public:
  // --- scene data ---
  /// flyer template per seat
  std::vector<engine::TemplateRef> oPlayerArray;
  /// flyer placement per seat (its lane, starting height and turn)
  std::vector<engine::Ref<engine::SceneObject>> oPlayerSpawnPointArray;
  /// colour sample per seat: a UI text with the colour's name and a sprite in the colour
  std::vector<engine::Ref<engine::SceneObject>> oPlayerColorArray;
  /// team materials, index team − 1 (team mode only)
  std::vector<engine::MaterialPtr> oPlayerMaterialArray;
  // oActivePlayerArray (the flyers) comes with ArenaPlayerManager.

  void onFirstFrame() override;

  /// The flyers of the seats that take part (state := 1).
  void addActivePlayer();
};

}  // namespace game::flyer
