#pragma once
// A seat's wall in the ball arena: its goal. Every ball strike grows the seat's damage
// display by 2.75 along x (from 2.75); the strike that takes it to 10 or more, the third,
// eliminates the seat through the death record and removes its paddle after the die
// sound. Strikes on a seat that is out, and strikes once the game is over, do nothing.
//
// Scene contract: the seat number is the last digit of the wall's name; the seat's paddle
// and damage display are found as their templates' names + "(Clone)".

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::sound {
class AudioManager;
}

namespace game::ball {

class PlayerManager;

class PlayerHealth : public engine::Component {
 public:
  static constexpr float kStrikeGrowth = 2.75f;  ///< damage display x per strike
  static constexpr float kEliminatedAt = 10.0f;  ///< x scale at which the seat is out (the third strike)

  engine::Ref<engine::SceneObject> oPlayerManagerObj;
  engine::Ref<PlayerManager> oPlayerManagerComp;
  /// the seat's paddle, looked up on every contact
  engine::Ref<engine::SceneObject> oPlayerObj;
  /// the seat's damage display, looked up on every strike
  engine::Ref<engine::SceneObject> oHealthObj;
  engine::Ref<engine::SceneObject> oAudioManagerObj;
  engine::Ref<sound::AudioManager> oAudioManagerComp;
  /// the damage display's local scale; x grows by 2.75 per strike
  engine::Vec3 oHealthVector{2.75f, 0.1f, 1.0f};
  /// seat 1 … 8 (0 until known)
  int iPlayerIndex = 0;

  void onCreate() override;
  void onCollision(const engine::Collision& collision) override;

  void TakeDamage();
  void Death();
  /// Strikes the wall can still take before its seat is out (3 at the start); 0 once
  /// the seat is out or not in play.
  int strikesLeft() const;

 private:
  /// The spawned copy of seat's template in `templates`, or null.
  engine::SceneObject* findSeatClone(bool paddle) const;
};

}  // namespace game::ball
