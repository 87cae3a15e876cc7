/*
 * Input and motion are split: onFrame stores the rounded stick values, and onPhysicsStep applies
 * the latest ones to the rigid body, however many frames lie between two steps. The engine sound
 * follows the stored values too, by frame and without the check for PLAY. The body found in
 * onCreate is simulated while the tank is active and kinematic while it is not.
 */
#include "game/arenas/tank/TankMovement.h"

#include <cmath>

#include "engine/audio/SoundSource.h"
#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEffect.h"
#include "game/arenas/tank/TankSeat.h"
#include "game/state/CommonMethods.h"
#include "game/state/CommonValues.h"

namespace game::tank::Complete {

using game::state::CommonMethods;
using game::state::CommonValues;

void TankMovement::onCreate() { m_Rigidbody = engine::partnerOn<engine::RigidBody>(*this, object()); }

void TankMovement::onActivate() {
  if (auto* body = m_Rigidbody.get()) body->setKinematic(false);
  // Cleared so that a physics step arriving before the next onFrame does not drive the tank with
  // input from before it was deactivated.
  m_MovementInputValue = 0.0f;
  m_TurnInputValue = 0.0f;
  // The list is filled anew on each activation; without the clear, effects would be entered again
  // each time.
  m_particleSystems.clear();
  for (auto* effect : object().getAllInChildren<engine::ParticleEffect>()) {
    m_particleSystems.emplace_back(effect);
    effect->play();
  }
}

void TankMovement::onDeactivate() {
  // A kinematic body ignores forces and gravity, so the tank does not drift or fall while it is
  // out.
  if (auto* body = m_Rigidbody.get()) body->setKinematic(true);
  for (auto& effect : m_particleSystems)
    if (auto* e = effect.get()) e->stop();
}

void TankMovement::onFirstFrame() {
  m_TurnAxisName = CommonValues::seatInput(m_PlayerNumber, 0);
  m_MovementAxisName = CommonValues::seatInput(m_PlayerNumber, 1);
  oAudioArray = tankSounds(*this);
  // Read once, before EngineAudio changes the pitch, to serve as the fixed middle of the random
  // spread.
  if (auto* engineSound = engine::partnerAt(*this, oAudioArray, 0, "the tank's sound sources").get())
    m_OriginalPitch = engineSound->pitch();
}

void TankMovement::onFrame() {
  m_MovementInputValue = CommonMethods::roundStick(input().axis(m_MovementAxisName));
  m_TurnInputValue = CommonMethods::roundStick(input().axis(m_TurnAxisName));
  EngineAudio();
}

void TankMovement::onPhysicsStep() {
  if (!seatInPlay(m_PlayerNumber)) return;
  Move();
  Turn();
}

void TankMovement::EngineAudio() {
  engine::SoundSource* engineSound = oAudioArray.empty() ? nullptr : oAudioArray[0].get();
  if (!engineSound) return;
  const bool idle = std::abs(m_MovementInputValue) < kIdleInput && std::abs(m_TurnInputValue) < kIdleInput;
  // The clip now held tells which state is sounding. Only a mismatch with the input leads to a
  // switch, so the loop is not restarted every frame, and a source holding some other clip is left
  // alone.
  const engine::ClipRef& held = engineSound->clip();
  const engine::ClipRef* next = nullptr;
  if (idle && held == oSoundDriving) next = &oSoundIdle;
  if (!idle && held == oSoundIdle) next = &oSoundDriving;
  if (!next) return;
  engineSound->setClip(*next);
  // Start pitch 1 and range 0.2 give 0.8 to 1.2. Drawing around the start pitch keeps repeated
  // switches from adding up.
  engineSound->setPitch(random().range(m_OriginalPitch - m_PitchRange, m_OriginalPitch + m_PitchRange));
  engineSound->play();
}

void TankMovement::Move() {
  engine::RigidBody* body = m_Rigidbody.get();
  // No input, no move: a body that is not moved by hand may come to rest and sleep.
  if (!body || m_MovementInputValue == 0.0f) return;
  const engine::Vec3 forward = body->rotation() * engine::Vec3(0.0f, 0.0f, 1.0f);
  // Half input at speed 12 with a step of 0.02 s moves the tank 0.5 × 12 × 0.02 = 0.12 units.
  const float distance = m_MovementInputValue * m_Speed * static_cast<float>(time().physicsStep);
  body->movePosition(body->position() + forward * distance);
}

void TankMovement::Turn() {
  engine::RigidBody* body = m_Rigidbody.get();
  if (!body || m_TurnInputValue == 0.0f) return;
  const float degrees = m_TurnInputValue * m_TurnSpeed * static_cast<float>(time().physicsStep);
  // Multiplied on the right, the turn is about the tank's own up axis, also on a slope. Full input
  // at 180 degrees per second gives 3.6 degrees in a 0.02 s step.
  body->moveRotation(body->rotation() * engine::fromEuler({0.0f, degrees, 0.0f}));
}

}  // namespace game::tank::Complete
