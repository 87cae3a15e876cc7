#pragma once
// The frame every minigame manager shares (the component on the scene object
// "GameManager"): INIT on creation, START → PLAY with the minigame's music, the
// play timer and time-up, the watch for the last seat or team standing, the end
// routine that scores the round and picks the next scene, and the exit bar.
//
// The four managers (GameManager … GameManager4) derive from MinigameManagerOf<Self>,
// which gives each class its own class-wide `time`, and supply the differences:
// their music, their play time and their extra creation steps.
//
// Scene contract: objects "PlayerManager" (the arena's player manager), "AudioManager"
// (the sound board) and "MainMenuBar" (a UI image, the exit bar).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Image;
}
namespace game::sound {
class AudioManager;
}

namespace game::frame {

class ArenaPlayerManager;

class MinigameManager : public engine::Component {
 public:
  /// seconds of play; the managers of minigames 1 and 3 take it from the scene data
  float timeLimit = 200.0f;
  /// seconds the two exit buttons must still be held
  float timeExit = 3.0f;
  /// the scene's image "MainMenuBar"; fill 0 … 1 shows the hold progress
  engine::Ref<engine::ui::Image> timeExitBar;
  /// the arena's player manager on the scene object "PlayerManager"
  engine::Ref<ArenaPlayerManager> oPlayerManagerComp;
  engine::Ref<sound::AudioManager> oAudioManagerComp;
  /// the end routine has been started; never goes back to false in this scene
  bool isCoroutineStarted = false;

  /// Minigame number 1 … 4; its scene is scene::minigame(minigame()).
  int minigame() const { return iMinigame; }

  /// The class-wide remaining play time (`time` of the manager's class), seconds;
  /// counts down only in PLAY.
  virtual float& remainingTime() = 0;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onPhysicsStep() override;

  /// The end-of-minigame routine: 4 s, then music off, ranks, round count and the next
  /// scene. Started once per scene by the manager itself.
  engine::Routine delayedSceneChange();

  /// Leaves for the main menu at once, the minigame's music stopped (the exit bar, the
  /// end of a demo); scores, rounds and GameState stay. Once per scene.
  void leaveForMainMenu();

 protected:
  explicit MinigameManager(int minigame) : iMinigame(minigame) {}

  // The differences between the four managers.
  /// Creation steps before the scene objects are looked up.
  virtual void beforeCreation() {}
  /// Creation steps after the menu music has been stopped.
  virtual void afterCreation() {}
  /// The play time the timer starts from on the first frame.
  virtual float playTime() const { return timeLimit; }
  virtual void playGameMusic() = 0;
  virtual void stopGameMusic() = 0;

  /// The sound board, or null (a set-up error) when the scene has none.
  sound::AudioManager* audio() const { return oAudioManagerComp.get(); }

 private:
  void updateExitBar();
  void startEndRoutine();

  int iMinigame;
  bool bLeaving = false;  // the main menu is asked for (exit bar, demo end)
};

/// Gives a manager class its own class-wide `time`.
template <class Self>
class MinigameManagerOf : public MinigameManager {
 public:
  /// Remaining play time in seconds, one value for every manager of this class (the match
  /// display shows it). It hides Component::time(); the frame's own code reaches the
  /// engine clock through runtime().time().
  static inline float time = 0.0f;
  float& remainingTime() override { return time; }

 protected:
  using MinigameManager::MinigameManager;
};

}  // namespace game::frame
