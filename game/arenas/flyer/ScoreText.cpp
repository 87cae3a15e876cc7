/*
 * Writes the label's text and animates its scale in a routine that resumes once per frame. The
 * resting size and the running flag outlive a single punch, so a replaced punch hands both to its
 * successor.
 */
#include "game/arenas/flyer/ScoreText.h"

#include <algorithm>
#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace Pellwick::ArcadeGame::WingDrift {

void ScoreText::setText(const char* value) {
  if (engine::ui::Text* t = text.get())
    t->text = value;
  else
    engine::setupError(*this, "no score text");
}

void ScoreText::OnGameStart() { setText("0"); }
void ScoreText::OnGameRestart() { setText("0"); }
void ScoreText::OnGameOver() { setText("GAME OVER"); }

void ScoreText::OnScoreChange(int score) {
  setText(std::to_string(score).c_str());
  if (!text) return;
  if (punching_) stopRoutine(punch_);
  punch_ = startRoutine(PunchScale());
}

engine::Routine ScoreText::PunchScale() {
  engine::Transform& label = text->transform();
  // During a punch the label's scale is an enlarged one, so the stored resting size is kept.
  if (!punching_) restScale_ = label.localScale();
  punching_ = true;
  label.setLocalScale(restScale_ * punchSize);
  for (float elapsed = 0.0f;;) {
    co_await engine::nextFrame();
    if (!text) co_return;
    elapsed += static_cast<float>(runtime().time().frameDelta);
    // With bounceTime 0.5 and punchSize 1.5, 0.25 s gives f = 0.5 and 1.25 times the resting size.
    const float f = bounceTime > 0.0f ? std::clamp(elapsed / bounceTime, 0.0f, 1.0f) : 1.0f;
    label.setLocalScale(glm::mix(restScale_ * punchSize, restScale_, f));
    if (f >= 1.0f) break;
  }
  punching_ = false;
}

}  // namespace Pellwick::ArcadeGame::WingDrift
