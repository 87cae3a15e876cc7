#pragma once
// The rules of a party over the shared state, and the geometry every arena shares.
//
// All operations are static and keep no state of their own: they read and write
// CommonValues. A *member* is a seat whose `mode` is 1 or 3; loops run over seats
// 1 … iMaxNumberOfPlayers and teams 1 … 4, in that order.
//
// Ranks count from the bottom: rank = number of competitors − number with a strictly
// lower score, so tied seats or teams share the worse place.

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace game::state {

class CommonMethods {
 public:
  /// 3 rows (places 1, 2, 3) × (M + 2) columns, M = iMaxNumberOfPlayers:
  /// row r, columns 0 … count − 1: seat numbers of rank r + 1 in seat order;
  /// column M: that count; column M + 1: distinct teams among them (team mode, else 0).
  using RankingTable = std::vector<std::vector<int>>;

  // --- counting ---
  /// iNumberOfPlayers := seats whose mode is exactly 1.
  static void countNumberOfPlayer();
  /// iNumberOfActivePlayers := seats whose state is not 0.
  static void countNumberOfActivePlayer();
  /// Clears both counts of every team, counts each seat with team 1 … 4 into its team's
  /// `member` (mode is not looked at), then iNumberOfTeams := teams with members.
  static void countNumberOfTeams();
  /// iNumberOfActiveTeams := teams whose active_member is not 0.
  static void countNumberOfActiveTeams();

  // --- end of a minigame ---
  /// The death record of one seat (1 … 8): once per minigame, scores one point per seat
  /// eliminated before it. A seat not in play is left alone.
  static void recordPlayerDeath(int seat);
  /// The even award: every member ends the running minigame with exactly one point and place 1.
  static void awardDraw();
  /// One seat (team) left in PLAY: GAMEOVER and the survivor award; none left: DRAWN and
  /// the even award. Changes nothing once the game state has left PLAY.
  static void checkGameIsOver();

  // --- rankings ---
  /// score_ranking of every member.
  static void setPlayerRanking();
  /// Adds the last minigame's team points; sets every member's team score and ranks.
  static void setTeamRanking();
  static RankingTable countRankings();
  /// Gives mode 3 to the seats of the first shared place among places 3, 2, 1 (in that
  /// order); when no place 1 to 3 exists at all (four or more share the best score), to
  /// the seats of that best place. True if it marked any.
  static bool markKnockOutSeats();

  // --- arena geometry (x and z span the floor, y is up, degrees) ---
  /// A random whole-number floor point (y = 0) with cx − s ≤ x < cx + s and likewise z,
  /// cx and cz the centre rounded half to even, s the size with its fraction dropped.
  /// Draws x, then z, from the run's seeded generator.
  static engine::Vec3 createRandomPositionInArea(engine::Vec3 center, float size);
  /// Even-odd crossing test on the floor plane; the polygon closes itself. False for
  /// an empty polygon.
  static bool isPointInPolygon(engine::Vec3 point, std::span<const engine::Vec3> polygon);
  /// `o_movement_vec` turned by seat `i_player_index`'s viewing angle about `o_rotation_vec`
  /// (clockwise seen from above for the up axis). Unchanged for a seat outside 1 … 8.
  static engine::Vec3 rotateMovementAccordingToPlayerPerspective(int i_player_index, engine::Vec3 o_movement_vec,
                                                                 engine::Vec3 o_rotation_vec);

  /// A stick value rounded to one decimal place, halves to the even neighbour, taken as the
  /// decimal the float stands for: 0.05f reads 0.0, 0.15f reads 0.2, 0.06f reads 0.1.
  static float roundStick(float value);
};

}  // namespace game::state
