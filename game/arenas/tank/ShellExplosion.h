#pragma once
// A shell: explodes on its first trigger contact with anything, pushing every body within
// m_ExplosionRadius on the layers of m_TankMask away and damaging the tanks among them by
// distance (m_MaxDamage at the centre, falling linearly to nothing at the radius; the
// shooter's own tank is not spared). A shell that meets nothing is removed after
// m_MaxLifeTime seconds without exploding.
//
// A shell explodes once: contacts with several colliders in one physics step, or in the
// steps left before its removal takes effect, do nothing more.
//
// Scene contract: the shell's colliders are triggers on a RigidBody; m_ExplosionParticles
// is a child of the shell whose object also carries m_ExplosionAudio.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SoundSource;
class ParticleEffect;
}  // namespace engine

namespace game::tank::Complete {

class ShellExplosion : public engine::Component {
 public:
  /// layers searched for tanks (bit n = layer n)
  std::uint32_t m_TankMask = 0;
  engine::Ref<engine::ParticleEffect> m_ExplosionParticles;
  engine::Ref<engine::SoundSource> m_ExplosionAudio;
  /// damage at the explosion centre
  float m_MaxDamage = 100.0f;
  /// strength of the push (the physics engine's explosion force, newtons)
  float m_ExplosionForce = 1000.0f;
  /// seconds until an unexploded shell is removed
  float m_MaxLifeTime = 2.0f;
  /// radius of push and damage, units
  float m_ExplosionRadius = 5.0f;

  void onFirstFrame() override;
  void onTriggerEnter(engine::Collider& other) override;

  /// Damage to a body at `targetPosition`: m_MaxDamage × (radius − d) / radius, at least 0.
  float CalculateDamage(engine::Vec3 targetPosition) const;
};

}  // namespace game::tank::Complete
