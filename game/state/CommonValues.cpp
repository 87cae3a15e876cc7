/*
 * Looks up entries of the shared record f_ and turns that record into JSON. Seat and team numbers
 * start at 1, so each lookup checks the range first and then subtracts one to reach the array
 * slot. For a number in range the result refers to f_ itself, so a write through a returned record
 * pointer changes the shared state at once. The two input-name builders also fill the controller
 * grids whenever a CommonFields is built from its defaults, as at program start and on a reset.
 */
#include "game/state/CommonValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/Partners.h"

namespace game::state {

// The position of a name is its column number: seatButton() reads column 3 and so relies on
// Button0 staying last. The number is not checked, it is only pasted into the prefix: 3 gives
// "P3_Horizontal" first.
std::array<std::string, kControllerColumns> controllerRow(int n) {
  const std::string p = "P" + std::to_string(n) + "_";
  return {p + "Horizontal", p + "Vertical", p + "Button1", p + "Button0"};
}

ControllerGrid defaultControllerGrid() {
  ControllerGrid grid;
  for (int r = 0; r < kSeatCount; ++r) grid[static_cast<size_t>(r)] = controllerRow(r + 1);
  return grid;
}

const char* CommonValues::stateName(State state) {
  switch (state) {
    case State::INIT: return "INIT";
    case State::START: return "START";
    case State::SET: return "SET";
    case State::PLAY: return "PLAY";
    case State::TIMEUP: return "TIMEUP";
    case State::DRAWN: return "DRAWN";
    case State::GAMEOVER: return "GAMEOVER";
  }
  return "UNKNOWN";
}

// The pointer stays valid across resetToDefaults() and restore(), because both assign into f_ in
// place; only the values behind it change.
sPlayer* CommonValues::player(int seat) {
  if (seat < 1 || seat > kSeatCount) {
    engine::setupError("CommonValues", "no seat " + std::to_string(seat) + " (seats are 1 to 8)");
    return nullptr;
  }
  return &f_.PlayerParameterArray[static_cast<size_t>(seat - 1)];
}

sTeam* CommonValues::teamRecord(int team) {
  if (team < 1 || team > kTeamCount) return nullptr;
  return &f_.TeamParameterArray[static_cast<size_t>(team - 1)];
}

// Returns a reference, so the fallback row is a static that outlives the call. A column out of
// range is clamped, not refused: with the default grid, seat 2 and column 7 give "P2_Button0",
// while seat 0 and column 3 give "P9_Button0".
const std::string& CommonValues::seatInput(int seat, int column) {
  static const auto unbound = controllerRow(9);
  const int c = column < 0 ? 0 : column >= kControllerColumns ? kControllerColumns - 1 : column;
  if (seat < 1 || seat > kSeatCount) return unbound[static_cast<size_t>(c)];
  return f_.sControllerInputArray[static_cast<size_t>(seat - 1)][static_cast<size_t>(c)];
}

namespace {

nlohmann::json colour(const engine::Vec4& c) { return nlohmann::json::array({c.x, c.y, c.z, c.w}); }

nlohmann::json playerJson(const sPlayer& p) {
  nlohmann::json j;
  j["index"] = p.index;
  j["state"] = p.state;
  j["score"] = p.score;
  j["score_ranking"] = p.score_ranking;
  j["death_ranking"] = p.death_ranking;
  j["ranking_last_game"] = p.ranking_last_game;
  j["mode"] = p.mode;
  j["team"] = p.team;
  j["team_score"] = p.team_score;
  j["team_ranking"] = p.team_ranking;
  j["team_score_last_game"] = p.team_score_last_game;
  j["team_ranking_last_game"] = p.team_ranking_last_game;
  j["color_text"] = p.color_text;
  j["color"] = colour(p.color);
  const engine::SceneObject* placed = p.position.get();
  j["position"] = placed ? nlohmann::json(placed->name()) : nlohmann::json(nullptr);
  return j;
}

}  // namespace

// The keys are written by hand, so a field added to CommonFields appears in dumps only once it has
// a line here. nlohmann::json sorts object keys, so the order of these assignments does not affect
// the text.
nlohmann::json CommonValues::toJson() {
  const detail::CommonFields& v = f_;
  nlohmann::json j;
  j["iGameMode"] = v.iGameMode;
  j["iEventSystemPlayer"] = v.iEventSystemPlayer;
  j["iNumberOfJoysticks"] = v.iNumberOfJoysticks;
  j["bPopUpActive"] = v.bPopUpActive;
  j["bCreateCanvasScenelessOnce"] = v.bCreateCanvasScenelessOnce;
  j["bCreateAudioManagerOnce"] = v.bCreateAudioManagerOnce;
  j["sCanvasSuddenDeathText"] = v.sCanvasSuddenDeathText;
  j["iCanvasSuddenDeathTextSize"] = v.iCanvasSuddenDeathTextSize;
  j["bGermanLanguage"] = v.bGermanLanguage;
  j["bMusicDeactive"] = v.bMusicDeactive;
  j["bInfoDeactive"] = v.bInfoDeactive;
  j["iNumberOfRounds"] = v.iNumberOfRounds;
  j["iMaxNumberOfRounds"] = v.iMaxNumberOfRounds;
  j["iNumberOfDeaths"] = v.iNumberOfDeaths;
  j["iMaxNumberOfPlayers"] = v.iMaxNumberOfPlayers;
  j["iNumberOfPlayers"] = v.iNumberOfPlayers;
  j["iNumberOfActivePlayers"] = v.iNumberOfActivePlayers;
  j["iMaxNumberOfBalls"] = v.iMaxNumberOfBalls;
  j["iNumberOfBalls"] = v.iNumberOfBalls;
  j["iMaxNumberOfItems"] = v.iMaxNumberOfItems;
  j["iNumberOfItems"] = v.iNumberOfItems;
  j["iPlayerLevel"] = v.iPlayerLevel;
  j["iGameLevel"] = v.iGameLevel;
  j["iMaxNumberOfGameLevel"] = v.iMaxNumberOfGameLevel;
  j["iDifficultyLevel"] = v.iDifficultyLevel;
  j["testCounter"] = v.testCounter;
  j["PlayerParameterArray"] = nlohmann::json::array();
  for (const sPlayer& p : v.PlayerParameterArray) j["PlayerParameterArray"].push_back(playerJson(p));
  j["fCreateItemTimer"] = v.fCreateItemTimer;
  j["iMaxNumberOfTeams"] = v.iMaxNumberOfTeams;
  j["iNumberOfTeams"] = v.iNumberOfTeams;
  j["iNumberOfActiveTeams"] = v.iNumberOfActiveTeams;
  j["TeamParameterArray"] = nlohmann::json::array();
  for (const sTeam& t : v.TeamParameterArray)
    j["TeamParameterArray"].push_back({{"member", t.member}, {"active_member", t.active_member}});
  j["fPlayerViewpointArray"] = v.fPlayerViewpointArray;
  j["fPlayerViewpointArray2"] = v.fPlayerViewpointArray2;
  j["sSceneArray"] = v.sSceneArray;
  j["bSceneInfoArray"] = v.bSceneInfoArray;
  j["sLastScene"] = v.sLastScene.empty() ? nlohmann::json(nullptr) : nlohmann::json(v.sLastScene);
  j["iGameIndex"] = v.iGameIndex;
  j["GameState"] = stateName(v.GameState);
  j["sControllerDefaultArray"] = v.sControllerDefaultArray;
  j["sControllerInputArray"] = v.sControllerInputArray;
  return j;
}

}  // namespace game::state
