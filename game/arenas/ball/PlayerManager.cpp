/*
 * Fills the arena with each seat's objects, copied from scene templates. onCreate sizes the
 * parallel per-seat arrays; the first frame then refreshes the seat records before it reads the
 * colours and spawns anything. Index i stands for the same seat in all the spawned arrays, and an
 * entry stays null where a spawn or a component lookup gave nothing.
 */
#include "game/arenas/ball/PlayerManager.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "game/arenas/ball/PlayerHealth.h"
#include "game/arenas/ball/PlayerMovement.h"
#include "game/state/CommonValues.h"

namespace game::ball {

using game::state::CommonValues;

namespace {

/// The renderer that shows a paddle or wall: on the object itself, else its first child's.
engine::MeshRenderer* mainRenderer(engine::SceneObject& obj) {
  if (auto* r = obj.get<engine::MeshRenderer>()) return r;
  return obj.getInChildren<engine::MeshRenderer>(true);
}

}  // namespace

bool PlayerManager::getsClosedWall(int i) {
  const int mode = CommonValues::PlayerParameterArray[static_cast<size_t>(i)].mode;
  // A mode 1 seat gives false while rounds remain and true afterwards, so it is walled off only
  // then.
  return roundsRemain() ? mode == 0 : (mode == 0 || mode == 1);
}

void PlayerManager::onCreate() {
  ArenaPlayerManager::onCreate();
  // The base class's array sets the length for the other three, so its onCreate has to run first.
  const size_t n = oActivePlayerArray.size();
  oActivePlayerWallArray.assign(n, {});
  oActivePlayerMovementCompArray.assign(n, {});
  oActivePlayerHealthCompArray.assign(n, {});
}

void PlayerManager::onFirstFrame() {
  refreshSeats();
  readColourSamples(oPlayerColorArray);
  addActivePlayer();
  addInactivePlayer();
}

void PlayerManager::addActivePlayer() {
  // The loop writes up to index seatSlots() − 1, so arrays that are still too short are built
  // first.
  if (static_cast<int>(oActivePlayerArray.size()) < seatSlots()) onCreate();
  for (int i = 0; i < seatSlots(); ++i) {
    if (!takesPart(i)) continue;
    const size_t s = static_cast<size_t>(i);
    seatPlayer(i);
    engine::SceneObject* paddle = spawnFor(oPlayerArray, s, oPlayerSpawnPointArray, s, "paddle");
    engine::SceneObject* wall = spawnFor(oPlayerWallArray, s, oPlayerWallSpawnPointArray, s, "wall");
    spawnFor(oPlayerHealthArray, s, oPlayerHealthSpawnPointArray, s, "damage display");
    oActivePlayerArray[s] = paddle;
    oActivePlayerWallArray[s] = wall;
    oActivePlayerMovementCompArray[s] = paddle ? paddle->get<PlayerMovement>() : nullptr;
    oActivePlayerHealthCompArray[s] = wall ? wall->get<PlayerHealth>() : nullptr;
    // Outside team mode the copies keep their template's material.
    if (CommonValues::GameMode() != 2) continue;
    const engine::MaterialPtr material = teamMaterial(oPlayerMaterialArray, i);
    if (!material) continue;
    for (engine::SceneObject* o : {paddle, wall})
      if (o)
        if (auto* r = mainRenderer(*o)) r->setSharedMaterial(material);
  }
}

void PlayerManager::addInactivePlayer() {
  // With 8 players n is 8, the entry after the seat walls 0 to 7; i only chooses where the copy
  // stands.
  const int n = CommonValues::MaxNumberOfPlayers();
  for (int i = 0; i < seatSlots(); ++i)
    if (getsClosedWall(i))
      spawnFor(oPlayerWallArray, static_cast<size_t>(n), oPlayerWallSpawnPointArray, static_cast<size_t>(i),
               "closed wall");
}

}  // namespace game::ball
