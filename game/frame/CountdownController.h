#pragma once
// The countdown before a minigame starts, on the scene object "Countdown" (which also
// carries a UI text and an animation controller with the trigger "ClearCountdown").
//
// Once running it lasts fStartTime = 6 s of frame time: the first text
// (sCanvasSuddenDeathText, "OK" or "K.O. MATCH") until 4 s are left, "LET'S" until 2 s
// are left, then "TORVA!"; at 0 it sets START, fires "ClearCountdown", plays the start
// cue and stops for good. The minigame's manager turns START into PLAY.
//
// CountdownController1 … 4 are the variants of the four minigames; those of minigames 2
// and 3 also set SET while "LET'S" shows (their orbit cameras move in SET).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}
namespace game::sound {
class AudioManager;
}

namespace game::frame {

class CountdownController : public engine::Component {
 public:
  /// The countdown runs; the canvas holds it while the information panel shows.
  bool bCountdownRunning = true;
  engine::Ref<sound::AudioManager> oAudioManagerComp;
  /// seconds left in the countdown
  float fStartTime = 6.0f;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  /// The countdown's own text on its object, or null.
  engine::ui::Text* text() const;

 protected:
  explicit CountdownController(bool setsSetState) : bSetsSetState(setsSetState) {}

 private:
  bool bSetsSetState;
};

class CountdownController1 final : public CountdownController {
 public:
  CountdownController1() : CountdownController(false) {}
};
class CountdownController2 final : public CountdownController {
 public:
  CountdownController2() : CountdownController(true) {}
};
class CountdownController3 final : public CountdownController {
 public:
  CountdownController3() : CountdownController(true) {}
};
class CountdownController4 final : public CountdownController {
 public:
  CountdownController4() : CountdownController(false) {}
};

}  // namespace game::frame
