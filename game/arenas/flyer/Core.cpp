/*
 * Relays the arena's events to their listeners and keeps the hub's score and game-over flag.
 */
#include "game/arenas/flyer/Core.h"

namespace Pellwick::ArcadeGame::WingDrift {

void Core::StartGame() { onGameStart.Invoke(); }

void Core::RestartGame() {
  onGameRestart.Invoke();
  score = 0;
  gameOver = false;
}

void Core::GameOver() {
  onGameOver.Invoke();
  gameOver = true;
}

void Core::IncrementScore() {
  // Raised first, so that listeners receive the new count.
  score += 1;
  onGameScoreChanged.Invoke(score);
}

void Core::Dead() { onGameDead.Invoke(); }

}  // namespace Pellwick::ArcadeGame::WingDrift
