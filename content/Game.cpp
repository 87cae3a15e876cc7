#include "content/Game.h"

#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/audio/SoundDump.h"
#include "engine/headless/StateDump.h"
#include "engine/ui/LayoutDump.h"
#include "engine/ui/UiService.h"
#include "game/state/CommonValues.h"

namespace content {

engine::SceneRegistry scenes() {
  engine::SceneRegistry r;
  r.add("0_MainMenu", build::buildMainMenu);
  r.add("1_ModeMenu", build::buildModeMenu);
  r.add("2_SingleMenu", build::buildSingleMenu);
  r.add("3_TeamMenu", build::buildTeamMenu);
  r.add("4_GameMenu1", build::buildRoundsMenu);
  r.add("4_GameMenu2", build::buildGameWheel);
  r.add("5_Minigame1", build::buildMinigame1);
  r.add("5_Minigame2", build::buildMinigame2);
  r.add("5_Minigame3", build::buildMinigame3);
  r.add("5_Minigame4", build::buildMinigame4);
  r.add("6_ScoreOverview", build::buildScoreOverview);
  r.add("7_VictoryStage", build::buildVictoryStage);
  r.add("Demo", build::buildDemo);
  return r;
}

std::string startScene() { return "0_MainMenu"; }

std::string defaultParty(engine::Runtime& runtime) {
  // The backend's own view of what is plugged in now; the runtime's input has not been
  // sampled before the first frame.
  engine::InputFrame now;
  runtime.input().backend().poll(now);
  int connected = 0;
  for (const auto& slot : now.slots) connected += slot.connected ? 1 : 0;
  const int seats = connected >= 2 ? connected : 4;
  std::string party = "single:";
  for (int s = 1; s <= seats; ++s) party += (s > 1 ? "," : "") + std::to_string(s);
  return party;
}

void install(engine::Runtime&) {
  // Every run of the program starts from the shared state's defaults (a test process may
  // start several runs).
  game::state::CommonValues::resetToDefaults();
  static bool once = false;
  if (once) return;
  once = true;
  engine::ui::installScriptClicks();  // input scripts' "click OBJECT"
  // Every dump carries the shared game state under "state", field by field, and what plays.
  engine::addStateSection([](engine::Runtime&, nlohmann::json& state) { state.update(game::state::CommonValues::toJson()); });
  engine::addSoundStateSection();
  engine::ui::addLayoutStateSection();  // "layout": every screen element's window quad and text
}

// applyParty (--party) lives in content/Party.cpp.

}  // namespace content
