#include "game/frame/MinigameManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/frame/ArenaPlayerManager.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"
#include "game/state/SeatCommands.h"

namespace game::frame {

using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;
namespace scene = game::state::scene;

namespace {

/// Seconds both exit buttons must be held to leave for the main menu.
constexpr float kExitHoldSeconds = 3.0f;
/// Seconds between the end of a minigame and the next scene.
constexpr double kEndDelaySeconds = 4.0;
/// Font size of the countdown's first text, whatever it says.
constexpr int kSuddenDeathTextSize = 200;

}  // namespace

void MinigameManager::onCreate() {
  // Before the arena spawns its players, which read their seat's input names once.
  game::state::claimComputerSeats();
  beforeCreation();

  // The partners, by their fixed names.
  oPlayerManagerComp = engine::partner<ArenaPlayerManager>(*this, "PlayerManager");
  oAudioManagerComp = sound::AudioManager::of(*this);
  timeExitBar = engine::partner<engine::ui::Image>(*this, "MainMenuBar");

  // Nobody has been eliminated yet in this minigame: awardDraw relies on it.
  for (auto& p : CommonValues::PlayerParameterArray) p.death_ranking = 0;
  CommonValues::iNumberOfDeaths = 0;

  CommonValues::setGameState(State::INIT);

  if (auto* a = audio()) {
    a->stopGameMenuMusic();
    a->stopGameMenuMusic2();
  }

  afterCreation();
}

void MinigameManager::onFirstFrame() { remainingTime() = playTime(); }

void MinigameManager::onFrame() { updateExitBar(); }

void MinigameManager::updateExitBar() {
  // The menu controller's two buttons, held together, in every state of the minigame.
  const std::string prefix = "P" + std::to_string(CommonValues::iEventSystemPlayer);
  const bool held = input().button(prefix + "_Button0") && input().button(prefix + "_Button1");
  if (!held) {
    timeExit = kExitHoldSeconds;
    if (timeExitBar) timeExitBar->setFillAmount(0.0f);
    return;
  }
  const auto dt = static_cast<float>(runtime().time().frameDelta);
  timeExit -= dt;
  if (timeExitBar) timeExitBar->setFillAmount(std::clamp(timeExitBar->fillAmount() + dt / kExitHoldSeconds, 0.0f, 1.0f));
  if (timeExit < 0.0f) leaveForMainMenu();
}

void MinigameManager::leaveForMainMenu() {
  if (bLeaving) return;
  // Leaving cancels the end routine with the scene.
  bLeaving = true;
  if (audio()) stopGameMusic();
  loadScene(CommonValues::sceneName(scene::kMainMenu));
}

void MinigameManager::onPhysicsStep() {
  const State state = CommonValues::getGameState();
  if (state == State::START) {
    if (audio()) playGameMusic();
    CommonValues::setGameState(State::PLAY);
    return;
  }
  if (state == State::PLAY) {
    float& t = remainingTime();
    t -= static_cast<float>(runtime().time().physicsStep);
    if (t < 0.0f && !isCoroutineStarted) {
      t = 0.0f;
      CommonValues::setGameState(State::TIMEUP);
      CommonMethods::awardDraw();
      CommonValues::iNumberOfDeaths = 0;
      startEndRoutine();
    }
    // Acts only while the state is still PLAY, so after the time-up above it does nothing.
    CommonMethods::checkGameIsOver();
    return;
  }
  if ((state == State::GAMEOVER || state == State::DRAWN) && !isCoroutineStarted) startEndRoutine();
}

void MinigameManager::startEndRoutine() {
  isCoroutineStarted = true;
  startRoutine(delayedSceneChange());
}

engine::Routine MinigameManager::delayedSceneChange() {
  co_await engine::waitSeconds(kEndDelaySeconds);

  if (audio()) stopGameMusic();
  CommonMethods::setPlayerRanking();
  CommonMethods::setTeamRanking();
  CommonValues::iNumberOfRounds += 1;

  CommonValues::iCanvasSuddenDeathTextSize = kSuddenDeathTextSize;
  if (CommonValues::iNumberOfRounds < CommonValues::iMaxNumberOfRounds) {
    CommonValues::sCanvasSuddenDeathText = "OK";
    loadScene(CommonValues::sceneName(scene::kScoreOverview));
  } else if (CommonMethods::markKnockOutSeats()) {
    // The tied seats (mode 3) play this minigame again; this routine decides once more after it.
    CommonValues::sCanvasSuddenDeathText = "K.O. MATCH";
    loadScene(CommonValues::sceneName(scene::minigame(iMinigame)));
  } else {
    CommonValues::sCanvasSuddenDeathText = "OK";
    loadScene(CommonValues::sceneName(scene::kVictoryStage));
  }
}

}  // namespace game::frame
