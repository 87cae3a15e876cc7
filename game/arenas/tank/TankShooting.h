#pragma once
// Charges and fires a tank's shells from the seat's fire button (column 2 of its row).
//
// Every frame in PLAY: a press starts a charge at m_MinLaunchForce (and the charging
// sound); holding raises it by m_ChargeSpeed per second and shows it on the aim arrow;
// releasing fires at the charge reached. A charge that reaches m_MaxLaunchForce fires by
// itself in the next frame, and the held button then fires nothing more until it is
// pressed again. The aim arrow rests at the minimum whenever no charge is building.
//
// Scene contract: m_Shell is a template with a RigidBody; m_FireTransform is the muzzle
// (shells appear there and fly along its forward direction); the tank's own sound sources
// are engine, charging, firing.

#include <string>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {
class SoundSource;
}
namespace engine::ui {
class Slider;
}

namespace game::tank::Complete {

class TankShooting : public engine::Component {
 public:
  /// seat 1 … 8
  int m_PlayerNumber = 1;
  /// the shell: a template with a RigidBody
  engine::TemplateRef m_Shell;
  /// the muzzle
  engine::Ref<engine::SceneObject> m_FireTransform;
  /// the aim arrow, showing the charge
  engine::Ref<engine::ui::Slider> m_AimSlider;
  /// shell speeds, units per second, of an uncharged and a fully charged shot
  float m_MinLaunchForce = 15.0f;
  float m_MaxLaunchForce = 30.0f;
  /// seconds from minimum to maximum charge
  float m_MaxChargeTime = 0.75f;
  engine::ClipRef oSoundFire;
  engine::ClipRef oSoundCharging;
  /// the tank's sound sources; the second plays charging, the third firing
  std::vector<engine::Ref<engine::SoundSource>> oAudioArray;
  std::string m_FireButton;
  /// the charge, m_MinLaunchForce … m_MaxLaunchForce
  float m_CurrentLaunchForce = 0.0f;
  /// charge per second: (max − min) / m_MaxChargeTime
  float m_ChargeSpeed = 0.0f;
  /// the current press has already fired
  bool m_Fired = false;

  void onActivate() override;
  void onFirstFrame() override;
  void onFrame() override;

  /// Launches a shell at the current charge and starts over at the minimum.
  void Fire();

 private:
  void setAim(float value);
  /// Plays `clip` on the tank's sound source `index`.
  void playOn(size_t index, const engine::ClipRef& clip);
};

}  // namespace game::tank::Complete
