// The bomber stage: sizes and rates, spawn points on the grid, wall ring and pillars, the
// keep-free squares of the blocks, decorations, ground and scenery.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "tests/game/bomber/BomberFixture.h"

namespace {

using namespace bombertest;
using Cell = std::pair<int, int>;

class StageTest : public BomberTest {
 protected:
  static std::vector<int> seats(int n) {
    std::vector<int> s;
    for (int k = 1; k <= n; ++k) s.push_back(k);
    return s;
  }
  Vec3 spawnPoint(int seat) {
    return players().oPlayerSpawnPointArray[static_cast<size_t>(seat - 1)]->transform().position();
  }
};

TEST_F(StageTest, SizeByMembersAndRatesByDifficulty) {
  struct Case {
    int members, difficulty;
    int W, H, pillars;
    float block, bomb, fire;
  };
  const Case cases[] = {
      {2, 0, 11, 9, 12, 0.7f, 0.2f, 0.2f},
      {4, 1, 11, 9, 12, 0.8f, 0.2f, 0.4f},
      {5, 2, 15, 13, 30, 0.9f, 0.4f, 0.6f},
      {8, 7, 15, 13, 30, 0.9f, 0.4f, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    party(seats(c.members));
    CommonValues::iDifficultyLevel = c.difficulty;
    loadArena();
    EXPECT_EQ(manager().StageWidth(), c.W);
    EXPECT_EQ(manager().StageHeight(), c.H);
    EXPECT_FLOAT_EQ(manager().BlockRate(), c.block);
    EXPECT_FLOAT_EQ(manager().BombDropRate(), c.bomb);
    EXPECT_FLOAT_EQ(manager().FireDropRate(), c.fire);
    // The wall ring and the pillars; a pillar on every inner cell with both coordinates even.
    const auto pieces = cellsOf("Wall(Clone)");
    const int ring = 2 * c.W + 2 * (c.H - 2);
    EXPECT_EQ(static_cast<int>(pieces.size()), ring + c.pillars);
    const std::set<Cell> unique(pieces.begin(), pieces.end());
    EXPECT_EQ(unique.size(), pieces.size());
    for (auto [x, z] : pieces) {
      const bool onRing = x == 0 || z == 0 || x == c.W - 1 || z == c.H - 1;
      EXPECT_TRUE(onRing || (x % 2 == 0 && z % 2 == 0)) << x << "," << z;
    }
    // The ground covers the stage.
    EXPECT_EQ(rt().find("Ground")->transform().localScale(),
              Vec3((static_cast<float>(c.W) - 1) * 0.5f, 1, (static_cast<float>(c.H) - 1) * 0.5f));
  }
}

TEST_F(StageTest, OddSizesAreTakenFromEvenFields) {
  party(seats(2));
  loadArena([](game::bomber::GameManager2& g) {
    g.stageWidth = 12;
    g.stageHeight = 10;
  });
  EXPECT_EQ(manager().StageWidth(), 11);
  EXPECT_EQ(manager().StageHeight(), 9);
}

TEST_F(StageTest, SpawnPointsAreMovedOntoTheGridOnCreation) {
  struct Case {
    int members;
    std::vector<Cell> expected;  // seat 1 … 8
  };
  const Case cases[] = {
      {4, {{5, 1}, {5, 7}, {1, 4}, {9, 4}, {1, 1}, {9, 7}, {1, 7}, {9, 1}}},
      {6, {{7, 1}, {7, 11}, {1, 6}, {13, 6}, {1, 1}, {13, 11}, {1, 11}, {13, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    party(seats(c.members));
    loadScene("5_Minigame2", buildArena);  // creation only: no first frame yet
    for (int s = 1; s <= 8; ++s) {
      const Vec3 p = spawnPoint(s);
      EXPECT_EQ(Cell(static_cast<int>(p.x), static_cast<int>(p.z)), c.expected[static_cast<size_t>(s - 1)]) << s;
    }
    // Every spawn point, kept coordinates included, lies on a free play-area cell.
    for (auto [x, z] : c.expected) {
      EXPECT_GE(x, 1);
      EXPECT_GE(z, 1);
      EXPECT_LE(x, manager().StageWidth() - 2);
      EXPECT_LE(z, manager().StageHeight() - 2);
      EXPECT_FALSE(x % 2 == 0 && z % 2 == 0);
    }
  }
}

/// Cells kept free of blocks for members at `spawns` on a W × H stage, by the rule: the
/// spawn cell and its eight neighbours, and the six corner cells.
std::set<Cell> keptFree(int W, int H, const std::vector<Cell>& spawns) {
  std::set<Cell> free{{1, H - 2}, {2, H - 2}, {1, H - 3}, {W - 2, 1}, {W - 3, 1}, {W - 2, 2}};
  for (auto [sx, sz] : spawns)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dz = -1; dz <= 1; ++dz) free.insert({sx + dx, sz + dz});
  return free;
}

TEST_F(StageTest, EveryDrawBelowTheRateFillsAllButTheKeptFreeCells) {
  struct Case {
    std::vector<int> members;
    std::vector<int> knockOut;  // of those, mode 3 (after the last round)
  };
  const Case cases[] = {
      {{1, 2, 3}, {}},  // seat 4's spawn cell (9, 4) gets a block: it is no member
      {{1, 2, 3, 4, 5, 6}, {}},
      {{2, 5, 8}, {5, 8}},  // K.O. match: seat 2 sits out but keeps its square free
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.members));
    party(c.members);
    for (int s : c.knockOut) CommonValues::player(s)->mode = 3;
    if (!c.knockOut.empty()) CommonValues::iNumberOfRounds = CommonValues::iMaxNumberOfRounds;
    loadArena([](game::bomber::GameManager2& g) { g.blockRate = 2.0f; });
    const int W = manager().StageWidth(), H = manager().StageHeight();
    std::vector<Cell> spawns;
    for (int s : c.members) {
      const Vec3 p = spawnPoint(s);
      spawns.emplace_back(static_cast<int>(p.x), static_cast<int>(p.z));
    }
    const std::set<Cell> free = keptFree(W, H, spawns);
    std::set<Cell> expected;
    for (int z = 1; z <= H - 2; ++z)
      for (int x = 1; x <= W - 2; ++x)
        if (!(x % 2 == 0 && z % 2 == 0) && !free.count({x, z})) expected.insert({x, z});
    const auto blocks = cellsOf("Block(Clone)");
    EXPECT_EQ(std::set<Cell>(blocks.begin(), blocks.end()), expected);
    EXPECT_EQ(blocks.size(), expected.size());
  }
  // The two edge cases in the first layout: seat 4 is no member; the square's border is free.
  party({1, 2, 3});
  loadArena([](game::bomber::GameManager2& g) { g.blockRate = 2.0f; });
  EXPECT_TRUE(blockAt(9, 4));
  EXPECT_FALSE(blockAt(6, 2));  // diagonal neighbour of seat 1's spawn (5, 1)
  EXPECT_TRUE(blockAt(7, 1));   // two steps from it
  EXPECT_TRUE(blockAt(7, 3));
}

TEST_F(StageTest, OneDrawPerNonPillarCellWhateverTheCellsFate) {
  party({1, 2, 3, 4});
  CommonValues::iDifficultyLevel = 1;
  loadArena();
  const int W = manager().StageWidth(), H = manager().StageHeight();
  int cells = 0;
  for (int z = 1; z <= H - 2; ++z)
    for (int x = 1; x <= W - 2; ++x) cells += (x % 2 == 0 && z % 2 == 0) ? 0 : 1;
  engine::Random replay(1);
  for (int k = 0; k < cells; ++k) replay.value();
  EXPECT_EQ(rt().random().value(), replay.value());
  // And with the same seed the same stage.
  const auto first = cellsOf("Block(Clone)");
  EXPECT_FALSE(first.empty());
  restart(1);
  loadArena();
  EXPECT_EQ(cellsOf("Block(Clone)"), first);
}

TEST_F(StageTest, DecorationsOnEverySecondWallPiece) {
  party({1, 2});
  loadArena();
  const int W = 11, H = 9;
  std::set<Cell> expected;
  for (int x = 1; x < W - 1; x += 2) expected.insert({x, 0});
  for (int x = 0; x < W - 1; x += 2) expected.insert({x, H - 1});
  for (int z = 1; z < H - 1; z += 2) expected.insert({0, z});
  for (int z = 2; z < H; z += 2) expected.insert({W - 1, z});
  const auto details = cellsOf("Detail(Clone)");
  EXPECT_EQ(std::set<Cell>(details.begin(), details.end()), expected);
  EXPECT_EQ(details.size(), expected.size());
  EXPECT_TRUE(expected.count({0, H - 1}) && expected.count({W - 1, H - 1}));  // both far corners
  for (SceneObject* d : named("Detail(Clone)")) {
    const Vec3 p = d->transform().position();
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    // The copies of the z edges are turned; the corner (W − 1, H − 1) belongs to the x edge.
    const bool zEdge = (std::lround(p.z) == 0 || std::lround(p.z) == H - 1) && std::lround(p.x) < W - 1;
    EXPECT_NEAR(d->transform().eulerAngles().y, zEdge ? 270.0f : 0.0f, 1e-3f);
  }
}

TEST_F(StageTest, SceneryOfTheCurrentVariant) {
  party({1, 2});
  CommonValues::setGameLevel(2);
  loadArena();
  for (const char* what : {"Light", "Ground", "Background"}) {
    SCOPED_TRACE(what);
    EXPECT_EQ(named(std::string("Level") + what + "2(Clone)").size(), 1u);
    EXPECT_TRUE(named(std::string("Level") + what + "0(Clone)").empty());
    EXPECT_EQ(named(std::string("Level") + what + "2(Clone)")[0]->transform().position(), Vec3(5, 3, 4));
  }
}

TEST_F(StageTest, AVariantWithoutTemplatesIsASetUpErrorNotACrash) {
  engine::log::Capture log;
  party({1, 2});
  CommonValues::setGameLevel(4);  // the arrays hold variants 0 … 3
  loadArena();
  EXPECT_TRUE(cellsOf("Wall(Clone)").empty());
  EXPECT_TRUE(cellsOf("Block(Clone)").empty());
  EXPECT_TRUE(log.contains("no entry 4 in the wall templates"));
  EXPECT_TRUE(log.contains("no entry 4 in the block templates"));
  EXPECT_NE(character(1), nullptr);
}

}  // namespace
