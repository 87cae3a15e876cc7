#include "content/AttractMode.h"

#include <memory>
#include <vector>

#include "content/Autoplay.h"
#include "content/Game.h"
#include "content/kit/BothSides.h"
#include "content/kit/Canvas.h"
#include "content/kit/Plate.h"
#include "content/look/Palette.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/MinigameManager.h"
#include "game/state/SeatCommands.h"

namespace content {

using game::state::CommonValues;
using game::state::State;
namespace scene = game::state::scene;

namespace {

const std::string& mainMenu() { return CommonValues::sceneName(scene::kMainMenu); }

/// "single:1,2,…" for the demo's seats.
std::string demoParty() {
  std::string party = "single:";
  for (int s = 1; s <= AttractMode::kDemoSeats; ++s) party += (s > 1 ? "," : "") + std::to_string(s);
  return party;
}

bool roundOver(State s) { return s == State::TIMEUP || s == State::DRAWN || s == State::GAMEOVER; }

}  // namespace

AttractMode* AttractMode::of(engine::Runtime& rt) { return rt.service<AttractMode>(); }

void AttractMode::start(engine::Runtime& rt) {
  AttractMode* demo = of(rt);
  if (!demo) demo = &rt.addService(std::make_unique<AttractMode>());
  if (!demo->running()) demo->begin(rt);
}

void AttractMode::begin(engine::Runtime& rt) {
  std::vector<int> playable;
  for (int k = 1; k <= 4; ++k)
    if (Autoplay::playable(k) && rt.scenes().isBuilt(CommonValues::sceneName(scene::minigame(k)))) playable.push_back(k);
  if (playable.empty()) return;
  const int k = playable[static_cast<size_t>(rt.random().range(0, static_cast<int>(playable.size())))];

  saved_ = CommonValues::snapshot();
  rt.store().holdChanges();
  setUpParty(rt, k);
  minigame_ = k;
  scene_ = CommonValues::sceneName(scene::minigame(k));
  finishing_ = false;
  resultSince_ = -1.0;
  ++started_;
  rt.loadScene(scene_);
}

void AttractMode::setUpParty(engine::Runtime& rt, int minigame) {
  std::string error;
  if (!applyParty({demoParty(), kDemoDifficulty, kDemoRounds}, rt, error)) engine::log::warn("demo party: " + error);
  // Every seat is the computer's, whatever controllers are assigned; the minigame's
  // panel is taken as read (nobody would close it).
  for (int s = 1; s <= game::state::kSeatCount; ++s)
    CommonValues::sControllerInputArray[static_cast<size_t>(s - 1)] = game::state::computerRow(s);
  CommonValues::bSceneInfoArray[static_cast<size_t>(scene::minigame(minigame))] = true;
  CommonValues::iGameIndex = minigame;
  // Stage variants exist for the bomber and tank arenas only, drawn as the wheel does.
  const bool variants = minigame == 2 || minigame == 3;
  CommonValues::setGameLevel(variants ? rt.random().range(0, CommonValues::iMaxNumberOfGameLevel) : 0);
}

void AttractMode::beginFrame(engine::Runtime& rt) {
  if (!running() || finishing_ || rt.sceneName() != scene_) return;
  if (rt.input().anyPress() || rt.input().controllersChanged()) {
    finish(rt);
    return;
  }
  if (!roundOver(CommonValues::getGameState())) return;
  const double now = rt.time().time;
  if (resultSince_ < 0.0) resultSince_ = now;
  if (now - resultSince_ >= kResultSeconds) finish(rt);
}

void AttractMode::finish(engine::Runtime& rt) {
  finishing_ = true;
  // For the rest of this frame nothing may open a pop-up in the leaving scene (a
  // controller just plugged in): the main menu would hide it. The value is put back with
  // the rest, and the menu opens the assignment itself.
  CommonValues::bPopUpActive = true;
  // As the exit bar leaves: the minigame's music stops with it.
  if (auto* manager = rt.findComponent<game::frame::MinigameManager>())
    manager->leaveForMainMenu();
  else
    rt.loadScene(mainMenu());
}

void AttractMode::restore(engine::Runtime& rt) {
  CommonValues::restore(*saved_);
  rt.store().dropHeldChanges();
}

void AttractMode::sceneCleared(engine::Runtime& rt) {
  // The main menu goes when the demo starts; every other scene that goes during a demo
  // leaves the demo's state behind (after its objects' removal hooks, which may still
  // write to it).
  if (running() && rt.sceneName() != mainMenu()) restore(rt);
}

void AttractMode::sceneLoaded(engine::Runtime& rt) {
  if (!running()) return;
  if (rt.sceneName() == scene_) {
    buildHint(rt);
  } else if (rt.sceneName() == mainMenu()) {
    saved_.reset();
    finishing_ = false;
  } else {
    // The round moved on by itself (the demo missed its end): back to the menu, the state
    // put back again when this scene goes.
    rt.store().holdChanges();
    rt.loadScene(mainMenu());
  }
}

void AttractMode::buildHint(engine::Runtime& rt) {
  const bool de = CommonValues::bGermanLanguage;
  auto& canvas = kit::screenCanvas(rt, "CanvasDemo", 90);
  for (int side : kit::kLongSides) {
    const std::string n = side == 0 ? "" : "2";
    // A small plate in the bottom left corner, above the exit bar and clear of seat 5's
    // label (the far copy in the top right corner, turned).
    const kit::Place place = kit::onLongSide(kit::at({0.0f, 0.0f}, {180, 96}, {320, 76}), side);
    auto& plate = kit::plate(rt, canvas, "DemoHint" + n, place, {0.0f, 0.0f, 0.0f, 0.55f});
    kit::text(rt, plate, "DemoTitle" + n, "DEMO", {.size = 36, .colour = look::kGold}, kit::at({0.5f, 1.0f}, {0, -22}, {300, 40}));
    kit::text(rt, plate, "DemoPress" + n, de ? "BELIEBIGE TASTE DRÜCKEN" : "PRESS ANY BUTTON", {.size = 20, .bold = false},
              kit::at({0.5f, 0.0f}, {0, 20}, {308, 28}));
  }
}

}  // namespace content
