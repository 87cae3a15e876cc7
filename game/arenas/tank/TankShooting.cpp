/*
 * Each frame in PLAY takes one branch of a charge cycle held in m_Fired and m_CurrentLaunchForce.
 * A press clears m_Fired and starts at the minimum force, holding adds to it, and release or full
 * charge calls Fire. Fire sets m_Fired, so after an automatic shot the button still held, and its
 * release, do nothing until the next press.
 */
#include "game/arenas/tank/TankShooting.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Slider.h"
#include "game/arenas/tank/TankSeat.h"
#include "game/state/CommonValues.h"

namespace game::tank::Complete {

using game::state::CommonValues;
using game::state::State;

namespace {
// Positions in the list from tankSounds; entry 0 is the engine, which TankMovement runs.
constexpr size_t kChargingSource = 1;
constexpr size_t kFiringSource = 2;
}  // namespace

void TankShooting::onActivate() {
  m_CurrentLaunchForce = m_MinLaunchForce;
  setAim(m_MinLaunchForce);
}

void TankShooting::onFirstFrame() {
  m_FireButton = CommonValues::seatInput(m_PlayerNumber, 2);
  // Forces 15 to 30 over 0.75 s give 20 per second. A charge time of 0 gives speed 0, so holding
  // adds nothing and the shot leaves on release at the minimum force.
  m_ChargeSpeed = m_MaxChargeTime > 0.0f ? (m_MaxLaunchForce - m_MinLaunchForce) / m_MaxChargeTime : 0.0f;
  oAudioArray = tankSounds(*this);
}

void TankShooting::onFrame() {
  if (CommonValues::getGameState() != State::PLAY) return;
  // The bar falls back every frame and only the holding branch raises it again, so it empties by
  // itself after a shot.
  setAim(m_MinLaunchForce);
  // Tested first, so full charge wins over a release in the same frame. The last addition can
  // overshoot, 29.9 + 0.32 = 30.22 say, and is cut back to the maximum of 30.
  if (m_CurrentLaunchForce >= m_MaxLaunchForce && !m_Fired) {
    // Full charge: the shot goes by itself.
    m_CurrentLaunchForce = m_MaxLaunchForce;
    Fire();
  } else if (input().buttonDown(m_FireButton)) {
    m_Fired = false;
    m_CurrentLaunchForce = m_MinLaunchForce;
    playOn(kChargingSource, oSoundCharging);
  } else if (input().button(m_FireButton) && !m_Fired) {
    m_CurrentLaunchForce += m_ChargeSpeed * static_cast<float>(time().frameDelta);
    setAim(m_CurrentLaunchForce);
  } else if (input().buttonUp(m_FireButton) && !m_Fired) {
    Fire();
  }
}

void TankShooting::Fire() {
  // Set before the checks, so a missing muzzle or shell template uses up the press instead of
  // being reported again every frame.
  m_Fired = true;
  engine::SceneObject* muzzle = m_FireTransform.get();
  if (!muzzle) engine::setupError(*this, "no muzzle (m_FireTransform)");
  if (m_Shell && muzzle) {
    const engine::Transform& at = muzzle->transform();
    if (engine::SceneObject* shell = spawn(*m_Shell, at.position(), at.rotation()))
      if (auto* body = engine::partnerOn<engine::RigidBody>(*this, *shell))
        body->setVelocity(at.forward() * m_CurrentLaunchForce);
  } else if (!m_Shell) {
    engine::setupError(*this, "no shell template (m_Shell)");
  }
  playOn(kFiringSource, oSoundFire);
  m_CurrentLaunchForce = m_MinLaunchForce;
}

void TankShooting::setAim(float value) {
  if (auto* slider = m_AimSlider.get()) slider->setValue(value);
}

void TankShooting::playOn(size_t index, const engine::ClipRef& clip) {
  engine::SoundSource* source = engine::partnerAt(*this, oAudioArray, index, "the tank's sound sources").get();
  if (!source) return;
  source->setClip(clip);
  source->play();
}

}  // namespace game::tank::Complete
