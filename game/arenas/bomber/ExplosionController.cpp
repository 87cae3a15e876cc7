/*
 * Turns a flame's trigger contacts into effects: a block drops through its ItemGenerator before it
 * goes, a character gets Dead() on its PlayerController, and a removal scheduled at creation ends
 * the flame itself.
 */
#include "game/arenas/bomber/ExplosionController.h"

#include "engine/core/Partners.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/arenas/bomber/ItemGenerator.h"
#include "game/arenas/bomber/PlayerController.h"
#include "game/state/CommonValues.h"

namespace game::bomber {

using game::state::CommonValues;
using game::state::State;

void ExplosionController::onCreate() { remove(object(), kLifetime); }

void ExplosionController::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& o = other.object();
  if (o.tag() == "Block") {
    // Flames of two blasts may reach one block in the same step: it drops once.
    if (o.markedForRemoval()) return;
    if (auto* dropper = engine::partnerOn<ItemGenerator>(*this, o)) dropper->GenerateItem();
    // The block goes even when no ItemGenerator was found on it.
    remove(o);
  } else if (o.tag() == "Player" && CommonValues::getGameState() != State::GAMEOVER) {
    // Further flames may touch the same character; Dead() returns early once the seat's state is
    // 0.
    if (auto* bomber = engine::partnerOn<PlayerController>(*this, o)) bomber->Dead();
  }
}

}  // namespace game::bomber
