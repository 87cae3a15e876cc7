/*
 * Steers the hub through one round and turns obstacle movement into points. Each frame it starts
 * the hub if INIT has just ended, compares the lane-1 positions with those kept from the frame
 * before, then looks for a decided round. Its two flags only go from false to true, so StartGame
 * and GameOver are each called once.
 */
#include "game/arenas/flyer/FlockScore.h"

#include <algorithm>

#include "engine/core/Partners.h"
#include "engine/core/SceneObject.h"
#include "game/arenas/flyer/Core.h"
#include "game/arenas/flyer/Pipe.h"
#include "game/arenas/flyer/PipeManager.h"
#include "game/state/CommonValues.h"

namespace game::flyer {

using game::state::CommonValues;
using game::state::State;

namespace {

bool decided(State s) { return s == State::TIMEUP || s == State::DRAWN || s == State::GAMEOVER; }

bool anySeatInPlay() {
  return std::any_of(CommonValues::PlayerParameterArray.begin(), CommonValues::PlayerParameterArray.end(),
                     [](const auto& p) { return p.state != 0; });
}

}  // namespace

void FlockScore::onFirstFrame() {
  if (auto* hub = core.get())
    hub->RestartGame();
  else
    engine::setupError(*this, "no hub (Core)");
}

void FlockScore::onFrame() {
  auto* hub = core.get();
  if (!hub) return;
  const State state = CommonValues::getGameState();
  if (!bStarted) {
    if (state == State::INIT) return;
    bStarted = true;
    hub->StartGame();
  }
  // Called even when nothing may count, so that lastX_ stays current and a crossing outside play
  // is not credited later.
  countPassedRows(!bEnded && state == State::PLAY && anySeatInPlay());
  if (!bEnded && decided(state)) {
    bEnded = true;
    hub->GameOver();
  }
}

void FlockScore::countPassedRows(bool counts) {
  auto* course = pipeManager.get();
  if (!course) {
    engine::setupError(*this, "no obstacle course (PipeManager)");
    return;
  }
  std::vector<std::pair<std::uint64_t, float>> now;
  now.reserve(course->instances1.size());
  for (const auto& ref : course->instances1) {
    const auto* pipe = ref.get();
    if (!pipe) continue;
    const std::uint64_t id = pipe->object().id();
    const float x = pipe->transform().position().x;
    const auto before = std::find_if(lastX_.begin(), lastX_.end(), [id](const auto& e) { return e.first == id; });
    // With passLineX 0, a move from 0.05 to -0.02 scores; in the next frame the remembered x is
    // already below the line.
    if (counts && before != lastX_.end() && before->second >= passLineX && x < passLineX) core->IncrementScore();
    now.emplace_back(id, x);
  }
  lastX_ = std::move(now);
}

}  // namespace game::flyer
