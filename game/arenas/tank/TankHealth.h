#pragma once
// A tank's health and its health bar, and the tank's destruction.
//
// Health starts at m_StartingHealth whenever the tank becomes active and only goes down;
// the bar shows it, its fill blending from m_ZeroHealthColor (empty) to m_FullHealthColor
// (full). The tank is destroyed when a shell's damage uses its health up (not once the
// game is over), when it falls faster than 6.5 units per second, or when it touches an
// object whose name contains "Water" or "Lava" (both in every game state). Destroyed, it
// bursts in its explosion copy; a seat still in play is then eliminated through the death
// record and its tank deactivated. Once the minigame's result is fixed (time-up, draw,
// game over) the destruction still happens but the death record is left out, so scores
// fixed by the end of the minigame stay as they are.
//
// Scene contract: a RigidBody on the tank; m_ExplosionPrefab is a template with a
// ParticleEffect (on it or below it) whose object also carries the explosion's SoundSource.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class RigidBody;
class SoundSource;
class ParticleEffect;
}  // namespace engine
namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace game::tank::Complete {

class TankHealth : public engine::Component {
 public:
  /// Falling faster than this (units per second, downwards) destroys the tank.
  static constexpr float kFallingSpeed = 6.5f;

  /// seat 1 … 8
  int m_PlayerNumber = 1;
  float m_StartingHealth = 100.0f;
  /// the health bar and its fill
  engine::Ref<engine::ui::Slider> m_Slider;
  engine::Ref<engine::ui::Image> m_FillImage;
  engine::Vec4 m_FullHealthColor{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Vec4 m_ZeroHealthColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::TemplateRef m_ExplosionPrefab;
  engine::Ref<engine::RigidBody> m_Rigidbody;
  /// the explosion copy's sound and particle effect (the copy waits inactive)
  engine::Ref<engine::SoundSource> m_ExplosionAudio;
  engine::Ref<engine::ParticleEffect> m_ExplosionParticles;
  float m_CurrentHealth = 0.0f;
  bool m_Dead = false;

  void onCreate() override;
  void onActivate() override;
  void onFrame() override;
  void onCollision(const engine::Collision& collision) override;

  void TakeDamage(float amount);
  void SetHealthUI();
  void DeathByFalling();
  void OnDeath();
};

}  // namespace game::tank::Complete
