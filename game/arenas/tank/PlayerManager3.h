#pragma once
// The tank arena's player manager, on the scene object "PlayerManager".
//
// On the first frame it refreshes the seat records for this scene (state 0, team counts
// 0, the seat colours from the scene's colour samples), then spawns a tank for every seat
// that takes part at that seat's placement. In team mode each tank is painted in its
// team's materials; in single mode it keeps its template's look. Seats that sit out get
// nothing. A destroyed tank is deactivated, not removed, so its entry stays.
//
// Scene contract: seat arrays are indexed seat − 1. Every tank template carries the seat
// number in its tank components' m_PlayerNumber and has the children "TankRenderers" →
// "TankBottom" (lower body) and "TankRenderers" → "TankTop" (turret), each with a
// MeshRenderer. oPlayerMaterialArray holds the team materials in two blocks: entry
// team − 1 for the lower body, entry team − 1 + MaxNumberOfPlayers for the turret.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "game/frame/ArenaPlayerManager.h"

namespace engine::ui {
class Image;
}

namespace game::tank {

class PlayerManager3 : public game::frame::ArenaPlayerManager {
 public:
  // --- scene data ---
  /// tank template per seat
  std::vector<engine::TemplateRef> oPlayerArray;
  /// scene reference; nothing here reads it
  engine::Ref<engine::SceneObject> oCharacterPanelObj;
  /// tank placement (position and rotation) per seat
  std::vector<engine::Ref<engine::SceneObject>> oPlayerSpawnPointArray;
  /// scene reference; nothing here reads it
  engine::Ref<engine::ui::Image> oDamageImage;
  /// colour sample per seat: a UI text with the colour's name and a sprite in the colour
  std::vector<engine::Ref<engine::SceneObject>> oPlayerColorArray;
  /// team materials: lower bodies at team − 1, turrets at team − 1 + MaxNumberOfPlayers
  std::vector<engine::MaterialPtr> oPlayerMaterialArray;
  // oActivePlayerArray (the tanks) comes with ArenaPlayerManager.

  void onFirstFrame() override;

  /// A tank for every seat that takes part (state := 1), in team colours in team mode.
  void addActivePlayer();

 private:
  /// Team mode: the team materials of seat index `i` on its tank's two renderers.
  void paintTeam(engine::SceneObject& tank, int i);
};

}  // namespace game::tank
