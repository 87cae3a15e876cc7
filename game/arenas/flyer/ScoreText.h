#pragma once
// The hub's score label: "0" at a start or restart, "GAME OVER" at game over, and every
// new score as its number with a punch: the label jumps to `punchSize` times its size and
// shrinks back linearly over `bounceTime` seconds.
//
// A punch always starts from the label's resting size (taken when no punch runs) and a
// new one replaces a running one, so scores in quick succession never leave the label
// grown.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace Pellwick::ArcadeGame::WingDrift {

class ScoreText : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> text;
  /// seconds from the punched size back to rest
  float bounceTime = 0.5f;
  /// size factor at the start of a punch
  float punchSize = 1.5f;

  void OnGameStart();
  void OnGameRestart();
  void OnGameOver();
  void OnScoreChange(int score);
  /// The timed punch of the label's scale.
  engine::Routine PunchScale();

 private:
  void setText(const char* value);
  engine::RoutineId punch_ = 0;
  bool punching_ = false;
  engine::Vec3 restScale_{1.0f};
};

}  // namespace Pellwick::ArcadeGame::WingDrift
