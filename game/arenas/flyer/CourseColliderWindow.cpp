/*
 * Switches the colliders of whole walls on and off as they scroll through the x window. Each frame
 * onFrame forgets walls that are gone, then compares every wall of the three lanes with its
 * remembered state and calls place on a difference.
 */
#include "game/arenas/flyer/CourseColliderWindow.h"

#include <algorithm>

#include "engine/core/Partners.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/arenas/flyer/Pipe.h"
#include "game/arenas/flyer/PipeManager.h"

namespace game::flyer {

namespace wd = Pellwick::ArcadeGame::WingDrift;

void CourseColliderWindow::place(Wall& wall, bool inWorld) {
  wall.inWorld = inWorld;
  for (engine::Collider* c : wall.pipe->object().getAllInChildren<engine::Collider>(true)) c->setEnabled(inWorld);
}

void CourseColliderWindow::onFrame() {
  const wd::PipeManager* course = pipeManager.get();
  if (!course) {
    engine::setupError(*this, "no obstacle course (PipeManager)");
    return;
  }
  for (auto it = walls_.begin(); it != walls_.end();) it = it->second.pipe ? std::next(it) : walls_.erase(it);
  for (const auto* lane : {&course->instances1, &course->instances2, &course->instances3})
    for (const auto& ref : *lane) {
      wd::Pipe* pipe = ref.get();
      if (!pipe) continue;
      // A new wall is entered as switched on, so one first seen far away is switched off in the
      // same frame.
      Wall& wall = walls_.try_emplace(pipe, Wall{pipe, true}).first->second;
      const float x = pipe->transform().position().x;
      const bool near = x >= minX && x <= maxX;
      // Acting only on a change avoids searching the wall's children every frame.
      if (near != wall.inWorld) place(wall, near);
    }
}

int CourseColliderWindow::wallsInWorld() const {
  return static_cast<int>(std::count_if(walls_.begin(), walls_.end(), [](const auto& e) {
    const Wall& w = e.second;
    return w.pipe && w.inWorld && w.pipe->object().activeInHierarchy();
  }));
}

}  // namespace game::flyer
