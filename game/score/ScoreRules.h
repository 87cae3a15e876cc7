#pragma once
// What the score overview and the victory stage show, worked out from the shared
// game state alone (no scene objects), so that the scene components stay thin and
// the rules can be checked directly.
//
// Seats are 1 … 8; "index" below means seat − 1. Colours are r, g, b, a in 0 … 1.

#include <array>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace game::score {

/// Font size of both lines of a score entry in German; English keeps the template's size.
inline constexpr int kGermanEntryFontSize = 27;
/// Font size of "UNENTSCHIEDEN" on the result panel (English keeps the template's size).
inline constexpr int kGermanDrawnFontSize = 80;

/// One seat's score entry (overview) or score label (victory stage).
struct ScoreEntryContent {
  enum class Animation { None, Pulsing, Shaking };
  std::string sScoreLine;   ///< "SCORE: 10" / "PUNKTE: 10"
  std::string sRankLine;    ///< "RANK: 2" / "PLATZ: 2"
  engine::Vec4 color{1.0f};
  bool bHasColor = false;   ///< false when the seat's team has no seat to take a colour from
  int iFontSize = 0;        ///< 0: leave the template's size
  Animation animation = Animation::None;  ///< overview only
};

/// Texts of the two lines in the current language.
std::string scoreLine(int points);
std::string rankLine(int rank);

/// The overview entry of `seat`: in single mode every seat with mode 1 shows its own score
/// and rank in its own colour; in team mode every seat with mode 1 shows its team's values in
/// the colour of the seat numbered like its team. Rank 1 pulses, the last rank shakes.
/// Nothing for other seats or any other game mode.
std::optional<ScoreEntryContent> overviewEntry(int seat);

/// The victory-stage label of `seat`: like overviewEntry but for every member (mode 1 or 3)
/// and without animation.
std::optional<ScoreEntryContent> victoryLabel(int seat);

/// What the result panel shows for the minigame just finished.
struct ResultLines {
  bool bSetWinner = false;       ///< write sWinnerLine
  std::string sWinnerLine;
  bool bWinnerColor = false;     ///< colour the winner line with winnerColor
  engine::Vec4 winnerColor{1.0f};
  int iWinnerFontSize = 0;       ///< 0: leave the panel's size
  bool bClearHeadline = false;   ///< the headline becomes empty (draw / time-up)
};
/// GAMEOVER: the colour name of the seat (single) or team (team mode) left in play.
/// TIMEUP or DRAWN: an empty headline and "DRAWN" / "UNENTSCHIEDEN". Anything else: nothing.
ResultLines resultLines();

/// How the victory stage dresses its eight figures ("Player1" … "Player8", index 0 … 7).
struct FigurePlan {
  /// Per figure: index 0 … 7 of the material its "body" gets, or empty when undressed.
  std::array<std::optional<int>, 8> material{};
  /// Figure 2 ("Player3", podium place 3) is hidden: fewer than three seats or teams.
  bool bHideThirdPlace = false;
};
/// Podium places 1 … 3 go to figures 0 … 2, every other seat takes the next figure aside
/// (3 … 7) in seat order while there is one. Seats sharing a podium place dress the same
/// figure; the last one in seat order wins.
FigurePlan planVictoryFigures();

}  // namespace game::score
