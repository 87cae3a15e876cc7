/*
 * Resolves a paddle's seat, axes and area outline once at creation, then steers from them on every
 * physics step. The seat number read from the object's name picks the input axes, the area object,
 * the spawn point and the turn of the stick direction. The area test runs before steering, so
 * MoveNew works from the position left after any reset.
 */
#include "game/arenas/ball/PlayerMovement.h"

#include <cctype>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/arenas/ball/PlayerManager.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::ball {

using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

// Each digit overwrites the one before, so text after the number does not matter: "Player3(Clone)"
// gives 3, "Player12" gives 2.
int PlayerMovement::lastDigit(const std::string& name) {
  int digit = 0;
  // The cast matters because isdigit is undefined for negative char values.
  for (char c : name)
    if (std::isdigit(static_cast<unsigned char>(c))) digit = c - '0';
  return digit;
}

void PlayerMovement::onCreate() {
  oPlayerManagerObj = engine::partnerObject(*this, "PlayerManager");
  oPlayerManagerComp = oPlayerManagerObj ? engine::partnerOn<PlayerManager>(*this, *oPlayerManagerObj) : nullptr;
  oPlayerRigidbody = engine::partnerOn<engine::RigidBody>(*this, object());

  iPlayerIndex = lastDigit(object().name());
  // For a seat outside this range both names stay empty, and onPhysicsStep returns before it reads
  // an axis.
  if (iPlayerIndex >= 1 && iPlayerIndex <= game::state::kSeatCount) {
    sButtonHorizontal = CommonValues::seatInput(iPlayerIndex, 0);
    sButtonVertical = CommonValues::seatInput(iPlayerIndex, 1);
    horizontal_ = input().bind(sButtonHorizontal, true);
    vertical_ = input().bind(sButtonVertical, true);
  }

  const std::string areaName = "AreaPlayer" + std::to_string(iPlayerIndex - 1);
  oAreaObj = engine::partnerObject(*this, areaName);
  const auto* mesh = oAreaObj ? engine::partnerOn<engine::MeshRenderer>(*this, *oAreaObj) : nullptr;
  if (!mesh) return;
  if (!mesh->mesh) {
    engine::setupError(*this, "the movement area \"" + areaName + "\" has no mesh");
    return;
  }
  oAreaArray = mesh->worldVertices();
}

void PlayerMovement::onPhysicsStep() {
  // Back to the spawn point when something pushed the paddle out of its area.
  if (!CommonMethods::isPointInPolygon(transform().position(), oAreaArray)) {
    engine::SceneObject* spawnPoint = nullptr;
    if (PlayerManager* m = oPlayerManagerComp.get(); m && iPlayerIndex >= 1)
      spawnPoint = engine::partnerAt(*this, m->oPlayerSpawnPointArray, static_cast<size_t>(iPlayerIndex - 1),
                                     "the paddle placements")
                       .get();
    // Without a spawn point the paddle stays where it is, and steering still runs.
    if (spawnPoint) transform().setPosition(spawnPoint->transform().position());
  }
  if (sButtonHorizontal.empty() || sButtonVertical.empty()) return;
  const float h = CommonMethods::roundStick(input().axis(horizontal_));
  const float v = CommonMethods::roundStick(input().axis(vertical_));
  MoveNew(h, v);
}

void PlayerMovement::MoveNew(float h, float v) {
  engine::Vec3 step(h, 0.0f, v);
  const float length = glm::length(step);
  // Only the direction of the stick counts: (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). The
  // test keeps a centred stick from dividing by zero.
  step = length > 0.0f ? step / length : engine::Vec3(0.0f);
  oMovement = step * fSpeed * static_cast<float>(time().physicsStep);
  oMovement = CommonMethods::rotateMovementAccordingToPlayerPerspective(iPlayerIndex, oMovement, {0.0f, 1.0f, 0.0f});

  engine::RigidBody* body = oPlayerRigidbody.get();
  if (!body) return;
  const engine::Vec3 current = transform().position();
  const engine::Vec3 target = current + oMovement;
  const bool free = CommonMethods::isPointInPolygon(target, oAreaArray) && CommonValues::getGameState() == State::PLAY;
  // A refused step still commands the current position, so the body holds its place.
  body->movePosition(free ? target : current);
}

}  // namespace game::ball
