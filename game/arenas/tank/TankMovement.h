#pragma once
// Drives a tank in its own frame: the seat's vertical axis moves it along its forward
// direction (full input 12 units per second, negative reverses), the horizontal axis turns
// it (full input 180 degrees per second, positive clockwise seen from above). Unlike the
// ball arena's paddles the input is not turned to the seat's viewing angle.
//
// Sticks are read every frame, rounded to one decimal (halves to even), and drive the
// engine sound (idle below 0.1 on both axes, else driving); the tank moves only in physics
// steps while the game is in PLAY and its seat is in play.
//
// Scene contract: a RigidBody on the tank; the tank's own sound sources in the order
// engine, charging, firing (the engine one holds oSoundIdle or oSoundDriving and loops);
// the particle effects below the tank run while it is active.

#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
class SoundSource;
class ParticleEffect;
}  // namespace engine

namespace game::tank::Complete {

class TankMovement : public engine::Component {
 public:
  /// seat 1 … 8
  int m_PlayerNumber = 1;
  /// units per second at full input
  float m_Speed = 12.0f;
  /// degrees per second at full input
  float m_TurnSpeed = 180.0f;
  /// engine pitch spread around its start pitch
  float m_PitchRange = 0.2f;
  engine::ClipRef oSoundIdle;
  engine::ClipRef oSoundDriving;
  /// every sound source on the tank; the first is the engine
  std::vector<engine::Ref<engine::SoundSource>> oAudioArray;
  std::string m_MovementAxisName;
  std::string m_TurnAxisName;
  engine::Ref<engine::RigidBody> m_Rigidbody;
  /// last inputs, rounded
  float m_MovementInputValue = 0.0f;
  float m_TurnInputValue = 0.0f;
  /// the engine source's pitch on the first frame
  float m_OriginalPitch = 1.0f;
  /// the particle effects below the tank, running while it is active
  std::vector<engine::Ref<engine::ParticleEffect>> m_particleSystems;

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onPhysicsStep() override;

  /// Switches the engine between its idle and driving clips as the inputs say.
  void EngineAudio();
  /// One physics step along the tank's forward direction.
  void Move();
  /// One physics step of turning about the vertical axis.
  void Turn();

  /// Below this magnitude on both axes the engine idles.
  static constexpr float kIdleInput = 0.1f;
};

}  // namespace game::tank::Complete
