#pragma once
// A bomber: one per seat that plays, on the character template.
//
// Every frame in PLAY while its seat is in play it walks at a fixed 3 units/s in the stick's
// direction as seen from its seat (the four main directions of fPlayerViewpointArray2), and
// its bomb button drops a bomb on the cell under it while fewer than maxBombNum of its bombs
// lie on the field. A flame eliminates it once (Dead). Touching a pick-up raises its bomb
// count ("ItemBomb") or the reach of its later bombs ("ItemFire"), without upper limit.
//
// Scene contract: the character carries the tag "Player", a RigidBody, an
// AnimationController with the float "Speed" and the trigger "isDead", and a SoundSource
// (its walking sound). Its bombs are tagged bombTagName ("Player3Bomb" for seat 3).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class RigidBody;
class SoundSource;
}  // namespace engine
namespace engine::anim {
class AnimationController;
}

namespace game::bomber {

class PlayerController : public engine::Component {
 public:
  /// seat 1 … 8 (template data)
  int playerNumber = 1;
  engine::TemplateRef bombPrefab;
  /// the seat's inputs: columns 0, 1 and 2 of its row of sControllerInputArray
  std::string sButtonHorizontal, sButtonVertical, sButtonOne;
  engine::Ref<engine::RigidBody> rigid;
  engine::Ref<engine::anim::AnimationController> anim;
  engine::Ref<engine::SoundSource> audio_source;
  /// this player's bombs that may lie on the field at once
  int maxBombNum = 1;
  /// reach in cells given to this player's next bombs
  int fireMagnitude = 1;
  /// walking speed, units per second
  float scale = 3.0f;
  std::string bombTagName;

  /// seconds from elimination to the character's removal (its fall)
  static constexpr double kRemoveAfterDeath = 3.0;
  /// volume of the walking sound while the character moves faster than 1 unit/s
  static constexpr float kWalkVolume = 0.3f;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;

  /// Drops a bomb on the cell under the character unless maxBombNum of its bombs are out.
  void SetBomb();
  /// Eliminates the player: the death record, the fall, removal 3 s later. Once only.
  void Dead();
  /// The velocity for a stick input: scale units/s in the direction (h, 0, v) turned by the
  /// seat's angle, or zero for no input.
  engine::Vec3 movePlayer(float h, float v) const;

 private:
  /// Stops the walk: no velocity, no walking sound, "Speed" 0.
  void standStill();
};

}  // namespace game::bomber
