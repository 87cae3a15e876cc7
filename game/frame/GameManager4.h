#pragma once
// Manager of minigame 4, the flyer arena ("5_Minigame4"): the shared frame only. Its
// play time is one class-wide value, the same for every flyer arena; the obstacle course
// reads it with `time` to speed up as the play time runs out.

#include "game/frame/MinigameManager.h"

namespace game::frame {

class GameManager4 : public MinigameManagerOf<GameManager4> {
 public:
  /// seconds of play of every flyer arena (class-wide; it hides the frame's per-scene
  /// value, which this manager does not use)
  static inline float timeLimit = 200.0f;

  GameManager4() : MinigameManagerOf(4) {}

 protected:
  float playTime() const override { return timeLimit; }
  void playGameMusic() override;
  void stopGameMusic() override;
};

}  // namespace game::frame
