#pragma once
// Manager of minigame 4, the flyer arena ("5_Minigame4"): the shared frame only. Its
// play time is one class-wide value, the same for every flyer arena.

#include "game/frame/MinigameManager.h"

namespace game::frame {

class GameManager4 : public MinigameManagerOf<GameManager4> {
 public:
  /// seconds of play of every flyer arena
  static inline float fTimeLimit = 200.0f;

  GameManager4() : MinigameManagerOf(4) {}

 protected:
  float playTime() const override { return fTimeLimit; }
  void playGameMusic() override;
  void stopGameMusic() override;
};

}  // namespace game::frame
