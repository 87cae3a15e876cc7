#pragma once
// A paddle of the ball arena: slides inside its seat's movement area, steered in the
// seat's own frame (the stick pushed forward moves the paddle away from the seat's side).
//
// Every physics step: a paddle found outside its area is put back on its spawn point;
// then the seat's two axes (rounded to one decimal, halves to even) give the direction of
// a step at full speed, turned by the seat's viewing angle. A step whose target leaves
// the area is refused as a whole, and the paddle only moves while the game is in PLAY.
//
// Scene contract: a kinematic RigidBody on the paddle; the seat number is the last digit
// of the object's name; "AreaPlayer" + (seat − 1) carries a MeshRenderer whose mesh
// vertices are the area's outline in order.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace engine {
class RigidBody;
}

namespace game::ball {

class PlayerManager;

class PlayerMovement : public engine::Component {
 public:
  /// units per second at any non-zero stick input
  float fSpeed = 15.0f;
  engine::Ref<engine::SceneObject> oPlayerManagerObj;
  engine::Ref<PlayerManager> oPlayerManagerComp;
  /// "AreaPlayer" + (seat − 1)
  engine::Ref<engine::SceneObject> oAreaObj;
  /// the movement area's outline in world coordinates, taken once on creation
  std::vector<engine::Vec3> oAreaArray;
  /// the step of the last physics step, units
  engine::Vec3 oMovement{0.0f};
  engine::Ref<engine::RigidBody> oPlayerRigidbody;
  /// seat 1 … 8 (0 until known)
  int iPlayerIndex = 0;
  std::string sButtonHorizontal;
  std::string sButtonVertical;
  engine::InputBinding horizontal_, vertical_;  ///< the two names above, resolved once

  void onCreate() override;
  void onPhysicsStep() override;

  /// One step of `h`, `v` (rounded stick values) in the seat's frame.
  void MoveNew(float h, float v);

  /// The last decimal digit in `name` (0 when it has none).
  static int lastDigit(const std::string& name);
};

}  // namespace game::ball
