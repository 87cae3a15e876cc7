#include "content/Autoplay.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiService.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"

namespace content {

using game::state::CommonValues;
namespace scene = game::state::scene;

namespace {
/// Seconds between two actions of the driver: a quick but human-like pace.
constexpr double kPace = 0.25;
/// Rounds of an autoplay party.
constexpr int kRounds = 10;
/// Difficulty of an autoplay party: three balls, so that K.O. matches end soon.
constexpr int kDifficulty = 2;
/// The victory stage's celebration runs this long before a seat's button leaves it, seconds.
constexpr double kVictoryWait = 31.0;

const std::string& name(int index) { return CommonValues::sceneName(index); }
}  // namespace

Autoplay& Autoplay::install(engine::Runtime& rt, int parties, std::uint64_t seed) {
  game::state::setAutoplay(true);
  // Nobody reads the introduction pages of the first start: taken as seen for this run
  // (the settings store is not touched).
  CommonValues::bSceneInfoArray[static_cast<size_t>(scene::kMainMenu)] = true;
  for (int s = 1; s <= game::state::kSeatCount; ++s)
    CommonValues::sControllerInputArray[static_cast<size_t>(s - 1)] = game::state::computerRow(s);
  return rt.addService(std::make_unique<Autoplay>(parties, seed));
}

bool Autoplay::playable(int minigame) { return minigame >= 1 && minigame <= 4; }

void Autoplay::tapSeat(engine::Runtime& rt, int seat) {
  rt.input().commands(seat).button0 = true;
  released_.push_back(seat);
}

bool Autoplay::click(engine::Runtime& rt, const std::string& object) {
  std::string why;
  return engine::ui::clickObject(rt, object, why);
}

void Autoplay::sceneLoaded(engine::Runtime&) { scene_.clear(); }  // a K.O. match reloads the same scene

void Autoplay::beginFrame(engine::Runtime& rt) {
  for (int seat : released_) rt.input().commands(seat).button0 = false;
  released_.clear();
  const double now = rt.time().time;
  if (rt.sceneName() != scene_) {
    if (left_ == name(scene::kVictoryStage)) ++partiesDone_;
    scene_ = rt.sceneName();
    left_ = scene_;
    enteredAt_ = now;
    nextAt_ = now + 2 * kPace;
    wheelWaited_ = false;
    step_ = 0;
  }
  if (now < nextAt_ || CommonValues::bPopUpActive) return;
  nextAt_ = now + kPace;
  act(rt);
  ++step_;
}

void Autoplay::act(engine::Runtime& rt) {
  const std::string& s = scene_;
  if (s == name(scene::kMainMenu)) {
    if (partiesDone_ >= parties_) {
      rt.quit();
      return;
    }
    rt.random().reseed(seed_ + static_cast<std::uint64_t>(partiesDone_));
    click(rt, "NewGameButton");
  } else if (s == name(scene::kModeMenu)) {
    click(rt, "SingleButton");
  } else if (s == name(scene::kSingleMenu)) {
    // Every seat joins by its own button; then the difficulty; then OK.
    if (step_ < game::state::kSeatCount) {
      if (CommonValues::player(step_ + 1)->mode == 0) tapSeat(rt, step_ + 1);
    } else if (CommonValues::iDifficultyLevel != kDifficulty) {
      click(rt, "LevelButton");
    } else {
      click(rt, "OkButton");
    }
  } else if (s == name(scene::kRoundsMenu)) {
    // A seat's button closes the panel, then steps through 20, 30, 10.
    if (CommonValues::iMaxNumberOfRounds != kRounds || step_ < 1) tapSeat(rt, 1);
    else click(rt, "OkButton");
  } else if (s == name(scene::kGameWheel)) {
    // A seat's button closes the panel and stops the wheel (OK becomes pressable); a
    // playable pick is taken, another one starts the wheel again for a later stop.
    const engine::SceneObject* okObj = rt.find("OkButton");
    const auto* ok = okObj ? okObj->get<engine::ui::Button>() : nullptr;
    const bool stopped = ok && ok->interactable;
    if (stopped && playable(CommonValues::iGameIndex)) {
      click(rt, "OkButton");
    } else if (!wheelWaited_) {
      // The wheel steps on a fixed clock: a press at a fixed moment would always pick the
      // same minigame. Each press waits a drawn number of frames, up to one turn of the
      // wheel (4 × 0.15 s).
      wheelWaited_ = true;
      nextAt_ += rt.random().range(0, 36) / 60.0;
    } else {
      wheelWaited_ = false;
      tapSeat(rt, 1 + step_ % game::state::kSeatCount);
      if (stopped) nextAt_ += kPace * (step_ % 7);  // spin a while before the next stop
    }
  } else if (s == name(scene::kScoreOverview)) {
    if (rt.time().time - enteredAt_ > 5.0) click(rt, "ContinueButton");
  } else if (s == name(scene::kVictoryStage)) {
    if (rt.time().time - enteredAt_ < kVictoryWait) return;
    if (step_ % 2 == 0) tapSeat(rt, 1);
    if (step_ > 200) rt.quit();  // never wait for ever
  } else if (step_ < 4) {
    tapSeat(rt, 1);  // a minigame: its panel closes with a seat's button; the computer plays
  }
}

}  // namespace content
