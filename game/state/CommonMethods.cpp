/*
 * Keeps a party's counts, points and places up to date directly in CommonValues, and adds the
 * floor geometry the arenas use. Points grow out of the shared death counter: each recorded death
 * takes its current value and raises it, and the end check hands that value to the survivors
 * before clearing it. Places are worked out as a competitor count minus the number of lower
 * scores, so the player and team counts must be current before a ranking runs. The place table and
 * the knock-out choice in turn read the stored ranks, so they come last.
 */
#include "game/state/CommonMethods.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Partners.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/state/CommonValues.h"

namespace game::state {

namespace {

using CV = CommonValues;

// Seats the per-seat loops cover: iMaxNumberOfPlayers, never beyond the records there are.
int seatCount() { return std::clamp(CV::MaxNumberOfPlayers(), 0, kSeatCount); }
int teamCount() { return std::clamp(CV::MaxNumberOfTeams(), 0, kTeamCount); }

sPlayer& seatRecord(int i) { return CV::PlayerParameterArray[static_cast<size_t>(i)]; }
sTeam& teamAt(int i) { return CV::TeamParameterArray[static_cast<size_t>(i)]; }

bool isMember(const sPlayer& p) { return p.mode == 1 || p.mode == 3; }

// The run's seeded generator; a fixed one when no runtime exists (pure rule tests).
engine::Random& rng() {
  if (engine::Runtime* rt = engine::Runtime::currentOrNull()) return rt->random();
  // Static, so repeated calls go on through one sequence; a new generator per call would return
  // the same first number each time.
  static engine::Random fallback(1);
  return fallback;
}

double roundHalfEven(double x) {
  const double r = std::round(x);  // halves away from zero
  // An exact half is halved, rounded and doubled, which lands on the even neighbour: 2.5 gives 2 *
  // round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
  if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
  return r;
}

// The survivor award of one seat still in play when the minigame ends.
void awardSurvivor(sPlayer& p) {
  // The death counter is read but not raised, so all survivors of a winning team get the same
  // points and place. With 4 players and 3 deaths, the last seat gains 3 points and place 4 - 3 =
  // 1.
  p.score += CV::iNumberOfDeaths;
  p.death_ranking = CV::iNumberOfDeaths;
  p.ranking_last_game = CV::NumberOfPlayers() - CV::iNumberOfDeaths;
}

}  // namespace

// --- counting ---

void CommonMethods::countNumberOfPlayer() {
  int n = 0;
  for (int i = 0; i < seatCount(); ++i)
    if (seatRecord(i).mode == 1) ++n;
  CV::setNumberOfPlayers(n);
}

void CommonMethods::countNumberOfActivePlayer() {
  int n = 0;
  for (int i = 0; i < seatCount(); ++i)
    if (seatRecord(i).state != 0) ++n;
  CV::setNumberOfActivePlayers(n);
}

void CommonMethods::countNumberOfTeams() {
  // This also zeroes active_member, while the loop below refills just member; active counts
  // therefore have to be set after this call, not before it.
  for (int t = 0; t < teamCount(); ++t) teamAt(t) = sTeam{};
  for (int i = 0; i < seatCount(); ++i)
    if (sTeam* team = CV::teamRecord(seatRecord(i).team)) ++team->member;  // teams 1 … 4 only
  int n = 0;
  for (int t = 0; t < teamCount(); ++t)
    if (teamAt(t).member != 0) ++n;
  CV::setNumberOfTeams(n);
}

void CommonMethods::countNumberOfActiveTeams() {
  int n = 0;
  for (int t = 0; t < teamCount(); ++t)
    if (teamAt(t).active_member != 0) ++n;
  CV::setNumberOfActiveTeams(n);
}

// --- end of a minigame ---

void CommonMethods::recordPlayerDeath(int seat) {
  sPlayer* p = CV::player(seat);
  // Clearing state makes a second report for the same seat stop here, so a seat cannot score twice
  // or raise the counter twice.
  if (!p || p->state == 0) return;
  p->state = 0;
  p->score += CV::iNumberOfDeaths;
  p->death_ranking = CV::iNumberOfDeaths;
  p->ranking_last_game = CV::NumberOfPlayers() - CV::iNumberOfDeaths;
  // Raised after the seat has taken its own share: among 4 players the first death scores 0 and
  // place 4, the second 1 and place 3, the third 2 and place 2.
  CV::iNumberOfDeaths += 1;
  if (CV::GameMode() == 2)
    if (sTeam* t = CV::teamRecord(p->team)) t->active_member -= 1;
}

void CommonMethods::awardDraw() {
  for (int i = 0; i < seatCount(); ++i) {
    sPlayer& p = seatRecord(i);
    if (!isMember(p)) continue;
    // death_ranking still holds the points this minigame already added to score, so they are taken
    // back before the single point is given: a score of 7 that includes 2 becomes 7 + 1 - 2 = 6.
    // It must be read before the next line overwrites it.
    p.score = p.score + 1 - p.death_ranking;
    p.death_ranking = 1;
    p.ranking_last_game = 1;
  }
}

void CommonMethods::checkGameIsOver() {
  int left = 0;
  if (CV::GameMode() == 1) {
    countNumberOfActivePlayer();
    left = CV::NumberOfActivePlayers();
  } else if (CV::GameMode() == 2) {
    countNumberOfActiveTeams();
    left = CV::NumberOfActiveTeams();
  } else {
    return;
  }
  // Tested after the counting above, so the active counts are refreshed even when the game is no
  // longer in PLAY.
  if (CV::getGameState() != State::PLAY) return;
  if (left == 1) {
    CV::setGameState(State::GAMEOVER);
    for (int i = 0; i < seatCount(); ++i)
      if (seatRecord(i).state == 1) awardSurvivor(seatRecord(i));
    // Cleared only after the awards, which read it; the next minigame then starts its deaths from
    // 0.
    CV::iNumberOfDeaths = 0;
  } else if (left == 0) {
    CV::setGameState(State::DRAWN);
    awardDraw();
    CV::iNumberOfDeaths = 0;
  }
}

// --- rankings ---

void CommonMethods::setPlayerRanking() {
  const int m = seatCount();
  for (int i = 0; i < m; ++i) {
    sPlayer& p = seatRecord(i);
    if (!isMember(p)) continue;
    int lower = 0;
    for (int j = 0; j < m; ++j)
      if (isMember(seatRecord(j)) && seatRecord(j).score < p.score) ++lower;
    // Scores 5, 3, 3, 1 among 4 players give places 1, 3, 3, 4.
    p.score_ranking = CV::NumberOfPlayers() - lower;
  }
}

void CommonMethods::setTeamRanking() {
  const int m = seatCount();
  // Pass 1: the team points of the last minigame, the same for every member of a team.
  for (int i = 0; i < m; ++i) {
    sPlayer& p = seatRecord(i);
    if (!isMember(p)) continue;
    const int t = p.team;
    const sTeam* team = t > 0 && t <= teamCount() ? CV::teamRecord(t) : nullptr;
    int sum = 0;
    if (team) {
      for (int j = 0; j < m; ++j) {
        if (seatRecord(j).team != t) continue;
        sum += seatRecord(j).death_ranking;
        // The bonus is added once per seat of the team, so dividing by member later leaves it
        // whole. Two teams of two, one surviving intact after 2 deaths: (2 + 1) + (2 + 1) = 6, and
        // 6 / 2 = 3 points. The losers have 0 + 1 = 1, and the integer division gives 0.
        if (team->active_member > 1) sum += team->active_member - 1;
      }
      // A team without counted members cannot divide its points; its sum stands as is.
      if (sum > 0 && team->member > 0) sum /= team->member;
    }
    p.team_score += sum;
    p.team_score_last_game = sum;
  }
  // Pass 2: ranks from the bottom, each lower team counted once.
  for (int i = 0; i < m; ++i) {
    sPlayer& p = seatRecord(i);
    if (!isMember(p)) continue;
    const int s = p.team_score;
    const int g = p.team_score_last_game;
    int r = CV::NumberOfTeams();
    int r2 = CV::NumberOfTeams();
    std::vector<int> countedForR;
    std::vector<int> countedForR2;
    auto counted = [](const std::vector<int>& v, int team) { return std::find(v.begin(), v.end(), team) != v.end(); };
    for (int j = 0; j < m; ++j) {
      const sPlayer& q = seatRecord(j);
      if (q.team <= 0) continue;
      // A team's seats would each lower the rank, so a team is remembered once it has counted.
      // Three teams with 6, 4 and 4 points rank 1, 3 and 3.
      if (q.team_score < s && !counted(countedForR, q.team)) {
        --r;
        countedForR.push_back(q.team);
      }
      if (q.team_score_last_game < g && !counted(countedForR2, q.team)) {
        --r2;
        countedForR2.push_back(q.team);
      }
    }
    p.team_ranking = r;
    p.team_ranking_last_game = r2;
  }
}

CommonMethods::RankingTable CommonMethods::countRankings() {
  const int m = seatCount();
  RankingTable table(3, std::vector<int>(static_cast<size_t>(m + 2), 0));
  const bool single = CV::GameMode() == 1;
  std::vector<int> teams[3];
  for (int i = 0; i < m; ++i) {
    const sPlayer& p = seatRecord(i);
    const int rank = single ? p.score_ranking : p.team_ranking;
    // Skips places beyond the table and also rank 0, the default of a seat that was never ranked.
    if (rank < 1 || rank > 3) continue;
    auto& row = table[static_cast<size_t>(rank - 1)];
    // The count lives in the same row, just behind the seat columns. At most m seats are entered,
    // so the last one goes to column m - 1 and never overwrites it.
    int& count = row[static_cast<size_t>(m)];
    row[static_cast<size_t>(count)] = p.index;
    ++count;
    auto& seen = teams[rank - 1];
    if (!single && std::find(seen.begin(), seen.end(), p.team) == seen.end()) seen.push_back(p.team);
  }
  if (!single)
    for (int r = 0; r < 3; ++r) table[static_cast<size_t>(r)][static_cast<size_t>(m + 1)] = static_cast<int>(teams[r].size());
  return table;
}

bool CommonMethods::markKnockOutSeats() {
  const RankingTable table = countRankings();
  const size_t m = table[0].size() - 2;
  // Team mode looks at distinct teams, since teammates normally share a rank and would otherwise
  // pass for a tie.
  const size_t countColumn = CV::GameMode() == 1 ? m : m + 1;
  // Ties take the worse place, so two seats level at the top appear in row 1 and three in row 2.
  // The first shared row found ends the search, which leaves one tie per call to play out.
  for (int row : {2, 1, 0}) {
    const auto& r = table[static_cast<size_t>(row)];
    if (r[countColumn] <= 1) continue;
    for (int k = 0; k < r[m]; ++k)
      if (sPlayer* p = CV::player(r[static_cast<size_t>(k)])) p->mode = 3;
    return true;
  }
  // Four or more seats (teams) sharing the best score all rank 4 or worse, so no place
  // 1 to 3 exists and the table is empty; a party must still end with a winner, so the
  // seats of that shared best place play it out.
  int best = 0;
  for (int i = 0; i < seatCount(); ++i) {
    const sPlayer& p = seatRecord(i);
    const int rank = CV::GameMode() == 1 ? p.score_ranking : p.team_ranking;
    if (isMember(p) && rank > 0 && (best == 0 || rank < best)) best = rank;
  }
  // Also covers best == 0, when no member has a rank yet.
  if (best <= 3) return false;  // a place 1 to 3 exists: decided above
  for (int i = 0; i < seatCount(); ++i) {
    sPlayer& p = seatRecord(i);
    if (isMember(p) && (CV::GameMode() == 1 ? p.score_ranking : p.team_ranking) == best) p.mode = 3;
  }
  return true;
}

// --- arena geometry ---

engine::Vec3 CommonMethods::createRandomPositionInArea(engine::Vec3 center, float size) {
  // A centre of 2.5 with size 3.9 gives cx = 2 and s = 3, so x falls in -1 … 4.
  const int cx = static_cast<int>(roundHalfEven(center.x));
  const int cz = static_cast<int>(roundHalfEven(center.z));
  const int s = static_cast<int>(size);  // drops the fraction
  engine::Random& r = rng();
  // x is drawn before z; swapping the two would change the positions a given seed produces.
  const int x = r.range(cx - s, cx + s);
  const int z = r.range(cz - s, cz + s);
  return {static_cast<float>(x), 0.0f, static_cast<float>(z)};
}

bool CommonMethods::isPointInPolygon(engine::Vec3 point, std::span<const engine::Vec3> polygon) {
  bool inside = false;
  if (polygon.empty()) return inside;
  // Starting with the last corner as the previous one makes the closing edge the first to be
  // tested.
  size_t j = polygon.size() - 1;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const engine::Vec3& vi = polygon[i];
    const engine::Vec3& vj = polygon[j];
    // Counts edges crossed by a ray towards greater x. The strict comparison on both ends assigns
    // a corner at the point's own z to one side, so it is not counted twice along a passing
    // outline. It also skips level edges, keeping the divisor below from being 0.
    if ((vi.z > point.z) != (vj.z > point.z) &&
        point.x - vi.x < (vj.x - vi.x) * (point.z - vi.z) / (vj.z - vi.z))
      inside = !inside;
    j = i;
  }
  return inside;
}

engine::Vec3 CommonMethods::rotateMovementAccordingToPlayerPerspective(int i_player_index, engine::Vec3 o_movement_vec,
                                                                       engine::Vec3 o_rotation_vec) {
  if (i_player_index < 1 || i_player_index > kSeatCount) {
    engine::setupError("rotateMovementAccordingToPlayerPerspective", "no seat " + std::to_string(i_player_index));
    return o_movement_vec;
  }
  // Normalising a zero axis further down would divide by zero.
  if (glm::dot(o_rotation_vec, o_rotation_vec) == 0.0f) return o_movement_vec;  // no axis: as it is
  const size_t seat = static_cast<size_t>(i_player_index - 1);
  const float degrees = CV::fPlayerViewpointArray[seat];
  // Every paddle asks each physics step with the same angle and axis: keep its turn.
  struct Turn {
    float degrees;
    engine::Vec3 axis;
    engine::Quat turn;
  };
  static std::array<Turn, kSeatCount> kept = [] {
    std::array<Turn, kSeatCount> none;
    // NaN differs from every number, itself included, so the first request of each seat always
    // computes its turn.
    none.fill({std::nanf(""), engine::Vec3(0.0f), engine::identityRotation()});
    return none;
  }();
  // One turn is kept per seat; a changed angle or axis replaces it, so edits to
  // fPlayerViewpointArray take effect on the next call.
  Turn& t = kept[seat];
  if (t.degrees != degrees || t.axis != o_rotation_vec)
    t = {degrees, o_rotation_vec, engine::angleAxis(degrees, glm::normalize(o_rotation_vec))};
  return t.turn * o_movement_vec;
}

float CommonMethods::roundStick(float value) { return engine::roundStick(value); }

}  // namespace game::state
