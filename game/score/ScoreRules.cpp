#include "game/score/ScoreRules.h"

#include "engine/core/Partners.h"
#include "game/state/CommonValues.h"

namespace game::score {

using state::CommonValues;
using state::sPlayer;
using State = state::State;

namespace {

constexpr int kSingleMode = 1;
constexpr int kTeamMode = 2;

bool isMember(const sPlayer& p) { return p.mode == 1 || p.mode == 3; }

// The record whose colour stands for team `team` (team t is shown as seat t); null with a
// warning when the team number names no seat.
const sPlayer* teamColourSeat(int team, int seat) {
  if (team < 1 || team > state::kSeatCount) {
    engine::setupError("score entry of seat " + std::to_string(seat), "team " + std::to_string(team) + " has no colour seat");
    return nullptr;
  }
  return &CommonValues::PlayerParameterArray[static_cast<size_t>(team - 1)];
}

// Texts, colour and animation shared by the overview entry and the victory label, for a
// seat that `takesPart`. Last place (the shaking entry) is the number of seats or teams.
std::optional<ScoreEntryContent> entryFor(int seat, bool (*takesPart)(const sPlayer&)) {
  const sPlayer* p = CommonValues::player(seat);
  if (!p || !takesPart(*p)) return std::nullopt;
  ScoreEntryContent e;
  int points = 0;
  int rank = 0;
  int last = 0;
  if (CommonValues::GameMode() == kSingleMode) {
    points = p->score;
    rank = p->score_ranking;
    last = CommonValues::NumberOfPlayers();
    e.color = p->color;
    e.bHasColor = true;
  } else if (CommonValues::GameMode() == kTeamMode) {
    points = p->team_score;
    rank = p->team_ranking;
    last = CommonValues::NumberOfTeams();
    if (const sPlayer* c = teamColourSeat(p->team, seat)) {
      e.color = c->color;
      e.bHasColor = true;
    }
  } else {
    return std::nullopt;
  }
  e.sScoreLine = scoreLine(points);
  e.sRankLine = rankLine(rank);
  e.iFontSize = CommonValues::bGermanLanguage ? kGermanEntryFontSize : 0;
  if (rank == 1)
    e.animation = ScoreEntryContent::Animation::Pulsing;
  else if (rank == last)
    e.animation = ScoreEntryContent::Animation::Shaking;
  return e;
}

}  // namespace

std::string scoreLine(int points) {
  return (CommonValues::bGermanLanguage ? "PUNKTE: " : "SCORE: ") + std::to_string(points);
}

std::string rankLine(int rank) { return (CommonValues::bGermanLanguage ? "PLATZ: " : "RANK: ") + std::to_string(rank); }

std::optional<ScoreEntryContent> overviewEntry(int seat) {
  // The overview follows an ordinary round, where every member still has mode 1.
  return entryFor(seat, [](const sPlayer& p) { return p.mode == 1; });
}

std::optional<ScoreEntryContent> victoryLabel(int seat) {
  auto e = entryFor(seat, isMember);
  if (e) e->animation = ScoreEntryContent::Animation::None;
  return e;
}

ResultLines resultLines() {
  ResultLines r;
  const State s = CommonValues::getGameState();
  const int mode = CommonValues::GameMode();
  if (mode != kSingleMode && mode != kTeamMode) return r;
  if (s == State::GAMEOVER) {
    for (int seat = 1; seat <= state::kSeatCount; ++seat) {
      const sPlayer& p = CommonValues::PlayerParameterArray[static_cast<size_t>(seat - 1)];
      if (p.state != 1) continue;
      const sPlayer* shown = mode == kSingleMode ? &p : teamColourSeat(p.team, seat);
      if (!shown) continue;
      r.bSetWinner = true;
      r.sWinnerLine = shown->color_text;
      r.bWinnerColor = true;
      r.winnerColor = shown->color;
    }
  } else if (s == State::TIMEUP || s == State::DRAWN) {
    r.bClearHeadline = true;
    r.bSetWinner = true;
    r.sWinnerLine = CommonValues::bGermanLanguage ? "UNENTSCHIEDEN" : "DRAWN";
    r.iWinnerFontSize = CommonValues::bGermanLanguage ? kGermanDrawnFontSize : 0;
  }
  return r;
}

FigurePlan planVictoryFigures() {
  FigurePlan plan;
  constexpr int kFigures = 8;
  constexpr int kFirstAside = 3;
  int j = kFirstAside;  // next free figure aside
  const bool single = CommonValues::GameMode() == kSingleMode;
  const int competitors = single ? CommonValues::NumberOfPlayers() : CommonValues::NumberOfTeams();
  const bool thirdPlace = single ? competitors > 2 : competitors >= 3;
  for (int i = 0; i < state::kSeatCount; ++i) {
    const sPlayer& p = CommonValues::PlayerParameterArray[static_cast<size_t>(i)];
    const int r = single ? p.score_ranking : p.team_ranking;
    int figure = -1;
    if (r == 1)
      figure = 0;
    else if (r == 2)
      figure = 1;
    else if (r == 3 && thirdPlace)
      figure = 2;
    if (figure >= 0) {
      // Podium: a seat's own material; a team's is that of the seat numbered like it.
      const int material = single ? i : p.team - 1;
      if (material < 0 || material >= kFigures) {
        engine::setupError("VictoryManager", "seat " + std::to_string(i + 1) + " has no team material");
        continue;
      }
      plan.material[static_cast<size_t>(figure)] = material;
      continue;
    }
    if (!thirdPlace) {
      plan.bHideThirdPlace = true;
      continue;
    }
    if (j >= kFigures) continue;  // every figure aside is taken
    // Aside: single mode dresses the seat's own material, team mode the figure's own.
    plan.material[static_cast<size_t>(j)] = single ? i : j;
    ++j;
  }
  return plan;
}

}  // namespace game::score
