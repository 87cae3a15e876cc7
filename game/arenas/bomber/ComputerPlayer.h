#pragma once
// The computer's bombers in the bomber arena, on the scene object "ComputerPlayers": every
// seat the computer plays (game::state::playedByComputer) walks the grid and bombs.
//
// On a timer each seat takes in the stage (DangerMap: blocks, bombs with their fuses,
// flames, pick-ups, the other bombers as obstacles) and plans a walk over the cells. A seat
// whose cell will burn flees to the nearest cell that never burns, along a walk that passes
// no cell while it burns. Otherwise it heads for the best reachable, never-burning cell: a
// pick-up, or a place where a bomb of its reach would burn blocks or catch a rival (more
// so a rival left without a way out), counted against the steps to get there and, when it
// hunts, the distance to the nearest rival. There it drops a bomb only when, with that bomb
// on the map, a never-burning cell is still reachable in time, and walks off along that way
// out. With nothing to do it closes in on the nearest rival. The bomb button is pressed for
// one frame (a press is its edge). A seat that steers but is held in place (another bomber
// heading for the same cell) gives up that goal for a while.
//
// Skill (ComputerSeats::skillOf): 2 plans every 0.1 s, sees every bomb at once with its
// true reach, takes pick-ups anywhere, hunts rivals, looks for blasts that leave them no way
// out and flees away from rivals and out of dead ends; 1 plans every 0.25 s, sees a rival's
// bomb 0.3 s late, takes pick-ups within 6 steps and hunts less; 0 plans every 0.5 s, sees
// a rival's bomb 0.9 s late and takes its reach as at most 2, takes pick-ups within 3 steps,
// hardly hunts and drops now and then a bomb that burns nothing. Its own bombs every skill
// judges truly, so none bombs itself in. Each seat has its own slight liking of cells
// (ComputerSeats::jitter) and keeps a goal over an equal one.
//
// Scene contract: "GameManager" (the bomber's GameManager2: the stage size) and
// "PlayerManager" (PlayerManager2: the bombers, with a PlayerController each).

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/arenas/bomber/DangerMap.h"
#include "game/frame/ComputerSeats.h"

namespace game::bomber {

class GameManager2;
class PlayerManager2;
class BombController;
class ExplosionController;
class ItemController;
class ItemGenerator;
class PlayerController;

class ComputerPlayer : public game::frame::ComputerSeats {
 public:
  engine::Ref<GameManager2> oGameManagerComp;
  engine::Ref<PlayerManager2> oPlayerManagerComp;

  void onCreate() override;
  void onFrame() override;

  /// What a seat is about, as last planned.
  enum class Aim { None, Flee, Bomb, Item, Hunt };
  Aim aimOf(int seat) const { return oSeatArray[static_cast<size_t>(seat - 1)].aim; }
  /// The cell index (DangerMap::index) seat heads for, −1 for none.
  int goalOf(int seat) const { return oSeatArray[static_cast<size_t>(seat - 1)].goal; }

 private:
  struct Seat {
    Aim aim = Aim::None;
    int goal = -1;
    std::vector<int> path;  ///< cells still to walk, next first
    size_t next = 0;        ///< index of the next cell of path
    double nextPlan = 0.0;  ///< game time, seconds
    unsigned plans = 0;     ///< for jitter
    bool pressed = false;   ///< the bomb button was pressed in the last command
    int refused = -1;       ///< a cell without a way out for a bomb …
    double refusedUntil = 0.0;  ///< … until this game time, seconds
    engine::Vec3 lastAt{};      ///< where it last moved or stood still by choice …
    double movedAt = 0.0;       ///< … and when, game time, seconds
  };
  struct SeenBomb {
    int x, z, magnitude, owner;
    float fuse, age;  ///< seconds
  };
  struct SeenFlame {
    int x, z;
  };

  /// The stage's bombs, flames, blocks and pick-ups, once per frame at most.
  void look();
  /// The map as `seat` of `skill` sees it.
  void buildMap(int seat, int skill);
  /// Seat's aim, goal and path from the map, standing on cell (x, z) with `bombs` more bombs
  /// to drop of reach `reach`.
  void plan(int seat, int skill, int x, int z, int bombs, int reach);
  /// Of the never-burning cells the last search reached, the one seat flees to: the nearest,
  /// for a wary skill away from rivals and dead ends; `previous` (its last goal) is kept
  /// over an equal one. −1 for none.
  int refugeFor(int seat, int skill, int previous) const;
  /// The stick that follows seat's path from `at` (on cell (x, z)); zero at its end.
  engine::Vec2 walk(int seat, Seat& s, engine::Vec3 at, int x, int z) const;
  /// How many more bombs seat may drop now.
  int bombsLeft(int seat, const PlayerController& bomber) const;
  struct Caught {
    int rivals = 0;     ///< rivals of the seat standing in the blast
    int trapped = 0;    ///< of those, the ones that would find no way out (judged on oTrial)
    int teammates = 0;  ///< team mode: the seat's partners in the blast
  };
  /// The other bombers a bomb of `seat` on cell i with reach `reach` would catch.
  Caught caught(int seat, int i, int reach, bool judgeTraps);
  /// Manhattan steps from cell i to the nearest rival of `seat` (a large number when none).
  int rivalDistance(int seat, int i) const;

  std::array<Seat, 8> oSeatArray{};
  std::array<int, 8> iSeatCellArray{};   ///< every seat's cell index this frame, −1 when out
  std::array<int, 8> iTeamArray{};       ///< every seat's team (0: single mode)
  std::array<std::string, 8> sBombTagArray;  ///< the bombs' tags by owner
  DangerMap oMap, oTrial;
  std::vector<SeenBomb> oBombArray;
  std::vector<SeenFlame> oFlameArray;
  std::vector<std::array<int, 2>> oBlockArray, oItemArray;
  std::vector<BombController*> oBombBuffer;
  std::vector<ExplosionController*> oFlameBuffer;
  std::vector<ItemGenerator*> oBlockBuffer;
  std::vector<ItemController*> oItemBuffer;
  double fLookedAt = -1.0;  ///< game time of the last look
};

}  // namespace game::bomber
