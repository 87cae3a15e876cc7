// Pick-ups: how many and which kinds by difficulty, the pick-up square, effects and resets.

#include <gtest/gtest.h>

#include <set>

#include "tests/game/ball/BallFixture.h"

namespace {

using namespace balltest;

// Each test seats a party, sets the limits and only then loads the arena, because loading runs the
// first frame, which already lays an item when the limit allows one. From there items come either
// by advancing time or by calling triggerEvent with an item's name, which needs no such item on
// the floor.
class ItemsTest : public BallTest {
 protected:
  /// The limits the minigame manager sets for `difficulty`.
  static void limitsFor(int difficulty) {
    CommonValues::setMaxNumberOfItems(difficulty == 0 ? 0 : difficulty == 1 ? 2 : 3);
    CommonValues::setMaxNumberOfBalls(difficulty >= 2 ? 3 : 1);
  }
  // Skips refs whose item is gone. The pointers are raw, so fetch them again after running frames.
  std::vector<SceneObject*> liveItems() {
    std::vector<SceneObject*> out;
    for (const auto& i : items().oActiveItemArray)
      if (i) out.push_back(i.get());
    return out;
  }
  /// Parks ball 0 far from every item, at rest.
  void park() { launch(0, {-9, 0, 9}, {0, 0, 0}); }
};

TEST_F(ItemsTest, DifficultySetsHowManyAndWhichKinds) {
  struct Case {
    int difficulty;
    int most;
    std::set<std::string> kinds;
  };
  const Case cases[] = {{0, 0, {}}, {1, 2, {"Item1", "Item2"}}, {2, 3, {"Item1", "Item2", "Item3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    // Collected over all six seeds, since a single run with two or three items need not show each
    // allowed kind.
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      restart(seed);
      party({1, 2});
      limitsFor(c.difficulty);
      // With the item laid on loading, one-second steps give about six chances to add one, well
      // over the highest limit of 3, so the limit is what stops the count.
      CommonValues::setCreateItemTimer(1.0f);
      loadArena();
      // Items lie within 5 units of the centre on x and z, so a ball at (-9, 9) cannot collect one
      // and upset the count.
      park();
      advance(5.0);  // five item steps
      EXPECT_EQ(static_cast<int>(liveItems().size()), c.most);
      EXPECT_EQ(CommonValues::NumberOfItems(), c.most);
      for (SceneObject* i : liveItems()) {
        // A name such as "Item2_0" holds the kind in its first five characters and the item's
        // number after them.
        seen.insert(i->name().substr(0, 5));
        const Vec3 p = i->transform().position();
        EXPECT_TRUE(p.x >= -5 && p.x < 5 && p.z >= -5 && p.z < 5 && p.y == 0.0f);
      }
    }
    EXPECT_EQ(seen, c.kinds);
  }
}

TEST_F(ItemsTest, TheFirstItemLiesBeforePlayAndTheNextComesAStepLater) {
  party({1, 2});
  limitsFor(2);
  loadArena();
  park();
  ASSERT_EQ(liveItems().size(), 1u);
  EXPECT_EQ(liveItems()[0]->name().substr(5), "_0");
  // The timer keeps its default here. 9.9 s falls just short of the ten-second step and 10.1 s
  // just past it, which leaves room for the frame loadArena has already run.
  advance(9.9);
  EXPECT_EQ(liveItems().size(), 1u);
  advance(0.2);
  EXPECT_EQ(liveItems().size(), 2u);
  EXPECT_EQ(liveItems()[1]->name().substr(5), "_1");
}

TEST_F(ItemsTest, ABallCollectsWithinTheSquare) {
  struct Case {
    Vec3 offset;
    bool collects;
  };
  // The first offset is about 1.4 units from the item's centre and still collects, while 1.01
  // along x alone does not: each axis is compared with 1 separately.
  for (const Case& c : {Case{{0.99f, 0, 0.99f}, true}, Case{{1.01f, 0, 0}, false}, Case{{-0.99f, 0, -0.5f}, true}}) {
    SCOPED_TRACE(c.offset.x);
    party({1, 2});
    limitsFor(1);
    loadArena();
    SceneObject* item = liveItems().at(0);
    launch(0, item->transform().position() + c.offset, {0, 0, 0});
    frames(1);
    EXPECT_EQ(liveItems().size(), c.collects ? 0u : 1u);
    EXPECT_EQ(CommonValues::NumberOfItems(), c.collects ? 0 : 1);
  }
}

TEST_F(ItemsTest, EffectsLastUntilTheNextItemStep) {
  party({1, 2, 3});
  limitsFor(2);
  loadArena();
  park();
  auto& im = items();
  // A shrinking pick-up 8 s into the interval: small for the remaining 2 s.
  advance(8.0);
  im.triggerEvent("Item1_0", ball(0));
  im.triggerEvent("Item2_1", nullptr);
  EXPECT_EQ(ball(0)->transform().localScale(), Vec3(0.6f, 1, 0.6f));
  for (int s : {1, 2, 3}) EXPECT_EQ(paddle(s)->transform().localScale(), Vec3(2.5f, 1, 1));
  // 8 + 1.9 s is still inside the interval and 0.2 s more crosses its end. An effect's length thus
  // depends on when it starts: one triggered at 1 s would last 9 s.
  advance(1.9);
  EXPECT_EQ(ball(0)->transform().localScale(), Vec3(0.6f, 1, 0.6f));
  advance(0.2);
  EXPECT_EQ(ball(0)->transform().localScale(), Vec3(1.1f, 1, 1.1f));
  for (int s : {1, 2, 3}) EXPECT_EQ(paddle(s)->transform().localScale(), Vec3(5, 1, 1));
}

TEST_F(ItemsTest, ExtraBallsUpToTheLimitAndAllAreReset) {
  party({1, 2, 3});
  limitsFor(2);
  loadArena();
  auto& im = items();
  im.triggerEvent("Item3_0", ball(0));
  im.triggerEvent("Item3_0", ball(0));
  EXPECT_EQ(CommonValues::NumberOfBalls(), 3);
  im.triggerEvent("Item3_0", ball(0));  // at the limit: spent, no ball
  EXPECT_EQ(CommonValues::NumberOfBalls(), 3);
  ASSERT_NE(ball(2), nullptr);
  // Scaled by hand, so that the reset has to restore each ball and not just the one that touched a
  // pick-up.
  for (int n = 0; n < 3; ++n) ball(n)->transform().setLocalScale({0.6f, 1, 0.6f});
  // A removed paddle is skipped by the reset.
  rt().remove(*paddle(2));
  frames(1);
  im.resetEvents();
  for (int n = 0; n < 3; ++n) EXPECT_EQ(ball(n)->transform().localScale(), Vec3(1.1f, 1, 1.1f));
  // The reset leaves the removed seat's slot empty.
  EXPECT_EQ(paddle(2), nullptr);
}

TEST_F(ItemsTest, AnExtraBallWithNoSeatInPlayAddsNothing) {
  party({1, 2});
  limitsFor(2);
  loadArena();
  CommonMethods::recordPlayerDeath(1);
  CommonMethods::recordPlayerDeath(2);
  // One ball against a limit of 3 leaves room, so only the lack of a serving seat can stop this
  // one.
  items().triggerEvent("Item3_0", ball(0));
  EXPECT_EQ(CommonValues::NumberOfBalls(), 1);
  EXPECT_EQ(ball(1), nullptr);
}

}  // namespace
