#pragma once
// Keeps the colliders of the obstacle course in the physics world only while their walls
// are near the flock: within minX … maxX (world x). Flyers keep to their columns until
// they crash, so a wall farther away can touch none of them; leaving it out spares the
// physics moving every far wall's colliders on every step (the course moves them all).
//
// Scene contract: the window reaches well past the outermost flyers (by more than the
// distance the course scrolls in a frame), so that a wall's colliders are back before it
// can meet a flyer and no trigger is entered by a flyer at the moment it joins.

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Pellwick::ArcadeGame::WingDrift {
class Pipe;
class PipeManager;
}  // namespace Pellwick::ArcadeGame::WingDrift

namespace game::flyer {

class CourseColliderWindow : public engine::Component {
 public:
  engine::Ref<Pellwick::ArcadeGame::WingDrift::PipeManager> pipeManager;
  /// world x range in which walls keep their colliders
  float minX = 0.0f;
  float maxX = 0.0f;

  void onFrame() override;

  /// Walls whose colliders are in the world now (tests, statistics).
  int wallsInWorld() const;

 private:
  struct Wall {
    engine::Ref<Pellwick::ArcadeGame::WingDrift::Pipe> pipe;
    bool inWorld = true;  // a wall starts with its colliders on
  };
  void place(Wall& wall, bool inWorld);
  /// By obstacle; an entry whose obstacle is gone is dropped before the address can return.
  std::map<const Pellwick::ArcadeGame::WingDrift::Pipe*, Wall> walls_;
};

}  // namespace game::flyer
