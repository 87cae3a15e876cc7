// --party: a party set up from the command line, written into the shared game state
// exactly as the main menu, the mode menu, the single or team menu and the rounds menu
// would leave it, so that any scene can be started directly for play-testing.
//
//   --party single:1,2,3,4        seats 1, 2, 3 and 4 in single mode
//   --party team:1=1,2=1,3=2,4=2  seat=team in team mode (teams 1 … 4)
//   --difficulty N                0 … 2 (default 0)
//   --rounds 10|20|30             default 20
//   --stage N                     stage variant of the bomber and tank arenas, 0 … 3 (default 0)

#include <charconv>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/Game.h"
#include "engine/core/Runtime.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace content {

namespace {

using game::state::CommonMethods;
using game::state::CommonValues;

constexpr int kMaxDifficulty = 2;  // three difficulty pictures in the set-up menus

struct SeatChoice {
  int seat = 0;
  int team = 0;  // 0 in single mode
};

bool parseNumber(std::string_view text, int& out) {
  if (text.empty()) return false;
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

/// Reads "single:1,2" or "team:1=1,2=2" into `mode` (1 or 2) and the seat choices.
bool parseParty(const std::string& party, int& mode, std::vector<SeatChoice>& seats, std::string& error) {
  const size_t colon = party.find(':');
  const std::string_view kind = std::string_view(party).substr(0, colon);
  if (kind == "single") {
    mode = 1;
  } else if (kind == "team") {
    mode = 2;
  } else {
    error = "--party " + inQuotes(party) + ": expected single:SEATS or team:SEAT=TEAM,…";
    return false;
  }
  if (colon == std::string::npos || colon + 1 == party.size()) {
    error = "--party " + inQuotes(party) + ": no seats given";
    return false;
  }
  std::set<int> seen;
  for (std::string_view item : split(std::string_view(party).substr(colon + 1), ',')) {
    SeatChoice c;
    std::string_view seatText = item;
    if (mode == 2) {
      const size_t eq = item.find('=');
      if (eq == std::string_view::npos) {
        error = "--party " + inQuotes(party) + ": " + inQuotes(item) + " is not SEAT=TEAM";
        return false;
      }
      seatText = item.substr(0, eq);
      const std::string_view teamText = item.substr(eq + 1);
      if (!parseNumber(teamText, c.team) || c.team < 1 || c.team > game::state::kTeamCount) {
        error = "--party " + inQuotes(party) + ": team " + inQuotes(teamText) + " is not 1 to 4";
        return false;
      }
    }
    if (!parseNumber(seatText, c.seat) || c.seat < 1 || c.seat > game::state::kSeatCount) {
      error = "--party " + inQuotes(party) + ": seat " + inQuotes(seatText) + " is not 1 to 8";
      return false;
    }
    if (!seen.insert(c.seat).second) {
      error = "--party " + inQuotes(party) + ": seat " + std::to_string(c.seat) + " is given twice";
      return false;
    }
    seats.push_back(c);
  }
  return true;
}

}  // namespace

bool applyStage(int stage, std::string& error) {
  if (stage < 0 || stage >= CommonValues::iMaxNumberOfGameLevel) {
    error = "--stage " + std::to_string(stage) + ": expected 0 to " + std::to_string(CommonValues::iMaxNumberOfGameLevel - 1);
    return false;
  }
  CommonValues::setGameLevel(stage);
  return true;
}

bool applyParty(const PartySetup& setup, engine::Runtime&, std::string& error) {
  if (setup.party.empty()) {
    if (setup.difficulty || setup.rounds) {
      error = std::string(setup.difficulty ? "--difficulty" : "--rounds") + " needs --party";
      return false;
    }
    return true;
  }

  int mode = 0;
  std::vector<SeatChoice> seats;
  if (!parseParty(setup.party, mode, seats, error)) return false;
  const int difficulty = setup.difficulty.value_or(0);
  if (difficulty < 0 || difficulty > kMaxDifficulty) {
    error = "--difficulty " + std::to_string(difficulty) + ": expected 0 to " + std::to_string(kMaxDifficulty);
    return false;
  }
  const int rounds = setup.rounds.value_or(20);
  if (rounds != 10 && rounds != 20 && rounds != 30) {
    error = "--rounds " + std::to_string(rounds) + ": expected 10, 20 or 30";
    return false;
  }
  // The set-up menus only go on with two seats (single) or two teams (team mode).
  std::set<int> teams;
  for (const SeatChoice& c : seats) teams.insert(c.team);
  if (mode == 1 && seats.size() < 2) {
    error = "--party " + inQuotes(setup.party) + ": single mode needs at least two seats";
    return false;
  }
  if (mode == 2 && teams.size() < 2) {
    error = "--party " + inQuotes(setup.party) + ": team mode needs at least two teams";
    return false;
  }

  // New game (main menu): every record cleared, seat numbers set, no rounds played.
  for (int s = 1; s <= game::state::kSeatCount; ++s) {
    auto& p = *CommonValues::player(s);
    p.index = s;
    p.state = p.score = p.score_ranking = p.death_ranking = p.ranking_last_game = 0;
    p.mode = p.team = p.team_score = p.team_ranking = p.team_score_last_game = p.team_ranking_last_game = 0;
  }
  for (auto& t : CommonValues::TeamParameterArray) t = {};
  CommonValues::iNumberOfRounds = 0;

  // Mode menu, then the single or team menu.
  CommonValues::setGameMode(mode);
  CommonValues::iDifficultyLevel = difficulty;
  for (const SeatChoice& c : seats) {
    auto& p = *CommonValues::player(c.seat);
    p.mode = 1;
    p.team = c.team;
  }
  CommonMethods::countNumberOfPlayer();
  if (mode == 2) CommonMethods::countNumberOfTeams();
  CommonValues::sLastScene = CommonValues::sceneName(mode == 1 ? game::state::scene::kSingleMenu : game::state::scene::kTeamMenu);

  // Rounds menu.
  CommonValues::iMaxNumberOfRounds = rounds;
  return true;
}

}  // namespace content
