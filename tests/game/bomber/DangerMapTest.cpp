// The computer bombers' view of the stage: which cells a bomb will burn and when, and the
// walk that finds a way out, on the small 11 × 9 stage (play area x 1 … 9, z 1 … 7).

#include "game/arenas/bomber/DangerMap.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using game::bomber::DangerMap;
using Cell = std::pair<int, int>;

constexpr int kW = 11, kH = 9;

std::set<Cell> threatenedCells(const DangerMap& m) {
  std::set<Cell> out;
  for (int z = 0; z < kH; ++z)
    for (int x = 0; x < kW; ++x)
      if (m.threatened(m.index(x, z))) out.insert({x, z});
  return out;
}

DangerMap stage(const std::vector<Cell>& blocks = {}) {
  DangerMap m;
  m.reset(kW, kH);
  for (auto [x, z] : blocks) m.addBlock(x, z);
  return m;
}

TEST(DangerMapTest, ABombBurnsItsCrossUpToTheRingPillarsAndTheFirstBlock) {
  struct Case {
    const char* what;
    Cell bomb;
    int magnitude;
    std::vector<Cell> blocks;
    std::set<Cell> burns;
  };
  const Case cases[] = {
      {"open row and column", {3, 3}, 2, {}, {{3, 3}, {3, 4}, {3, 5}, {3, 2}, {3, 1}, {4, 3}, {5, 3}, {2, 3}, {1, 3}}},
      {"the ring stops it", {1, 1}, 3, {}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {3, 1}, {4, 1}}},
      {"pillars stop it at once", {2, 3}, 3, {}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {1, 3}}},
      {"the first block burns, the one behind it does not",
       {1, 3},
       4,
       {{3, 3}, {4, 3}},
       {{1, 3}, {2, 3}, {3, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 2}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DangerMap m = stage(c.blocks);
    m.addBomb(c.bomb.first, c.bomb.second, c.magnitude, 1.5f);
    m.computeDanger();
    EXPECT_EQ(threatenedCells(m), c.burns);
    for (auto [x, z] : c.burns) {
      EXPECT_FLOAT_EQ(m.burnsFrom(m.index(x, z)), 1.5f);
      EXPECT_FLOAT_EQ(m.burnsUntil(m.index(x, z)), 1.5f + DangerMap::kFlameSeconds);
    }
  }
}

TEST(DangerMapTest, ABlockAnEarlierBlastTakesNoLongerStopsALaterOne) {
  // The bomb on (3, 1) burns the block on (3, 3); the bomb on (1, 3) reaches past it only
  // when it goes off later.
  for (float second : {2.0f, 0.5f}) {
    SCOPED_TRACE(second);
    DangerMap m = stage({{3, 3}});
    m.addBomb(3, 1, 2, 1.0f);
    m.addBomb(1, 3, 4, second);
    m.computeDanger();
    EXPECT_EQ(m.threatened(m.index(4, 3)), second > 1.0f);
    EXPECT_EQ(m.threatened(m.index(5, 3)), second > 1.0f);
    EXPECT_TRUE(m.threatened(m.index(3, 3)));
  }
}

TEST(DangerMapTest, TheWayOutIsTheNearestCellThatNeverBurns) {
  DangerMap m = stage();
  m.addBomb(1, 1, 1, 3.0f);
  m.computeDanger();
  const int out = m.search(1, 1, 0.2f);
  ASSERT_GE(out, 0);
  EXPECT_FALSE(m.threatened(out));
  EXPECT_EQ(m.steps(out), 2);  // (3, 1) or (1, 3): past the one burning neighbour
  std::vector<int> path;
  m.pathTo(out, path);
  ASSERT_EQ(path.size(), 2u);
  EXPECT_TRUE(m.threatened(path[0]));  // through the blast line, long before it burns
}

TEST(DangerMapTest, TheWalkPassesACellOnlyWhenItDoesNotBurnMeanwhile) {
  // (2, 1) lies in the blast of the bomb on (3, 1); the walk from (1, 1) along the ring's
  // corner is (2, 1) after one step, or down the column (1, 2), (1, 3).
  struct Case {
    float fuse;         ///< of the bomb on (3, 1)
    float flame;        ///< a flame on (1, 2) for this long, 0 for none
    bool throughRow;    ///< (2, 1) is reached
    bool downColumn;    ///< (1, 3) is reached
  };
  const Case cases[] = {
      {2.5f, 0.0f, true, true},   // it burns long after the bomber has passed
      {0.3f, 0.0f, false, true},  // it burns while the bomber would be on it
      {0.3f, 0.5f, false, false}, // and the column burns now: nowhere to go
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fuse);
    DangerMap m = stage();
    m.addBomb(3, 1, 1, c.fuse);
    if (c.flame > 0.0f) m.addFlame(1, 2, c.flame);
    m.computeDanger();
    m.search(1, 1, 0.15f);
    EXPECT_EQ(m.steps(m.index(2, 1)) >= 0, c.throughRow);
    EXPECT_EQ(m.steps(m.index(1, 3)) >= 0, c.downColumn);
  }
}

TEST(DangerMapTest, ABombIsDroppedOnlyWithAWayOut) {
  struct Case {
    const char* what;
    Cell at;
    int magnitude;
    std::vector<Cell> blocks;
    std::vector<Cell> bodies;
    bool wayOut;
  };
  const Case cases[] = {
      {"a corner with one open side", {1, 1}, 1, {{1, 3}}, {}, true},
      {"a corner shut in by blocks", {1, 1}, 1, {{1, 3}, {3, 1}}, {}, false},
      {"the reach covers the only corridor", {1, 1}, 3, {{1, 3}, {3, 2}, {5, 1}}, {}, false},
      {"another bomber blocks the corridor", {1, 1}, 1, {{1, 3}}, {{2, 1}}, false},
      {"a block behind the corner", {1, 1}, 1, {{1, 3}, {4, 1}}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DangerMap m = stage(c.blocks);
    for (auto [x, z] : c.bodies) m.addBody(x, z);
    m.computeDanger();
    const int out = m.escapeAfterBomb(c.at.first, c.at.second, c.magnitude, 3.0f, 0.2f);
    EXPECT_EQ(out >= 0, c.wayOut);
    // The map is as before: the bomb was only tried.
    EXPECT_TRUE(threatenedCells(m).empty());
    EXPECT_FALSE(m.bomb(m.index(c.at.first, c.at.second)));
    if (out >= 0) {
      std::vector<int> path;
      m.pathTo(out, path);
      EXPECT_FALSE(path.empty());
      EXPECT_EQ(path.back(), out);
    }
  }
}

TEST(DangerMapTest, ARivalBesideTheDropIsCaughtOnlyWithNoCellToStepTo) {
  // The bomb drops on (1, 2) beside a rival on (1, 1); (2, 1) is out of its cross.
  for (bool shut : {false, true}) {
    SCOPED_TRACE(shut);
    DangerMap m = shut ? stage({{2, 1}}) : stage();
    m.computeDanger();
    const int out = m.escapeAfterBomb(1, 2, 1, 3.0f, 0.0f, 1, 1);
    EXPECT_EQ(out < 0, shut);
    if (!shut) {
      EXPECT_EQ(out, m.index(2, 1));
    }
  }
}

TEST(DangerMapTest, BombsAndBodiesCloseCellsToWalkingButNotToBlasts) {
  DangerMap m = stage();
  m.addBomb(3, 1, 1, 3.0f);
  m.addBody(1, 2);
  m.computeDanger();
  m.search(1, 1, 0.0f);
  EXPECT_EQ(m.steps(m.index(3, 1)), -1);
  EXPECT_EQ(m.steps(m.index(1, 2)), -1);
  EXPECT_EQ(m.steps(m.index(2, 1)), 1);
  DangerMap through = stage();
  through.addBody(2, 1);
  through.addBomb(1, 1, 2, 1.0f);
  through.computeDanger();
  EXPECT_TRUE(through.threatened(through.index(3, 1)));
}

}  // namespace
