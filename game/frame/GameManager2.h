#pragma once
// Manager of minigame 2, the bomber arena ("5_Minigame2"). Its play time is a fixed
// 200 s. On creation it recounts the party's seats and lays out the stage; the layout
// belongs to the bomber arena, which fills buildStageLayout().

#include "game/frame/MinigameManager.h"

namespace game::frame {

class GameManager2 : public MinigameManagerOf<GameManager2> {
 public:
  /// seconds; the bomber arena does not take its play time from the scene
  static constexpr float kTimeLimit = 200.0f;

  GameManager2() : MinigameManagerOf(2) {}

 protected:
  void afterCreation() override;
  float playTime() const override { return kTimeLimit; }
  void playGameMusic() override;
  void stopGameMusic() override;

  /// The creation-time stage layout of the bomber arena; runs after the seat count.
  virtual void buildStageLayout() {}
};

}  // namespace game::frame
