#pragma once
// The lamps on a seat's wall that show at a glance how many strikes the wall can still
// take: lamp k (0-based) is lit while more than k strikes are left, so three shine at the
// start, one goes out with each strike and none once the seat is out.
//
// Scene data: on the wall, beside its PlayerHealth; `oLampArray` the lamp objects.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::ball {

class PlayerHealth;

class StrikeLights : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> oLampArray;

  void onFirstFrame() override { onFrame(); }
  void onFrame() override;

 private:
  engine::Ref<PlayerHealth> health_;  // found on first use
  int shown_ = -1;                     // the count the lamps show
};

}  // namespace game::ball
