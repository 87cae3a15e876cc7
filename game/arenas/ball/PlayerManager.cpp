#include "game/arenas/ball/PlayerManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arenas/ball/PlayerHealth.h"
#include "game/arenas/ball/PlayerMovement.h"
#include "game/state/CommonValues.h"

namespace game::ball {

using game::state::CommonValues;

namespace {

bool roundsRemain() { return CommonValues::iNumberOfRounds < CommonValues::iMaxNumberOfRounds; }

template <class T>
void resetSlots(std::vector<T>& v, int n) {
  v.assign(static_cast<size_t>(n > 0 ? n : 0), T{});
}

/// The renderer that shows a paddle or wall: on the object itself, else its first child's.
engine::MeshRenderer* mainRenderer(engine::SceneObject& obj) {
  if (auto* r = obj.get<engine::MeshRenderer>()) return r;
  return obj.getInChildren<engine::MeshRenderer>(true);
}

/// The colour's name from the sample's text and the colour of its sprite (on the sample or
/// below it). What the sample lacks is left as it was, with one warning.
void readColourSample(const engine::SceneObject& sample, std::string& text, engine::Vec4& colour) {
  auto* label = sample.get<engine::ui::Text>();
  if (!label) label = sample.getInChildren<engine::ui::Text>(true);
  auto* sprite = sample.get<engine::ui::Image>();
  if (!sprite) sprite = sample.getInChildren<engine::ui::Image>(true);
  if (label) text = label->text;
  if (sprite) colour = sprite->color;
  if (!label || !sprite)
    engine::log::warnOnce("PlayerManager.sample." + sample.name(),
                          "colour sample '" + sample.name() + "' has no " + (label ? "image" : "text"));
}

}  // namespace

bool PlayerManager::takesPart(int i) {
  const int mode = CommonValues::PlayerParameterArray[static_cast<size_t>(i)].mode;
  return mode == 3 || (mode == 1 && roundsRemain());
}

bool PlayerManager::getsClosedWall(int i) {
  const int mode = CommonValues::PlayerParameterArray[static_cast<size_t>(i)].mode;
  return roundsRemain() ? mode == 0 : (mode == 0 || mode == 1);
}

void PlayerManager::onCreate() {
  const int n = CommonValues::MaxNumberOfPlayers();
  resetSlots(oActivePlayerArray, n);
  resetSlots(oActivePlayerWallArray, n);
  resetSlots(oActivePlayerMovementCompArray, n);
  resetSlots(oActivePlayerHealthCompArray, n);
}

void PlayerManager::onFirstFrame() {
  refreshSeats();
  addActivePlayer();
  addInactivePlayer();
}

void PlayerManager::refreshSeats() {
  for (int i = 0; i < CommonValues::MaxNumberOfPlayers() && i < game::state::kSeatCount; ++i) {
    auto& p = CommonValues::PlayerParameterArray[static_cast<size_t>(i)];
    p.state = 0;
    if (auto* t = CommonValues::teamRecord(p.team)) t->active_member = 0;
    engine::SceneObject* sample =
        static_cast<size_t>(i) < oPlayerColorArray.size() ? oPlayerColorArray[static_cast<size_t>(i)].get() : nullptr;
    if (!sample) {
      engine::log::warnOnce("PlayerManager.colour." + std::to_string(i),
                            "PlayerManager on '" + object().name() + "': no colour sample for seat " +
                                std::to_string(i + 1));
      continue;
    }
    readColourSample(*sample, p.color_text, p.color);
  }
}

engine::SceneObject* PlayerManager::spawnAt(const std::vector<engine::TemplateRef>& templates, size_t index,
                                            const std::vector<engine::Ref<engine::SceneObject>>& placements,
                                            size_t seatIndex, const char* what) {
  const engine::Template* t = index < templates.size() ? templates[index].get() : nullptr;
  engine::SceneObject* at = seatIndex < placements.size() ? placements[seatIndex].get() : nullptr;
  if (!t || !at) {
    engine::log::warnOnce(std::string("PlayerManager.") + what + "." + std::to_string(index),
                          "PlayerManager on '" + object().name() + "': no " + what + (t ? " placement" : " template") +
                              " for seat " + std::to_string(seatIndex + 1));
    return nullptr;
  }
  return spawn(*t, at->transform().position(), at->transform().rotation());
}

void PlayerManager::addActivePlayer() {
  const int n = CommonValues::MaxNumberOfPlayers();
  if (static_cast<int>(oActivePlayerArray.size()) < n) onCreate();
  for (int i = 0; i < n && i < game::state::kSeatCount; ++i) {
    if (!takesPart(i)) continue;
    auto& p = CommonValues::PlayerParameterArray[static_cast<size_t>(i)];
    const size_t s = static_cast<size_t>(i);
    p.state = 1;
    engine::SceneObject* paddle = spawnAt(oPlayerArray, s, oPlayerSpawnPointArray, s, "paddle");
    engine::SceneObject* wall = spawnAt(oPlayerWallArray, s, oPlayerWallSpawnPointArray, s, "wall");
    spawnAt(oPlayerHealthArray, s, oPlayerHealthSpawnPointArray, s, "damage display");
    oActivePlayerArray[s] = paddle;
    oActivePlayerWallArray[s] = wall;
    oActivePlayerMovementCompArray[s] = paddle ? paddle->get<PlayerMovement>() : nullptr;
    oActivePlayerHealthCompArray[s] = wall ? wall->get<PlayerHealth>() : nullptr;
    if (CommonValues::GameMode() != 2) continue;
    if (auto* t = CommonValues::teamRecord(p.team)) t->active_member += 1;
    const size_t team = static_cast<size_t>(p.team - 1);
    if (p.team < 1 || team >= oPlayerMaterialArray.size() || !oPlayerMaterialArray[team]) {
      engine::log::warnOnce("PlayerManager.material." + std::to_string(p.team),
                            "PlayerManager on '" + object().name() + "': no material for team " +
                                std::to_string(p.team));
      continue;
    }
    for (engine::SceneObject* o : {paddle, wall})
      if (o)
        if (auto* r = mainRenderer(*o)) r->setSharedMaterial(oPlayerMaterialArray[team]);
  }
}

void PlayerManager::addInactivePlayer() {
  const int n = CommonValues::MaxNumberOfPlayers();
  for (int i = 0; i < n && i < game::state::kSeatCount; ++i)
    if (getsClosedWall(i))
      spawnAt(oPlayerWallArray, static_cast<size_t>(n), oPlayerWallSpawnPointArray, static_cast<size_t>(i),
              "closed wall");
}

}  // namespace game::ball
