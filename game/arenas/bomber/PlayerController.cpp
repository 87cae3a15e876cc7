/*
 * Drives one character from its seat's input to its elimination. onFrame reads the stick and
 * button, has movePlayer turn the stick into a velocity, and passes that to body, animation and
 * walking sound; SetBomb lays bombs with the current reach. Pick-ups raise the two limits SetBomb
 * reads, and Dead is called from outside when a flame hits. The seat's shared state decides
 * whether input counts, so onFrame stops steering once it is 0.
 */
#include "game/arenas/bomber/PlayerController.h"

#include <cmath>

#include "engine/anim/AnimationController.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/arenas/bomber/BombController.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::bomber {

using engine::Vec3;
using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

namespace {

bool validSeat(int seat) { return seat >= 1 && seat <= game::state::kSeatCount; }

}  // namespace

void PlayerController::onCreate() {
  // From template data: a bomb may be asked for before the first frame.
  bombTagName = "Player" + std::to_string(playerNumber) + "Bomb";
}

void PlayerController::onFirstFrame() {
  // An invalid seat leaves inputs and components unset; onFrame and Dead repeat the test before
  // they look up the seat's record.
  if (!validSeat(playerNumber)) {
    engine::setupError(*this, "playerNumber " + std::to_string(playerNumber) + " is not a seat 1 … 8");
    return;
  }
  sButtonHorizontal = CommonValues::seatInput(playerNumber, 0);
  sButtonVertical = CommonValues::seatInput(playerNumber, 1);
  sButtonOne = CommonValues::seatInput(playerNumber, 2);
  rigid = engine::partnerOn<engine::RigidBody>(*this, object());
  anim = engine::partnerOn<engine::anim::AnimationController>(*this, object());
  audio_source = engine::partnerOn<engine::SoundSource>(*this, object());
}

void PlayerController::onFrame() {
  if (!validSeat(playerNumber)) return;
  if (CommonValues::getGameState() != State::PLAY || CommonValues::player(playerNumber)->state == 0) {
    // Nothing pushes a bomber along the floor but its own walk.
    standStill();
    return;
  }
  if (!sButtonOne.empty() && input().buttonDown(sButtonOne)) SetBomb();
  // The bomb button is handled above, so it works even when an axis has no input name.
  if (sButtonHorizontal.empty() || sButtonVertical.empty()) return;
  const float h = CommonMethods::roundStick(input().axis(sButtonHorizontal));
  const float v = CommonMethods::roundStick(input().axis(sButtonVertical));
  const Vec3 velocity = movePlayer(h, v);

  // Without movement there is no direction to look in, so the character keeps its last facing.
  if (glm::length(velocity) > 0.0f) transform().lookAt(transform().position() + velocity);
  if (rigid) rigid->setVelocity(velocity);
  if (anim) anim->setFloat("Speed", glm::length(velocity));
  // Uses the body's own velocity rather than the stick's, so without a body the walk stays silent.
  if (audio_source) audio_source->setVolume(rigid && glm::length(rigid->velocity()) > 1.0f ? kWalkVolume : 0.0f);
}

void PlayerController::standStill() {
  if (rigid && rigid->velocity() != Vec3(0.0f)) rigid->setVelocity(Vec3(0.0f));
  if (anim && anim->getFloat("Speed") != 0.0f) anim->setFloat("Speed", 0.0f);
  if (audio_source) audio_source->setVolume(0.0f);
}

Vec3 PlayerController::movePlayer(float h, float v) const {
  Vec3 direction(h, 0.0f, v);
  // Normalizing keeps diagonals from being faster: (1, 0, 1) has length 1.41 and would otherwise
  // walk at 4.2 instead of 3 units/s. A zero vector is left alone, since it cannot be normalized.
  if (glm::length(direction) > 0.0f) direction = glm::normalize(direction);
  const float angle =
      validSeat(playerNumber) ? CommonValues::fPlayerViewpointArray2[static_cast<size_t>(playerNumber - 1)] : 0.0f;
  return engine::angleAxis(angle, Vec3(0, 1, 0)) * (direction * scale);
}

void PlayerController::SetBomb() {
  if (bombTagName.empty()) return;
  // Bombs are counted by tag in the scene, so a slot frees itself when a bomb disappears and no
  // counter needs to be kept.
  if (static_cast<int>(runtime().findAllWithTag(bombTagName).size()) >= maxBombNum) return;
  if (!bombPrefab) {
    engine::setupError(*this, "no bomb template");
    return;
  }
  const Vec3 p = transform().position();
  // Rounds to the nearest cell centre: x = 3.6 gives 4, z = 5.2 gives 5, and a position halfway
  // between, such as 2.5, goes up to 3.
  const Vec3 cell(std::floor(p.x + 0.5f), 0.0f, std::floor(p.z + 0.5f));
  engine::SceneObject* bomb = spawn(*bombPrefab, cell, engine::identityRotation());
  if (!bomb) return;
  // Without this tag the bomb would not count towards maxBombNum.
  bomb->setTag(bombTagName);
  if (auto* fuse = engine::partnerOn<BombController>(*this, *bomb)) fuse->SetMagnitude(fireMagnitude);
}

void PlayerController::Dead() {
  if (!validSeat(playerNumber)) return;
  // The falling character stays in the scene for a while and can be touched again; this test keeps
  // the death from being recorded twice.
  if (CommonValues::player(playerNumber)->state == 0) return;
  CommonMethods::recordPlayerDeath(playerNumber);
  standStill();  // the walking sound falls silent with the walk
  if (anim) anim->setTrigger("isDead");
  remove(object(), kRemoveAfterDeath);
}

void PlayerController::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject& item = other.object();
  // Two bombers reaching one pick-up in the same step: the first takes it.
  if (item.markedForRemoval()) return;
  if (item.tag() == "ItemBomb")
    maxBombNum += 1;
  else if (item.tag() == "ItemFire")
    fireMagnitude += 1;
  else
    return;
  // Reached for the two pick-up tags alone; the mark it leaves is what turns away a second bomber
  // above.
  remove(item);
}

}  // namespace game::bomber
