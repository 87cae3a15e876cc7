/*
 * Shared game state and seat records decide here whether a tank may act and whether scores are
 * closed.
 */
#include "game/arenas/tank/TankSeat.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/SceneObject.h"
#include "game/state/CommonValues.h"

namespace game::tank::Complete {

using game::state::CommonValues;
using game::state::State;

bool seatInPlay(int seat) {
  if (CommonValues::getGameState() != State::PLAY) return false;
  const auto* p = CommonValues::player(seat);
  // A seat without a record counts as out of play.
  return p && p->state != 0;
}

bool resultFixed() {
  const State s = CommonValues::getGameState();
  return s == State::TIMEUP || s == State::DRAWN || s == State::GAMEOVER;
}

std::vector<engine::Ref<engine::SoundSource>> tankSounds(const engine::Component& who) {
  std::vector<engine::Ref<engine::SoundSource>> out;
  // Callers pick sources by index, so the order found must be kept.
  for (auto* s : who.object().getAll<engine::SoundSource>()) out.emplace_back(s);
  return out;
}

}  // namespace game::tank::Complete
