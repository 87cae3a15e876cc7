#include "app/Headless.h"

#include <cstdio>

#include "content/Game.h"
#include "game/menus/SavedSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/headless/InputScript.h"
#include "engine/headless/StateDump.h"

namespace app {

bool prepareRuntime(const Options& o, engine::RuntimeOptions& out, std::string& error) {
  out.scenes = content::scenes();
  out.seed = o.seed.value_or(1);
  if (!o.settings.empty()) {
    out.store = std::make_unique<engine::FileSettingsStore>(o.settings);
  } else if (!o.headless) {
    out.store = std::make_unique<engine::FileSettingsStore>(engine::FileSettingsStore::defaultPath());
  }
  (void)error;
  return true;
}

int startGame(const Options& o, engine::Runtime& rt) {
  content::install(rt);
  // The saved language, music and panel settings and controller assignment apply even
  // when a run starts past the main menu (--scene, --party).
  game::menus::loadSavedSettings(rt.store());
  std::string error;
  content::PartySetup party{o.party, o.difficulty, o.rounds};
  if (party.party.empty() && o.scene.empty()) party.party = content::defaultParty(rt);
  if (!content::applyParty(party, rt, error) || (o.stage && !content::applyStage(*o.stage, error))) {
    std::fprintf(stderr, "torva: %s\n", error.c_str());
    return 2;
  }
  const std::string scene = o.scene.empty() ? content::startScene() : o.scene;
  if (!rt.loadSceneNow(scene)) {
    std::fprintf(stderr, "torva: unknown scene \"%s\"\n", scene.c_str());
    return 2;
  }
  return 0;
}

int runHeadless(const Options& o) {
  engine::InputScript script;
  std::string error;
  if (!o.inputScript.empty() && !engine::loadInputScript(o.inputScript, script, error)) {
    std::fprintf(stderr, "torva: %s\n", error.c_str());
    return 2;
  }
  engine::RuntimeOptions ro;
  if (!prepareRuntime(o, ro, error)) {
    std::fprintf(stderr, "torva: %s\n", error.c_str());
    return 2;
  }
  engine::Runtime rt(std::move(ro));
  if (o.controllers > 0)
    for (int s = 1; s <= o.controllers; ++s) rt.input().scripted()->connect(s, "Scripted Pad");
  if (int code = startGame(o, rt)) return code;

  engine::ScriptPlayer player(std::move(script));
  const double dt = 1.0 / 60.0;
  const long frames = o.frames ? *o.frames : static_cast<long>(std::llround(o.seconds.value_or(10.0) / dt));
  int code = 0;
  for (long f = 0; f < frames && !rt.quitRequested(); ++f) {
    player.beforeFrame(rt, dt);
    rt.frame(dt);
    if (!player.afterFrame(rt, error)) {
      std::fprintf(stderr, "torva: %s\n", error.c_str());
      code = 1;
    }
    if (player.quitReached()) break;
  }
  if (!o.dumpState.empty() && !engine::writeStateDump(rt, o.dumpState, error)) {
    std::fprintf(stderr, "torva: %s\n", error.c_str());
    return 1;
  }
  return code;
}

}  // namespace app
