#pragma once
// The bomber arena's manager on the scene object "GameManager": the minigame frame
// (frame::GameManager2) plus the stage it fixes on creation, before any first frame.
//
// On creation it counts the party's members, sizes the stage by that count (11 × 9 for up
// to four, 15 × 13 for five or more), takes the block and pick-up rates from the difficulty,
// and moves the eight spawn points of the player manager onto the grid. The generators,
// the player manager and the bombs read what it fixed here.
//
// Grid: cell (x, z) has its centre at world (x, 0, z), one unit per cell. The wall ring lies
// on x = 0, x = W − 1, z = 0 and z = H − 1; a pillar stands on every inner cell whose x and
// z are both even. W and H are the odd stage sizes below.

#include "game/frame/GameManager2.h"

namespace game::bomber {

class PlayerManager2;

class GameManager2 : public game::frame::GameManager2 {
 public:
  /// cells; overwritten on creation
  int stageWidth = 11;
  int stageHeight = 11;
  /// chance a free cell gets a block
  float blockRate = 0.4f;
  /// chance a destroyed block leaves an extra-bomb pick-up
  float bombDropRate = 0.2f;
  /// chance a destroyed block leaves a longer-blast pick-up
  float fireDropRate = 0.2f;

  /// The odd stage width W: stageWidth, or stageWidth − 1 when that is even.
  int StageWidth() const { return odd(stageWidth); }
  /// The odd stage height H.
  int StageHeight() const { return odd(stageHeight); }
  float BlockRate() const { return blockRate; }
  float BombDropRate() const { return bombDropRate; }
  float FireDropRate() const { return fireDropRate; }

  struct StageSize {
    int width, height;  ///< cells
  };
  /// The stage for `members` seats of the party: 11 × 9 up to four, 15 × 13 from five.
  static StageSize stageSizeFor(int members);
  /// Seats of the party (mode 1 or 3) in the shared state.
  static int countMembers();

  /// Stage size for `members` seats in the party, rates for `difficulty`.
  void setStageParameters(int members, int difficulty);
  /// Moves the spawn points of `players` onto the grid of the current stage size.
  void placeSpawnPoints(PlayerManager2& players) const;

 protected:
  void buildStageLayout() override;

 private:
  static int odd(int n) { return n % 2 != 0 ? n : n - 1; }
};

}  // namespace game::bomber
