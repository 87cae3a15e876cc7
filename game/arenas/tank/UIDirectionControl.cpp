/*
 * Takes one rotation at the start and reimposes it in each frame, which cancels any turn inherited
 * from the parent.
 */
#include "game/arenas/tank/UIDirectionControl.h"

#include "engine/core/Transform.h"

namespace game::tank::Complete {

void UIDirectionControl::onFirstFrame() {
  // Without a parent the identity default stays in force.
  if (const engine::Transform* parent = transform().parent()) m_RelativeRotation = parent->localRotation();
}

void UIDirectionControl::onFrame() {
  if (m_UseRelativeRotation) transform().setRotation(m_RelativeRotation);
}

}  // namespace game::tank::Complete
