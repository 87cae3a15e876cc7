#pragma once
// The shared game state: every value that outlives a scene.
//
// CommonValues is a class of static fields only. Every component reads and writes
// them in place, by name; nothing is notified of a change. Fields that the game keeps
// private are reached through the properties below (named after the field without its
// prefix letter: `GameMode()` / `setGameMode(v)` over `iGameMode`) and the game state
// through setGameState / getGameState.
//
// All values start from their defaults at program start. Tests put them back with
// resetToDefaults(). Single main thread; no locking.

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::state {

inline constexpr int kSeatCount = 8;   ///< seats 1 … 8, record index seat − 1
inline constexpr int kTeamCount = 4;   ///< teams 1 … 4, record index team − 1
inline constexpr int kSceneCount = 12;
inline constexpr int kControllerColumns = 4;

/// Build indices of the scene table sSceneArray (and of bSceneInfoArray).
namespace scene {
inline constexpr int kMainMenu = 0;
inline constexpr int kModeMenu = 1;
inline constexpr int kSingleMenu = 2;
inline constexpr int kTeamMenu = 3;
inline constexpr int kRoundsMenu = 4;  ///< "4_GameMenu1"
inline constexpr int kGameWheel = 5;   ///< "4_GameMenu2"
inline constexpr int kScoreOverview = 10;
inline constexpr int kVictoryStage = 11;
/// Minigame k (1 … 4).
constexpr int minigame(int k) { return 5 + k; }
}  // namespace scene

/// One seat. A value record: copying it copies the values.
struct sPlayer {
  int index = 0;                 ///< seat number 1 … 8 (set when a new party starts)
  int state = 0;                 ///< 1 in play in the running minigame, 0 not
  int score = 0;                 ///< points of the party so far
  int score_ranking = 0;         ///< rank of score, 1 = best, ties share the worse place
  int death_ranking = 0;         ///< points from the running (or last) minigame's death record
  int ranking_last_game = 0;     ///< place in the last minigame, 1 = best
  int mode = 0;                  ///< 0 not in the party, 1 in it, 3 in it and in the next K.O. match
  int team = 0;                  ///< 1 … 4, 0 none
  int team_score = 0;
  int team_ranking = 0;
  int team_score_last_game = 0;
  int team_ranking_last_game = 0;
  std::string color_text;        ///< colour name shown to players
  engine::Vec4 color{0.0f};      ///< r, g, b, a in 0 … 1 (x = r … w = a)
  engine::Ref<engine::SceneObject> position;  ///< a scene placement; no rule assigns it
};

/// One team.
struct sTeam {
  int member = 0;         ///< seats of the party in this team
  int active_member = 0;  ///< of those, still in play in the running minigame
};

/// State of the running (or last) minigame; values are fixed.
enum class State : std::int32_t { INIT = 0, START = 1, SET = 2, PLAY = 3, TIMEUP = 4, DRAWN = 5, GAMEOVER = 6 };

using ControllerGrid = std::array<std::array<std::string, kControllerColumns>, kSeatCount>;

/// Input names of controller slot `n` (1 … 9; 9 is the no-controller set), in column order:
/// horizontal axis, vertical axis, "Button1" (action), "Button0" (the seat's button).
std::array<std::string, kControllerColumns> controllerRow(int n);
/// Row r names controller r + 1.
ControllerGrid defaultControllerGrid();

namespace detail {
// Every field lives in one record so that resetToDefaults() restores all of them
// from the one place their defaults are written.
struct CommonFields {
  int iGameMode = 0;
  int iEventSystemPlayer = 1;
  int iNumberOfJoysticks = 1;
  bool bPopUpActive = false;
  bool bCreateCanvasScenelessOnce = false;
  bool bCreateAudioManagerOnce = false;
  std::string sCanvasSuddenDeathText = "OK";
  int iCanvasSuddenDeathTextSize = 200;
  bool bGermanLanguage = false;
  bool bMusicDeactive = false;
  bool bInfoDeactive = false;
  int iNumberOfRounds = 0;
  int iMaxNumberOfRounds = 20;
  int iNumberOfDeaths = 0;
  int iMaxNumberOfPlayers = kSeatCount;
  int iNumberOfPlayers = 0;
  int iNumberOfActivePlayers = 0;
  int iMaxNumberOfBalls = 1;
  int iNumberOfBalls = 0;
  int iMaxNumberOfItems = 1;
  int iNumberOfItems = 0;
  int iPlayerLevel = 0;
  int iGameLevel = 0;
  int iMaxNumberOfGameLevel = 4;
  int iDifficultyLevel = 0;
  int testCounter = 0;
  std::array<sPlayer, kSeatCount> PlayerParameterArray{};
  float fCreateItemTimer = 10.0f;
  int iMaxNumberOfTeams = kTeamCount;
  int iNumberOfTeams = 0;
  int iNumberOfActiveTeams = 0;
  std::array<sTeam, kTeamCount> TeamParameterArray{};
  std::array<float, kSeatCount> fPlayerViewpointArray{0, 180, 90, 270, 45, 225, 135, 315};
  std::array<float, kSeatCount> fPlayerViewpointArray2{0, 180, 90, 270, 0, 180, 180, 0};
  std::array<std::string, kSceneCount> sSceneArray{
      "0_MainMenu",  "1_ModeMenu",  "2_SingleMenu", "3_TeamMenu",  "4_GameMenu1",     "4_GameMenu2",
      "5_Minigame1", "5_Minigame2", "5_Minigame3",  "5_Minigame4", "6_ScoreOverview", "7_VictoryStage"};
  std::array<bool, kSceneCount> bSceneInfoArray{};
  std::string sLastScene;  ///< empty = none yet
  int iGameIndex = 0;
  State GameState = State::INIT;
  ControllerGrid sControllerDefaultArray = defaultControllerGrid();
  ControllerGrid sControllerInputArray = defaultControllerGrid();
};
}  // namespace detail

class CommonValues {
 public:
  using sPlayer = game::state::sPlayer;
  using sTeam = game::state::sTeam;
  using State = game::state::State;

 private:
  static inline detail::CommonFields f_{};

 public:
  // --- public fields, read and written in place ---
  static inline int& iEventSystemPlayer = f_.iEventSystemPlayer;
  static inline int& iNumberOfJoysticks = f_.iNumberOfJoysticks;
  static inline bool& bPopUpActive = f_.bPopUpActive;
  static inline bool& bCreateCanvasScenelessOnce = f_.bCreateCanvasScenelessOnce;
  static inline bool& bCreateAudioManagerOnce = f_.bCreateAudioManagerOnce;
  static inline std::string& sCanvasSuddenDeathText = f_.sCanvasSuddenDeathText;
  static inline int& iCanvasSuddenDeathTextSize = f_.iCanvasSuddenDeathTextSize;
  static inline bool& bGermanLanguage = f_.bGermanLanguage;
  static inline bool& bMusicDeactive = f_.bMusicDeactive;
  static inline bool& bInfoDeactive = f_.bInfoDeactive;
  static inline int& iNumberOfRounds = f_.iNumberOfRounds;
  static inline int& iMaxNumberOfRounds = f_.iMaxNumberOfRounds;
  static inline int& iNumberOfDeaths = f_.iNumberOfDeaths;
  static inline int& iMaxNumberOfGameLevel = f_.iMaxNumberOfGameLevel;
  static inline int& iDifficultyLevel = f_.iDifficultyLevel;
  static inline int& testCounter = f_.testCounter;
  static inline std::array<sPlayer, kSeatCount>& PlayerParameterArray = f_.PlayerParameterArray;
  static inline std::array<sTeam, kTeamCount>& TeamParameterArray = f_.TeamParameterArray;
  /// Viewing angle of each seat in degrees about the vertical axis, index seat − 1.
  static inline std::array<float, kSeatCount>& fPlayerViewpointArray = f_.fPlayerViewpointArray;
  /// The same restricted to the four main directions.
  static inline std::array<float, kSeatCount>& fPlayerViewpointArray2 = f_.fPlayerViewpointArray2;
  /// Scene names by build index; minigame k (1 … 4) is index 5 + k.
  static inline std::array<std::string, kSceneCount>& sSceneArray = f_.sSceneArray;
  /// The name of scene index `index` (scene::kMainMenu …, scene::minigame(k)).
  static const std::string& sceneName(int index) { return sSceneArray.at(static_cast<size_t>(index)); }
  /// Per scene index: its information panel was seen in this run (or panels are off).
  static inline std::array<bool, kSceneCount>& bSceneInfoArray = f_.bSceneInfoArray;
  static inline std::string& sLastScene = f_.sLastScene;
  static inline int& iGameIndex = f_.iGameIndex;
  /// Row = controller number − 1. Never changed.
  static inline ControllerGrid& sControllerDefaultArray = f_.sControllerDefaultArray;
  /// Row = seat − 1: the inputs of the controller that drives that seat.
  static inline ControllerGrid& sControllerInputArray = f_.sControllerInputArray;

  // --- properties over the private fields ---
  static int GameMode() { return f_.iGameMode; }
  static void setGameMode(int v) { f_.iGameMode = v; }
  static int NumberOfPlayers() { return f_.iNumberOfPlayers; }
  static void setNumberOfPlayers(int v) { f_.iNumberOfPlayers = v; }
  static int NumberOfActivePlayers() { return f_.iNumberOfActivePlayers; }
  static void setNumberOfActivePlayers(int v) { f_.iNumberOfActivePlayers = v; }
  static int MaxNumberOfPlayers() { return f_.iMaxNumberOfPlayers; }
  static void setMaxNumberOfPlayers(int v) { f_.iMaxNumberOfPlayers = v; }
  static int MaxNumberOfBalls() { return f_.iMaxNumberOfBalls; }
  static void setMaxNumberOfBalls(int v) { f_.iMaxNumberOfBalls = v; }
  static int NumberOfBalls() { return f_.iNumberOfBalls; }
  static void setNumberOfBalls(int v) { f_.iNumberOfBalls = v; }
  static int MaxNumberOfItems() { return f_.iMaxNumberOfItems; }
  static void setMaxNumberOfItems(int v) { f_.iMaxNumberOfItems = v; }
  static int NumberOfItems() { return f_.iNumberOfItems; }
  static void setNumberOfItems(int v) { f_.iNumberOfItems = v; }
  static int PlayerLevel() { return f_.iPlayerLevel; }
  static void setPlayerLevel(int v) { f_.iPlayerLevel = v; }
  static int GameLevel() { return f_.iGameLevel; }
  static void setGameLevel(int v) { f_.iGameLevel = v; }
  /// seconds between pick-up creations in the ball arena
  static float CreateItemTimer() { return f_.fCreateItemTimer; }
  static void setCreateItemTimer(float v) { f_.fCreateItemTimer = v; }
  static int MaxNumberOfTeams() { return f_.iMaxNumberOfTeams; }
  static void setMaxNumberOfTeams(int v) { f_.iMaxNumberOfTeams = v; }
  static int NumberOfTeams() { return f_.iNumberOfTeams; }
  static void setNumberOfTeams(int v) { f_.iNumberOfTeams = v; }
  static int NumberOfActiveTeams() { return f_.iNumberOfActiveTeams; }
  static void setNumberOfActiveTeams(int v) { f_.iNumberOfActiveTeams = v; }

  /// Stores `state`; no check of the transition.
  static void setGameState(State state) { f_.GameState = state; }
  static State getGameState() { return f_.GameState; }

  /// "INIT" … "GAMEOVER"; "UNKNOWN" for a value outside the enumeration.
  static const char* stateName(State state);

  /// Puts every field back to its program-start value (tests, and a fresh headless run).
  static void resetToDefaults() { f_ = detail::CommonFields{}; }

  /// Every field's value, for a run that must leave no trace (the demo of the main
  /// menu): restore() puts each one back exactly.
  using Snapshot = detail::CommonFields;
  static Snapshot snapshot() { return f_; }
  static void restore(const Snapshot& saved) { f_ = saved; }

  /// The record of seat 1 … 8, or null (with one warning) for any other number.
  static sPlayer* player(int seat);
  /// The record of team 1 … 4, or null for any other number (0 = no team is not an error).
  static sTeam* teamRecord(int team);

  /// The input name of `column` (0 … 3) for seat 1 … 8 from sControllerInputArray;
  /// the matching "P9_" name (bound to nothing) when the seat is out of range.
  static const std::string& seatInput(int seat, int column);
  /// Column 3: the seat's own button (panels, menus, the wheel, the victory stage).
  static const std::string& seatButton(int seat) { return seatInput(seat, 3); }

  /// Every field by its name, for state dumps: GameState by its enumeration name, the
  /// records as objects with their field names, colours as [r, g, b, a].
  static nlohmann::json toJson();
};

}  // namespace game::state
