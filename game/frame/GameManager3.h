#pragma once
// Manager of minigame 3, the tank arena ("5_Minigame3"): the shared frame only. Its
// play time comes from the scene data (timeLimit, 200 s when not set).

#include "game/frame/MinigameManager.h"

namespace game::frame {

class GameManager3 : public MinigameManagerOf<GameManager3> {
 public:
  GameManager3() : MinigameManagerOf(3) {}

 protected:
  void playGameMusic() override;
  void stopGameMusic() override;
};

}  // namespace game::frame
