#pragma once
// The ball arena's player manager, on the scene object "PlayerManager".
//
// On the first frame it refreshes the seat records for this scene (state 0, team counts
// 0, the seat colours from the scene's colour samples), then spawns for every seat that
// takes part a paddle, its wall (the seat's goal) and its damage display, and a closed
// wall for every seat that sits out, so that balls rebound there too.
//
// Scene contract: seat arrays are indexed seat − 1. The last decimal digit of every paddle
// and wall template's name is its seat number; the closed-wall template follows the eight
// wall templates in oPlayerWallArray. Spawned copies are found by name: template name +
// "(Clone)".

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "game/frame/ArenaPlayerManager.h"

namespace engine::ui {
class Image;
}

namespace game::ball {

class PlayerMovement;
class PlayerHealth;

class PlayerManager : public game::frame::ArenaPlayerManager {
 public:
  // --- scene data ---
  /// paddle template per seat
  std::vector<engine::TemplateRef> oPlayerArray;
  /// wall template per seat, then the closed-wall template (index MaxNumberOfPlayers)
  std::vector<engine::TemplateRef> oPlayerWallArray;
  /// damage-display template per seat
  std::vector<engine::TemplateRef> oPlayerHealthArray;
  /// team colours, index team − 1 (team mode only)
  std::vector<engine::MaterialPtr> oPlayerMaterialArray;
  /// paddle placement per seat; also where a paddle found outside its area returns to
  std::vector<engine::Ref<engine::SceneObject>> oPlayerSpawnPointArray;
  /// wall and closed-wall placement per seat
  std::vector<engine::Ref<engine::SceneObject>> oPlayerWallSpawnPointArray;
  /// damage-display placement per seat
  std::vector<engine::Ref<engine::SceneObject>> oPlayerHealthSpawnPointArray;
  /// scene reference; nothing here reads it
  engine::Ref<engine::ui::Image> oDamageImage;
  /// colour sample per seat: a UI text with the colour's name and a sprite in the colour
  std::vector<engine::Ref<engine::SceneObject>> oPlayerColorArray;

  // --- spawned per seat (MaxNumberOfPlayers entries, empty where a seat has none) ---
  // oActivePlayerArray (the paddles) comes with ArenaPlayerManager.
  std::vector<engine::Ref<engine::SceneObject>> oActivePlayerWallArray;
  std::vector<engine::Ref<PlayerMovement>> oActivePlayerMovementCompArray;
  std::vector<engine::Ref<PlayerHealth>> oActivePlayerHealthCompArray;

  void onCreate() override;
  void onFirstFrame() override;

  /// Paddle, wall and damage display for every seat that takes part (state := 1).
  void addActivePlayer();
  /// A closed wall for every seat that sits out this game.
  void addInactivePlayer();

  const std::vector<engine::Ref<PlayerHealth>>& getActivePlayerHealthCompArray() const {
    return oActivePlayerHealthCompArray;
  }

  /// Seats that sit out get a closed wall: mode 0 while rounds remain, mode 0 or 1 after.
  static bool getsClosedWall(int seatIndex);
};

}  // namespace game::ball
