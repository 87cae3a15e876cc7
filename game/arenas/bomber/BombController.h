#pragma once
// A bomb, on the bomb template. It plays the bomb-set sound on its first frame and explodes
// timeLimit seconds later, whatever the game state: a centre flame on its own cell and one
// arm of up to `magnitude` flames in each of the four directions (+z, −z, +x, −x). An arm
// stops before the wall ring and before a pillar, and ends in the first block in its way.
// Blocks are the objects tagged "Block" at the moment of the explosion; bombs are not
// among them, so a flame neither stops at nor sets off another bomb.
//
// Its sphere collider starts as a trigger so that the bomber standing on it is not pushed
// away; it turns solid for good once any character has left it.
//
// Scene contract: the bomb carries a collider; "GameManager" (the stage size) and the
// sound board "AudioManager".

#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game::sound {
class AudioManager;
}

namespace game::bomber {

class GameManager2;

class BombController : public engine::Component {
 public:
  /// the flame template
  engine::TemplateRef explosionPrefab;
  engine::ClipRef explosionSE;
  /// reach in cells
  int magnitude = 1;
  /// fuse, seconds from the first frame
  float timeLimit = 3.0f;
  engine::Ref<engine::SceneObject> oAudioManagerObj;
  engine::Ref<game::sound::AudioManager> oAudioManagerComp;
  /// game time (s) it explodes at, from its first frame on; negative before
  double fExplodeTime = -1.0;
  /// the blocks at the moment of the explosion
  std::vector<engine::Ref<engine::SceneObject>> blocks;

  void onFirstFrame() override;
  void onTriggerExit(engine::Collider& other) override;

  void SetMagnitude(int mag) { magnitude = mag; }
  /// Seconds until it explodes at game time `now` (its whole fuse before its first frame).
  float fuseLeft(double now) const {
    return fExplodeTime < 0.0 ? timeLimit : static_cast<float>(fExplodeTime - now);
  }
  /// The detonation: sound, centre flame, the four arms, the bomb removed.
  void Explosion();
  /// One arm of the blast along `dir` (a unit step on the grid).
  void ExplosionSub(engine::Vec3 dir);
  /// A remembered block stands at exactly pos's x and z.
  bool IsThereBlockAt(engine::Vec3 pos) const;

 private:
  engine::Ref<GameManager2> game;
  bool bExploded = false;
};

}  // namespace game::bomber
