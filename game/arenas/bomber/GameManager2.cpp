#include "game/arenas/bomber/GameManager2.h"

#include <optional>
#include <string>

#include "engine/core/Partners.h"
#include "engine/core/Transform.h"
#include "game/arenas/bomber/PlayerManager2.h"
#include "game/state/CommonValues.h"

namespace game::bomber {

using game::state::CommonValues;

namespace {

/// Five or more members play on the large stage.
constexpr int kLargeStagePlayers = 5;

}  // namespace

void GameManager2::buildStageLayout() {
  // The frame counted the seats with mode 1. In a K.O. match the seats that play have mode
  // 3, and the death record and the ranks count places among every member of the party:
  // the base must be the members (mode 1 or 3), which outside a K.O. match is the same count.
  const int members = countMembers();
  CommonValues::setNumberOfPlayers(members);
  setStageParameters(members, CommonValues::iDifficultyLevel);
  if (auto* players = engine::partner<PlayerManager2>(*this, "PlayerManager")) placeSpawnPoints(*players);
}

int GameManager2::countMembers() {
  int members = 0;
  for (const auto& p : CommonValues::PlayerParameterArray) members += (p.mode == 1 || p.mode == 3) ? 1 : 0;
  return members;
}

GameManager2::StageSize GameManager2::stageSizeFor(int members) {
  return members >= kLargeStagePlayers ? StageSize{15, 13} : StageSize{11, 9};
}

void GameManager2::setStageParameters(int members, int difficulty) {
  const StageSize size = stageSizeFor(members);
  stageWidth = size.width;
  stageHeight = size.height;
  switch (difficulty) {
    case 0:
      blockRate = 0.7f, bombDropRate = 0.2f, fireDropRate = 0.2f;
      break;
    case 1:
      blockRate = 0.8f, bombDropRate = 0.2f, fireDropRate = 0.4f;
      break;
    default:
      blockRate = 0.9f, bombDropRate = 0.4f, fireDropRate = 0.6f;
      break;
  }
}

void GameManager2::placeSpawnPoints(PlayerManager2& players) const {
  const float W = static_cast<float>(stageWidth), H = static_cast<float>(stageHeight);
  const float midX = static_cast<float>(stageWidth / 2), midZ = static_cast<float>(stageHeight / 2);
  using Coord = std::optional<float>;  // empty: the scene's value is kept
  struct Target {
    Coord x, z;
  };
  const Target targets[8] = {
      {midX, {}}, {midX, H - 2.0f},     {{}, midZ},     {W - 2.0f, midZ},
      {{}, {}},   {W - 2.0f, H - 2.0f}, {{}, H - 2.0f}, {W - 2.0f, {}},
  };
  for (size_t i = 0; i < 8; ++i) {
    engine::SceneObject* point = engine::partnerAt(*this, players.oPlayerSpawnPointArray, i, "the spawn points").get();
    if (!point) continue;
    engine::Vec3 p = point->transform().position();
    if (targets[i].x) p.x = *targets[i].x;
    if (targets[i].z) p.z = *targets[i].z;
    point->transform().setPosition(p);
  }
}

}  // namespace game::bomber
