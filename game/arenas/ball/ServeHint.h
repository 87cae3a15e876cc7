#pragma once
// Tells the players who serves: a ball is served at rest in front of the lowest seat in
// play and waits there until that seat's paddle pushes it. While any ball waits (not yet
// kicked off) in play, the hint of the seat that serves is shown; every other hint, and
// every hint outside play, is hidden.
//
// Scene data: `oHintArray`, one object per seat (index seat − 1), each at its seat and
// facing it; "BallManager" (found by name) holds the balls.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game::ball {

class BallManager;

class ServeHint : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> oHintArray;

  void onCreate() override;
  void onFrame() override;

  /// The seat (1 … 8) whose hint shows now, 0 for none.
  int servingSeat() const;

 private:
  engine::Ref<BallManager> oBallManagerComp;
};

}  // namespace game::ball
