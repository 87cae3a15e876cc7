#pragma once
// The camera rig of the bomber and tank arenas: it follows the seats still in play.
//
// Every physics step in SET and PLAY, while someone is in play, the rig glides towards the middle of the rectangle
// spanned by the living players, its child camera "OrbitCamera" slides back along the rig's local z axis in
// proportion to the rectangle's diagonal, and the rig turns so that the view faces the seats still in play. Each step
// moves a fraction t = physics step (seconds, clamped to 0 … 1) of the way to the target.
//
// Angles are the rig's Euler angles as read back (0 … 360) and move by plain arithmetic, without wrap-around: from
// 350 towards 0 a yaw passes through 175.
//
// OrbitCameraSystem2 (bomber arena) and OrbitCameraSystem3 (tank arena) are the scene variants; they behave the same.
// Scene contract: an object "PlayerManager" carrying the arena's player manager (a frame::ArenaPlayerManager), and a
// child "OrbitCamera" of the rig that carries the camera and looks along its local +z towards the rig's origin.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::frame {
class ArenaPlayerManager;
}

namespace game::bomber {

class OrbitCameraSystem : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> oPlayerManagerObj;
  /// whose oActivePlayerArray is followed
  engine::Ref<game::frame::ArenaPlayerManager> oPlayerManagerComp;
  /// the rig's child carrying the camera
  engine::Ref<engine::SceneObject> OrbitCamera;
  /// units; the least spread used for the camera distance
  static constexpr float fMinCameraHeight = 5.0f;

  void onCreate() override;
  void onPhysicsStep() override;

  /// Moves the rig towards the living players' middle and slides the camera, one step.
  void UpdateOrbitPosition();
  /// Turns the rig towards the living players' seats, one step.
  void UpdateOrbitRotation();

  /// Where the rig turns to for the viewing angles `A` of the seats in play, in seat order: (pitch, yaw, roll) in
  /// degrees. A group within 90° looks at its mean from 55°; a few groups across the 0° line have a fixed target; any
  /// other group gets a view straight down.
  static engine::Vec3 rotationTarget(const std::vector<float>& A);
  /// The camera's local target (0, 0, −distance) for players spanning `spreadX` × `spreadZ` with `alive` seats in
  /// play.
  static engine::Vec3 cameraTarget(float spreadX, float spreadZ, int alive);

 protected:
  OrbitCameraSystem() = default;

 private:
  /// The step's fraction of the way to the targets, 0 … 1.
  float stepFraction() const;
};

}  // namespace game::bomber
