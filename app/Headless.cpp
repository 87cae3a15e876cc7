#include "app/Headless.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "content/Autoplay.h"
#include "content/Game.h"
#include "game/menus/SavedSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/headless/InputScript.h"
#include "engine/headless/StateDump.h"

namespace app {
namespace {

// An output file the run will write at its end: checked before the run so that a bad path
// costs no waiting. Nothing is created here.
bool checkOutputFile(const std::filesystem::path& file, const std::string& what, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  auto fail = [&](const std::string& why) {
    error = "cannot write " + what + " " + file.string() + ": " + why;
    return false;
  };
  if (fs::is_directory(st)) return fail("it is a folder");
  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  if (!fs::is_directory(dir, ec)) return fail("folder " + dir.string() + " does not exist");
  const bool exists = fs::exists(st);
  if (::access(exists ? file.c_str() : dir.c_str(), exists ? W_OK : (W_OK | X_OK)) != 0)
    return fail(std::strerror(errno));
  return true;
}

bool endsWithPng(const std::string& file) {
  const std::string ext = std::filesystem::path(file).extension().string();
  return ext.size() == 4 && ext[0] == '.' && std::tolower(static_cast<unsigned char>(ext[1])) == 'p' &&
         std::tolower(static_cast<unsigned char>(ext[2])) == 'n' && std::tolower(static_cast<unsigned char>(ext[3])) == 'g';
}

}  // namespace

bool checkRun(const Options& o, std::string& error) {
  // The file this run will use: --settings, else the default one in a window (headless runs keep settings in memory).
  const std::filesystem::path settings =
      !o.settings.empty() ? std::filesystem::path(o.settings)
                          : (o.headless ? std::filesystem::path() : engine::FileSettingsStore::defaultPath());
  if (!settings.empty() && !engine::FileSettingsStore::checkPath(settings, error)) return false;
  if (const engine::SceneRegistry scenes = content::scenes(); !o.scene.empty() && scenes.indexOf(o.scene) < 0) {
    error = "unknown scene \"" + o.scene + "\" (scenes:";
    for (const auto& e : scenes.entries()) error += " " + e.name;
    error += ")";
    return false;
  }
  if (!o.dumpState.empty() && !checkOutputFile(o.dumpState, "state dump", error)) return false;
  if (!o.screenshot.empty()) {
    if (!endsWithPng(o.screenshot)) {
      error = "screenshot " + o.screenshot + ": the file name must end in .png (the picture is PNG)";
      return false;
    }
    if (!checkOutputFile(o.screenshot, "screenshot", error)) return false;
  }
  return true;
}

bool loadRunScript(const Options& o, engine::InputScript& script, std::string& error) {
  if (o.inputScript.empty()) return true;
  if (!engine::loadInputScript(o.inputScript, script, error)) return false;
  for (const engine::ScriptEvent& ev : script.events) {
    if (ev.kind != engine::ScriptEvent::Kind::Dump || checkOutputFile(ev.name, "state dump", error)) continue;
    error = script.file + ":" + std::to_string(ev.line) + ": " + error;
    return false;
  }
  return true;
}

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
  if (party.party.empty() && o.scene.empty() && !o.autoplay) party.party = content::defaultParty(rt);
  if (!content::applyParty(party, rt, error) || (o.stage && !content::applyStage(*o.stage, error))) {
    std::fprintf(stderr, "torva: %s\n", error.c_str());
    return 2;
  }
  if (o.autoplay) content::Autoplay::install(rt, o.parties, o.seed.value_or(1));
  const std::string scene = o.scene.empty() || o.autoplay ? content::startScene() : o.scene;
  if (!rt.loadSceneNow(scene)) return 2;  // the runtime names the scene (checkRun catches it first)
  return 0;
}

int runHeadless(const Options& o) {
  engine::InputScript script;
  std::string error;
  if (!checkRun(o, error) || !loadRunScript(o, script, error)) {
    std::fprintf(stderr, "torva: %s\n", error.c_str());
    return 2;
  }
  engine::RuntimeOptions ro;
  if (!prepareRuntime(o, ro, error)) {
    std::fprintf(stderr, "torva: %s\n", error.c_str());
    return 2;
  }
  engine::Runtime rt(std::move(ro));
  // The UI lays out for --window as a window of that size would show it (default 1920x1080).
  if (o.windowGiven)
    rt.input().scripted()->setWindowSize({static_cast<float>(o.windowWidth), static_cast<float>(o.windowHeight)});
  if (o.controllers > 0)
    for (int s = 1; s <= o.controllers; ++s) rt.input().scripted()->connect(s, "Scripted Pad");
  if (int code = startGame(o, rt)) return code;

  engine::ScriptPlayer player(std::move(script));
  const double dt = 1.0 / 60.0;
  // An unattended run ends with its last party (or at --seconds / --frames when given).
  const double seconds = o.seconds.value_or(o.autoplay ? 1e9 : 10.0);
  const long frames = o.frames ? *o.frames : static_cast<long>(std::llround(seconds / dt));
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
