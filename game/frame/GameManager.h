#pragma once
// Manager of minigame 1, the ball arena ("5_Minigame1"). Beyond the shared frame it
// clears the ball and pick-up counts and sets their limits by difficulty on creation.
// Its play time comes from the scene data (timeLimit, 200 s when not set).

#include "game/frame/MinigameManager.h"

namespace game::frame {

class GameManager : public MinigameManagerOf<GameManager> {
 public:
  GameManager() : MinigameManagerOf(1) {}

 protected:
  void beforeCreation() override;
  void afterCreation() override;
  void playGameMusic() override;
  void stopGameMusic() override;
};

}  // namespace game::frame
