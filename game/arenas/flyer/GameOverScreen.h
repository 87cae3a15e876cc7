#pragma once
// The game-over panel of the hub: hidden until the hub's game over, then it slides up
// from `hiddenY` to `targetY` (anchored heights, canvas units) after a short pause and
// shows the hub's last score and the best score ever reached, kept between program runs
// in the setting "Swoopy_BestScore". Only a score above the best is a new best: it is
// stored and shown as "NEW! -> n BEST".
//
// Scene contract: the component sits on the panel it hides and shows; `rectTransform` is
// the panel's placement.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Pellwick::ArcadeGame::WingDrift {

class GameOverScreen : public engine::Component {
 public:
  /// The setting that keeps the best score.
  static constexpr const char* kBestScoreKey = "Swoopy_BestScore";

  /// anchored heights of the panel when shown and when hidden, canvas units
  float targetY = 0.0f;
  float hiddenY = 0.0f;
  /// seconds of the slide (0 or less: it appears at once)
  float moveTime = 0.5f;
  /// seconds between game over and the start of the slide
  float displayPauseTime = 0.5f;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::ui::Text> currentScoreText;
  engine::Ref<engine::ui::Text> bestScoreText;
  std::int32_t currentScore = 0;
  std::int32_t bestScore = 0;

  void onCreate() override;
  void onFirstFrame() override;

  void OnGameRestart();
  void OnScoreChanged(int score);
  void OnGameOver();
  /// The timed slide from hiddenY to targetY.
  engine::Routine MoveUp();

 private:
  void setHeight(float y);
  /// bestScore from the setting, once (on the first frame, or at a game over before it).
  void readBest();
  engine::RoutineId move_ = 0;
  bool moving_ = false;
  bool shown_ = false;
  bool bestRead_ = false;
};

}  // namespace Pellwick::ArcadeGame::WingDrift
