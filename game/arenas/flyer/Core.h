#pragma once
// The flyer arena's event hub: start, restart, game over, a death and score changes, and
// the speed query the background layers scroll by (0 once the hub is in game-over, else 1).
//
// The hub keeps its own count (`score`), apart from the party's scoring. Nothing in the
// minigame's rules raises its events; scene data does (the arena's FlockScore, buttons),
// and the displays listen (ScoreText, GameOverScreen).

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "game/arenas/flyer/Events.h"

namespace Pellwick::ArcadeGame::WingDrift {

class Core : public engine::Component {
 public:
  Event onGameStart;
  Event onGameRestart;
  Event onGameOver;
  Event onGameDead;
  IntEvent onGameScoreChanged;
  BoolEvent onGamePause;

  bool gameOver = false;
  std::int32_t score = 0;

  void StartGame();
  /// Score 0, out of game-over, then onGameRestart.
  void RestartGame();
  /// Into game-over, then onGameOver.
  void GameOver();
  /// Score + 1, then onGameScoreChanged with the new score.
  void IncrementScore();
  void Dead();
  bool IsGameOver() const { return gameOver; }
  /// Speed factor of everything that scrolls by the hub: 0 in game-over, else 1.
  float GetSpeed() const { return gameOver ? 0.0f : 1.0f; }

  void ListenToGameStart(std::function<void()> listener) { onGameStart.AddListener(std::move(listener)); }
  void ListenToGameOver(std::function<void()> listener) { onGameOver.AddListener(std::move(listener)); }
  void ListenToGameRestart(std::function<void()> listener) { onGameRestart.AddListener(std::move(listener)); }
  void ListenToGameDead(std::function<void()> listener) { onGameDead.AddListener(std::move(listener)); }
  void ListenToGamePause(std::function<void(bool)> listener) { onGamePause.AddListener(std::move(listener)); }
  void ListenToGameScoreChange(std::function<void(int)> listener) {
    onGameScoreChanged.AddListener(std::move(listener));
  }
};

}  // namespace Pellwick::ArcadeGame::WingDrift
