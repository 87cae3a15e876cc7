#pragma once
// What every arena's player manager (the component on the scene object "PlayerManager")
// shares, and what the minigame frame and the orbit cameras reach it by: the spawned
// player object of every seat, the participation test and the seat refresh.
//
// The arenas' managers (ball: PlayerManager, bomber: PlayerManager2, tank: PlayerManager3,
// flyer: PlayerManager4) derive from it; the frame finds it on "PlayerManager" by this type.
//
// Seat arrays are indexed seat − 1 and hold MaxNumberOfPlayers entries from creation on.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"

namespace game::frame {

class ArenaPlayerManager : public engine::Component {
 public:
  /// Spawned player object per seat; empty for seats that do not take part. A destroyed
  /// player may stay as an inactive object: readers check the seat's `state`.
  std::vector<engine::Ref<engine::SceneObject>> oActivePlayerArray;

  const std::vector<engine::Ref<engine::SceneObject>>& getActivePlayerArray() const { return oActivePlayerArray; }

  /// Seat index (seat − 1) plays this minigame: mode 3 (K.O. match), or mode 1 while rounds remain.
  static bool takesPart(int seatIndex);
  /// Rounds remain to be played in this party.
  static bool roundsRemain();

  /// Sizes the seat arrays (MaxNumberOfPlayers entries, all empty).
  void onCreate() override;

 protected:
  /// Every seat: `state` 0 and its team's `active_member` 0.
  static void refreshSeats();
  /// Every seat's `color_text` and `color` from its colour sample: a UI text with the
  /// colour's name and an image in the colour (on the sample or below it).
  void readColourSamples(const std::vector<engine::Ref<engine::SceneObject>>& samples) const;
  /// Seat index `i` takes part: `state` 1, and in team mode its team gains an active member.
  static void seatPlayer(int i);

  /// Spawns templates[index] at the place and turn of placements[seatIndex]; null (a set-up
  /// error) when either is missing. `what` names the two arrays in the report.
  engine::SceneObject* spawnFor(const std::vector<engine::TemplateRef>& templates, size_t index,
                                const std::vector<engine::Ref<engine::SceneObject>>& placements, size_t seatIndex,
                                const char* what);
  /// In team mode, the team material of seat index `i` from `materials` (index team − 1),
  /// or null (a set-up error) when the scene data has none.
  engine::MaterialPtr teamMaterial(const std::vector<engine::MaterialPtr>& materials, int i) const;

  /// The player of every seat that takes part: `seatPlayer`, then templates[i] spawned at
  /// placements[i] into oActivePlayerArray[i]; in team mode `dressTeam(player, i)` follows.
  void spawnSeatPlayers(const std::vector<engine::TemplateRef>& templates,
                        const std::vector<engine::Ref<engine::SceneObject>>& placements, const char* what,
                        const std::function<void(engine::SceneObject& player, int seatIndex)>& dressTeam);
  /// Gives the renderer of the part `part` (anywhere below `player`) the team material of
  /// seat index `i`; a missing part or material is a set-up error.
  void dressTeamPart(engine::SceneObject& player, int i, const std::vector<engine::MaterialPtr>& materials,
                     std::string_view part);

  /// Number of seat slots (MaxNumberOfPlayers, at most 8).
  static int seatSlots();
};

}  // namespace game::frame
