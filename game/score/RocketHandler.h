#pragma once
// The victory stage's fireworks: the fireworks sound starts at once, four firework
// displays appear one after another, and after the last delay the sound stops looping.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/sound/AudioManager.h"

namespace game::score {

class RocketHandler : public engine::Component {
 public:
  // Scene data: the displays start inactive.
  engine::Ref<engine::SceneObject> displayOne;
  engine::Ref<engine::SceneObject> displayTwo;
  engine::Ref<engine::SceneObject> displayThree;
  engine::Ref<engine::SceneObject> displayFour;
  /// seconds after the first frame: displays one … four appear, then (five) the sound stops looping
  float delayOne = 0.0f;
  float delayTwo = 0.0f;
  float delayThree = 0.0f;
  float delayFour = 0.0f;
  float delayFive = 0.0f;
  engine::Ref<sound::AudioManager> oAudioManager;

  void onFirstFrame() override;

  engine::Routine StartDelayOne();
  engine::Routine StartDelayTwo();
  engine::Routine StartDelayThree();
  engine::Routine StartDelayFour();
  engine::Routine StartDelayFive();

 private:
  engine::Routine reveal(float delay, engine::Ref<engine::SceneObject> display, const char* field);
};

}  // namespace game::score
