/*
 * The first trigger contact is turned into a single blast: a sphere query finds the colliders in
 * reach, their bodies are pushed and tanks take damage through TankHealth. The particle effect
 * then goes its own way and the shell is removed. The pending removal doubles as the mark that the
 * shell has exploded.
 */
#include "game/arenas/tank/ShellExplosion.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "game/arenas/tank/TankHealth.h"

namespace game::tank::Complete {

void ShellExplosion::onFirstFrame() { remove(object(), m_MaxLifeTime); }

void ShellExplosion::onTriggerEnter(engine::Collider&) {
  if (object().markedForRemoval()) return;  // exploded already
  const engine::Vec3 centre = transform().position();
  for (engine::Collider* c : engine::physicsWorld(runtime()).overlapSphere(centre, m_ExplosionRadius, m_TankMask)) {
    engine::RigidBody* body = c->attachedRigidbody();
    // Colliders without a body cannot be pushed and carry no health to reach through one.
    if (!body) continue;
    body->addExplosionForce(m_ExplosionForce, centre, m_ExplosionRadius);
    // A tank is treated once for each of its colliders found.
    if (auto* health = body->object().get<TankHealth>()) health->TakeDamage(CalculateDamage(body->position()));
  }
  if (auto* effect = m_ExplosionParticles.get()) {
    // Detached so that the burst is not removed along with the shell; it gets its own removal
    // after its duration.
    effect->transform().setParent(nullptr);
    effect->play();
    if (auto* sound = m_ExplosionAudio.get()) sound->play();
    remove(effect->object(), effect->duration);
  }
  remove(object());
}

float ShellExplosion::CalculateDamage(engine::Vec3 targetPosition) const {
  const float d = glm::length(targetPosition - transform().position());
  if (m_ExplosionRadius <= 0.0f) return 0.0f;
  // With damage 100 and radius 5, a body 2 units away takes 100 × 3 / 5 = 60. A collider can reach
  // into the sphere while its body's position lies outside, at 6 units say; that would give −20,
  // which the maximum turns into 0 so that no tank is healed.
  return std::max(0.0f, m_MaxDamage * (m_ExplosionRadius - d) / m_ExplosionRadius);
}

}  // namespace game::tank::Complete
