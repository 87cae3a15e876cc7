/*
 * Turns ball hits on a seat's wall into damage and, at the limit, takes the seat out of play. A
 * hit passes from onCollision to TakeDamage, which widens the damage display, and from there to
 * Death, which removes the paddle. The x part of oHealthVector is both the damage total and the
 * display's width. The seat number comes from this object's name in onCreate, and the later
 * lookups depend on it.
 */
#include "game/arenas/ball/PlayerHealth.h"

#include <cmath>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collision.h"
#include "game/arenas/ball/PlayerManager.h"
#include "game/arenas/ball/PlayerMovement.h"
#include "game/sound/AudioManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::ball {

using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

int PlayerHealth::strikesLeft() const {
  const auto* seat = CommonValues::player(iPlayerIndex);
  if (!seat || seat->state == 0 || oHealthVector.x >= kEliminatedAt) return 0;
  // The small subtraction keeps float rounding from adding a strike: a quotient of 2.00001 would
  // round up to 3, but gives 2 here.
  return static_cast<int>(std::ceil((kEliminatedAt - oHealthVector.x) / kStrikeGrowth - 1e-4f));
}

void PlayerHealth::onCreate() {
  oPlayerManagerObj = engine::partnerObject(*this, "PlayerManager");
  oPlayerManagerComp = oPlayerManagerObj ? engine::partnerOn<PlayerManager>(*this, *oPlayerManagerObj) : nullptr;
  oAudioManagerComp = sound::AudioManager::of(*this);
  oAudioManagerObj = oAudioManagerComp ? &oAudioManagerComp->object() : nullptr;
  iPlayerIndex = PlayerMovement::lastDigit(object().name());
}

// Finds the seat's paddle or damage display by its template's name plus "(Clone)", so renaming the
// spawned object breaks the lookup. Seat 3 uses template index 2; a seat number below 1 or an
// empty template gives null.
engine::SceneObject* PlayerHealth::findSeatClone(bool paddle) const {
  PlayerManager* m = oPlayerManagerComp.get();
  if (!m || iPlayerIndex < 1) return nullptr;
  const auto& templates = paddle ? m->oPlayerArray : m->oPlayerHealthArray;
  const size_t s = static_cast<size_t>(iPlayerIndex - 1);
  if (s >= templates.size() || !templates[s]) return nullptr;
  return find(templates[s]->name + "(Clone)");
}

void PlayerHealth::onCollision(const engine::Collision& collision) {
  oPlayerObj = findSeatClone(true);
  const auto* p = CommonValues::player(iPlayerIndex);
  if (p && p->state != 0 && collision.gameObject().name().find("Ball") != std::string::npos) TakeDamage();
}

void PlayerHealth::TakeDamage() {
  if (CommonValues::getGameState() == State::GAMEOVER) return;
  oHealthObj = findSeatClone(false);
  // The damage is kept here and not in the display, so a strike counts even when no display is
  // found.
  oHealthVector.x += kStrikeGrowth;
  if (engine::SceneObject* display = oHealthObj.get())
    display->transform().setLocalScale(oHealthVector);
  else
    engine::setupError(*this, "no damage display for seat " + std::to_string(iPlayerIndex));
  if (auto* audio = oAudioManagerComp.get()) audio->playSoundHurt1();
  const auto* p = CommonValues::player(iPlayerIndex);
  // Once the result is fixed (time-up, a draw) a third strike shows but eliminates nobody:
  // at time-up every member has been given exactly its one point.
  const State state = CommonValues::getGameState();
  const bool resultFixed = state == State::TIMEUP || state == State::DRAWN;
  if (oHealthVector.x >= kEliminatedAt && p && p->state != 0 && !resultFixed) {
    // The death is recorded before the paddle's removal is scheduled.
    CommonMethods::recordPlayerDeath(iPlayerIndex);
    Death();
  }
}

void PlayerHealth::Death() {
  // The paddle stays for the length of the death sound. Without an audio manager the delay is
  // zero.
  float delay = 0.0f;
  if (auto* audio = oAudioManagerComp.get()) {
    audio->playSoundDie1();
    delay = audio->returnSoundDieLength1();
  }
  if (!oPlayerObj) oPlayerObj = findSeatClone(true);
  if (engine::SceneObject* paddle = oPlayerObj.get()) remove(*paddle, delay);
}

}  // namespace game::ball
