#pragma once
// The match display of a minigame, on the scene's canvas: the information panel shown
// on the first visit of a program run (any seat's button closes it and lets the
// countdown run), the mask over the arena, and the two texts of the remaining time.
//
// CanvasGameController1 … 4 are the variants of the four minigames; each shows the
// class-wide time of its own manager and keeps its own "panel seen" flag,
// bSceneInfoArray[scene::minigame(k)].

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameManager2.h"
#include "game/frame/GameManager3.h"
#include "game/frame/GameManager4.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace game::sound {
class AudioManager;
}

namespace game::frame {

class CountdownController;

class CanvasGameController : public engine::Component {
 public:
  /// The information panel: item 0 in English, item 1 in German (scene data).
  std::vector<engine::Ref<engine::SceneObject>> canvasObjectArray;
  /// The cover over the arena; its animation controller's trigger "ClearMask" uncovers it.
  engine::Ref<engine::ui::Image> mask;
  /// Both show the remaining play time in whole seconds.
  engine::Ref<engine::ui::Text> timeText;
  engine::Ref<engine::ui::Text> time2Text;
  engine::Ref<sound::AudioManager> audioManager;
  /// The component of the scene object "Countdown".
  engine::Ref<CountdownController> countdownController;

  void onCreate() override;
  void onFrame() override;

  /// Minigame number 1 … 4.
  int minigame() const { return iMinigame; }
  /// "200" for 199.6 s: the time rounded to a whole number.
  static std::string formatTime(float seconds);

 protected:
  explicit CanvasGameController(int minigame) : iMinigame(minigame) {}
  /// The class-wide time of this minigame's manager.
  virtual float managerTime() const = 0;

 private:
  bool& infoSeen() const;
  void hidePanel();
  void setCountdownRunning(bool running);

  int iMinigame;
};

/// A variant showing the time of `Manager`.
template <class Manager, int K>
class CanvasGameControllerOf : public CanvasGameController {
 public:
  CanvasGameControllerOf() : CanvasGameController(K) {}

 protected:
  float managerTime() const override { return Manager::time; }
};

class CanvasGameController1 final : public CanvasGameControllerOf<GameManager, 1> {};
class CanvasGameController2 final : public CanvasGameControllerOf<GameManager2, 2> {};
class CanvasGameController3 final : public CanvasGameControllerOf<GameManager3, 3> {};
class CanvasGameController4 final : public CanvasGameControllerOf<GameManager4, 4> {};

}  // namespace game::frame
