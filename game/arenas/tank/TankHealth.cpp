/*
 * Damage, a fast fall and contact with water or lava all end in OnDeath, which shows the
 * explosion, records the elimination if scores are still open and deactivates the tank. The
 * explosion is spawned in advance and waits inactive, so a death only has to place and start it.
 * Activation refills the health and clears m_Dead.
 */
#include "game/arenas/tank/TankHealth.h"

#include <algorithm>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/SoundSource.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/arenas/tank/TankSeat.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::tank::Complete {

using game::state::CommonMethods;
using game::state::CommonValues;
using game::state::State;

void TankHealth::onCreate() {
  if (!m_ExplosionPrefab) {
    engine::setupError(*this, "no explosion template (m_ExplosionPrefab)");
  } else if (engine::SceneObject* copy = spawn(*m_ExplosionPrefab, engine::Vec3(0.0f), engine::identityRotation())) {
    m_ExplosionParticles = engine::partnerBelow<engine::ParticleEffect>(*this, *copy);
    if (auto* effect = m_ExplosionParticles.get())
      m_ExplosionAudio = engine::partnerOn<engine::SoundSource>(*this, effect->object());
    copy->setActive(false);
  }
  m_Rigidbody = engine::partnerOn<engine::RigidBody>(*this, object());
}

void TankHealth::onActivate() {
  m_CurrentHealth = m_StartingHealth;
  m_Dead = false;
  SetHealthUI();
}

void TankHealth::onFrame() { DeathByFalling(); }

void TankHealth::SetHealthUI() {
  if (auto* slider = m_Slider.get()) slider->setValue(m_CurrentHealth);
  // Health 30 of 100 gives 0.3, a colour 30 % of the way from empty to full. The last hit can push
  // health below zero, so −20 is clamped to 0; a starting health of 0 skips the division.
  const float share = m_StartingHealth > 0.0f ? std::clamp(m_CurrentHealth / m_StartingHealth, 0.0f, 1.0f) : 0.0f;
  if (auto* fill = m_FillImage.get()) fill->color = glm::mix(m_ZeroHealthColor, m_FullHealthColor, share);
}

void TankHealth::TakeDamage(float amount) {
  m_CurrentHealth -= amount;
  SetHealthUI();
  // m_Dead keeps further hits, such as a second collider found in the same blast, from causing
  // another death by damage. Health and bar still go down in GAMEOVER, but the tank stands.
  if (m_CurrentHealth <= 0.0f && !m_Dead && CommonValues::getGameState() != State::GAMEOVER) OnDeath();
}

void TankHealth::DeathByFalling() {
  // Downward speed is a negative y: −7 is below −6.5 and destroys the tank, −6 does not.
  if (const auto* body = m_Rigidbody.get(); body && body->velocity().y < -kFallingSpeed) OnDeath();
}

void TankHealth::onCollision(const engine::Collision& collision) {
  const std::string& other = collision.gameObject().name();
  // A case-sensitive search for part of a name: "WaterPlane2" counts, "water" does not.
  if (other.find("Water") != std::string::npos || other.find("Lava") != std::string::npos) OnDeath();
}

void TankHealth::OnDeath() {
  m_Dead = true;
  if (auto* effect = m_ExplosionParticles.get()) {
    // The effect may sit below the top of the explosion copy, so the whole copy is placed and
    // activated from its root. This comes before play, since an inactive parent would keep the
    // effect inactive.
    engine::SceneObject& copy = effect->object().transform().root().object();
    copy.transform().setPosition(transform().position());
    copy.setActive(true);
    effect->play();
    if (auto* sound = m_ExplosionAudio.get()) sound->play();
  }
  const auto* p = CommonValues::player(m_PlayerNumber);
  // A seat already out of play gets no second death record.
  if (!p || p->state == 0) return;
  // The destruction stands in every state; the elimination scores only while the
  // minigame's result is still open.
  if (!resultFixed()) CommonMethods::recordPlayerDeath(m_PlayerNumber);
  object().setActive(false);
}

}  // namespace game::tank::Complete
