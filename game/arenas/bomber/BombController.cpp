/*
 * Runs a bomb from its fuse to its blast. The first frame starts the timer that calls Explosion,
 * which records the blocks once, sends ExplosionSub along the four directions against that record
 * and removes the bomb last, because the arms still read its position.
 */
#include "game/arenas/bomber/BombController.h"

#include "engine/core/Partners.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/arenas/bomber/GameManager2.h"
#include "game/sound/AudioManager.h"

namespace game::bomber {

using engine::Vec3;

void BombController::onFirstFrame() {
  game = engine::partner<GameManager2>(*this, "GameManager");
  oAudioManagerComp = game::sound::AudioManager::of(*this);
  if (oAudioManagerComp) {
    oAudioManagerObj = &oAudioManagerComp->object();
    oAudioManagerComp->playSetBomb();
  }
  // fuseLeft reads this time while the timer below does the exploding; both take timeLimit now, so
  // a later change to it moves neither.
  fExplodeTime = time().time + timeLimit;
  callAfter(timeLimit, [this] { Explosion(); });
}

void BombController::onTriggerExit(engine::Collider& other) {
  if (other.object().tag() != "Player") return;
  if (auto* own = object().get<engine::Collider>()) own->setTrigger(false);
}

void BombController::Explosion() {
  // A second call does nothing, so the blast happens once.
  if (bExploded) return;
  bExploded = true;
  if (oAudioManagerComp && oAudioManagerObj)
    oAudioManagerComp->playExplosion(explosionSE, oAudioManagerObj->transform().position());
  if (!explosionPrefab) engine::setupError(*this, "no flame template");
  if (explosionPrefab) spawn(*explosionPrefab, transform().position(), transform().rotation());
  blocks.clear();
  for (engine::SceneObject* b : runtime().findAllWithTag("Block")) blocks.emplace_back(b);
  for (Vec3 dir : {Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(-1, 0, 0)}) ExplosionSub(dir);
  remove(object());
}

void BombController::ExplosionSub(Vec3 dir) {
  if (magnitude < 1 || !explosionPrefab || !game) return;
  const float Wf = static_cast<float>(game->StageWidth()), Hf = static_cast<float>(game->StageHeight());
  for (int i = 1; i <= magnitude; ++i) {
    const Vec3 c = transform().position() + dir * static_cast<float>(i);
    // On a stage 13 wide, x from 1 to 11 passes; 0 and 12 are wall.
    if (c.x <= 0.0f || c.z <= 0.0f || c.x >= Wf - 1.0f || c.z >= Hf - 1.0f) return;  // the wall ring
    const bool pillar = static_cast<int>(c.x) % 2 == 0 && static_cast<int>(c.z) % 2 == 0;
    if (pillar) return;
    // The flame comes before the block test so that the block's own cell burns too: from (1, 1)
    // along +x with reach 3 and a block at (3, 1), flames stand at (2, 1) and (3, 1), not at (4,
    // 1).
    spawn(*explosionPrefab, c, transform().rotation());
    if (IsThereBlockAt(c)) return;
  }
}

bool BombController::IsThereBlockAt(Vec3 pos) const {
  for (const auto& b : blocks)
    if (b) {
      const Vec3 p = b->transform().position();
      // The match is exact, so bomb and blocks must stand on precise grid positions; y is ignored.
      if (p.x == pos.x && p.z == pos.z) return true;
    }
  return false;
}

}  // namespace game::bomber
