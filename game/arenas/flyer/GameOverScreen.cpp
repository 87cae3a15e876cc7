#include "game/arenas/flyer/GameOverScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arenas/flyer/Easing.h"

namespace Pellwick::ArcadeGame::WingDrift {

void GameOverScreen::onCreate() {
  // Read as the scene starts, so that every panel of the scene shows the same best score
  // even when one of them first runs only once it is shown (see onFirstFrame).
  readBest();
}

void GameOverScreen::onFirstFrame() {
  readBest();
  // A panel the hub has already shown stays; one hidden before its first frame (a restart
  // raised by a component that starts earlier) gets this first frame only once it is shown,
  // and must not hide itself then.
  if (!shown_) object().setActive(false);
}

void GameOverScreen::readBest() {
  if (bestRead_) return;
  bestRead_ = true;
  bestScore = store().getInt(kBestScoreKey);
}

void GameOverScreen::OnGameRestart() {
  if (moving_) stopRoutine(move_);
  moving_ = false;
  shown_ = false;
  object().setActive(false);
}

void GameOverScreen::OnScoreChanged(int score) { currentScore = score; }

void GameOverScreen::setHeight(float y) {
  if (engine::ui::RectTransform* r = rectTransform.get())
    r->anchoredPosition.y = y;
  else
    engine::setupError(*this, "no panel placement");
}

void GameOverScreen::OnGameOver() {
  readBest();
  // Shown at its hidden height first, so that the slide starts out of sight.
  setHeight(hiddenY);
  shown_ = true;
  object().setActive(true);
  if (moving_) stopRoutine(move_);
  moving_ = false;
  if (moveTime <= 0.0f) {
    setHeight(targetY);
  } else {
    moving_ = true;
    move_ = startRoutine(MoveUp());
  }

  if (engine::ui::Text* t = currentScoreText.get())
    t->text = "SCORE " + std::to_string(currentScore);
  else
    engine::setupError(*this, "no current score text");
  std::string best;
  if (currentScore > bestScore) {
    bestScore = currentScore;
    store().setInt(kBestScoreKey, bestScore);
    best = "NEW! -> " + std::to_string(bestScore) + " BEST";
  } else {
    best = std::to_string(bestScore) + " BEST";
  }
  if (engine::ui::Text* t = bestScoreText.get())
    t->text = best;
  else
    engine::setupError(*this, "no best score text");
}

engine::Routine GameOverScreen::MoveUp() {
  co_await engine::waitSeconds(displayPauseTime);
  for (float elapsed = 0.0f; elapsed < moveTime;) {
    co_await engine::nextFrame();
    elapsed += static_cast<float>(runtime().time().frameDelta);
    const float k = std::clamp(elapsed / moveTime, 0.0f, 1.0f);
    setHeight(hiddenY + (targetY - hiddenY) * Easing::Quadratic::InOut(k));
  }
  moving_ = false;
}

}  // namespace Pellwick::ArcadeGame::WingDrift
