// The obstacle course: its speed by the time left, row spacing, retiring and reusing
// rows, the obstacles' gap heights and decoration, and the rows the flock gets through.

#include <gtest/gtest.h>

#include <set>

#include "engine/physics/Collider.h"
#include "game/arenas/flyer/Core.h"
#include "game/arenas/flyer/CourseColliderWindow.h"
#include "game/arenas/flyer/FlockScore.h"
#include "tests/game/flyer/FlyerFixture.h"

namespace {

using namespace flyertest;
using game::frame::GameManager4;

class CourseTest : public FlyerTest {
 protected:
  void start(ArenaOptions opt = {}) {
    party({1});
    loadArena(opt);
    CommonValues::setGameState(State::PLAY);
  }
  size_t rows() { return course().instances1.size(); }
  float leadX(size_t row) { return course().instances1[row]->transform().position().x; }
  int objectCount() { return static_cast<int>(rt().objects().size()); }
};

TEST_F(CourseTest, SpeedGrowsAsThePlayTimeRunsOut) {
  struct Case {
    float timeLeft;
    float factor;
  };
  const Case cases[] = {{200.0f, 1.0f}, {100.0f, 2.5f}, {50.0f, 3.25f}, {0.0f, 4.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeLeft);
    EXPECT_FLOAT_EQ(wd::PipeManager::speedFactor(c.timeLeft, 200.0f), c.factor);
    // The same through a scrolling row.
    start();
    GameManager4::time = c.timeLeft;
    while (rows() == 0) frames(1);
    const float x0 = leadX(0);
    frames(6);
    EXPECT_NEAR(x0 - leadX(0), 6.0f * c.factor * 6.0f / 60.0f, 1e-3f);
  }
}

TEST_F(CourseTest, IdleInInitThenBaseSpeedBeforePlay) {
  party({1});
  loadArena();
  advance(2.0);
  EXPECT_EQ(rows(), 0u);
  EXPECT_FLOAT_EQ(course().distanceTraveled, 0.0f);
  CommonValues::setGameState(State::START);  // the countdown is over: the full play time is left
  frames(12);
  EXPECT_NEAR(course().distanceTraveled, 6.0f * 12.0f / 60.0f, 1e-4f);
}

TEST_F(CourseTest, RowsStartEveryIntervalAndLoseTheOvershoot) {
  start();
  std::vector<double> starts;
  size_t seen = 0;
  while (starts.size() < 6) {
    frames(1);
    if (rows() > seen) starts.push_back(rt().time().time);
    seen = rows();
  }
  // 3 units at 6 units per second is 0.5 s, but a row starts only in the first frame whose
  // distance exceeds the interval and the rest of that frame is dropped: 31 frames apart.
  for (size_t k = 1; k < starts.size(); ++k) EXPECT_NEAR(starts[k] - starts[k - 1], 31.0 / 60.0, 1e-6);
  // Each row: the three lanes at their spawn points' x and depth.
  const auto& c = course();
  for (size_t k = 0; k < rows(); ++k) {
    const float x = c.instances1[k]->transform().position().x;
    EXPECT_FLOAT_EQ(c.instances2[k]->transform().position().x, x);
    EXPECT_FLOAT_EQ(c.instances3[k]->transform().position().x, x);
    EXPECT_FLOAT_EQ(c.instances3[k]->transform().position().z, laneZ(3));
  }
}

TEST_F(CourseTest, RetiredRowsAreReusedAndTheObjectCountStops) {
  start({.moveSpeed = 12.0f});
  GameManager4::time = 0.0f;  // the end speed: 48 units per second
  int firstRetired = -1;
  std::set<const wd::Pipe*> everUsed;
  for (int f = 0; f < 600; ++f) {
    frames(1);
    for (const auto& p : course().instances1) everUsed.insert(p.get());
    if (firstRetired < 0 && !course().inactiveInstances1.empty()) firstRetired = objectCount();
    const auto& c = course();
    ASSERT_EQ(c.instances1.size(), c.instances2.size());
    ASSERT_EQ(c.instances1.size(), c.instances3.size());
    ASSERT_EQ(c.inactiveInstances1.size(), c.inactiveInstances3.size());
  }
  ASSERT_GT(firstRetired, 0);
  EXPECT_LE(objectCount(), firstRetired);
  EXPECT_LE(everUsed.size(), course().instances1.size() + course().inactiveInstances1.size());
  // Every active obstacle sits between the removal point and the spawn points, active.
  for (const auto& p : course().instances2) {
    EXPECT_TRUE(p->object().activeInHierarchy());
    EXPECT_LE(p->transform().position().x, 12.0f);
    EXPECT_GE(p->transform().position().x, -14.0f - 1.0f);
  }
  for (const auto& p : course().inactiveInstances2) EXPECT_FALSE(p->object().activeSelf());
}

TEST_F(CourseTest, StandsStillWithoutSpeed) {
  start({.moveSpeed = 0.0f});
  advance(3.0);
  EXPECT_EQ(rows(), 0u);
}

TEST_F(CourseTest, GapHeightDecidesPlaceColourAndDecoration) {
  start({.moveSpeed = 24.0f});
  std::set<int> drawn;
  for (int f = 0; f < 900; ++f) {
    frames(1);
    for (const auto* lane : {&course().instances1, &course().instances2, &course().instances3})
      for (const auto& ref : *lane) {
        const wd::Pipe& p = *ref;
        const int i = p.heightIndex();
        ASSERT_GE(i, 0);
        drawn.insert(i);
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(p.stoneWall->transform().localPosition().y, gapHeights()[static_cast<size_t>(i)]);
        for (const char* stone : {"Stone1", "Stone2"})
          EXPECT_EQ(p.stoneWall->findChild(stone)->get<engine::MeshRenderer>()->sharedMaterial()->color, gapColour(i));
        EXPECT_EQ(p.sprite->activeSelf(), i >= 3);
        EXPECT_FLOAT_EQ(p.sprite->transform().position().y, 0.1f);
      }
  }
  EXPECT_EQ(drawn.size(), gapHeights().size());  // reused obstacles draw again
}

TEST_F(CourseTest, WallsKeepTheirCollidersOnlyNearTheFlock) {
  party({1});
  loadScene("FlyerFixture", [](engine::Runtime& r) {
    buildArena(r, {.moveSpeed = 12.0f});
    auto& course = *r.find("PipeManager")->get<wd::PipeManager>();
    auto& window = course.object().add<game::flyer::CourseColliderWindow>();
    window.pipeManager = &course;
    window.minX = -6.0f;
    window.maxX = 2.0f;
  });
  frames(1);
  CommonValues::setGameState(State::PLAY);
  bool sawOne = false;
  for (int f = 0; f < 240; ++f) {
    frames(1);
    for (const auto* lane : {&course().instances1, &course().instances2, &course().instances3})
      for (const auto& p : *lane) {
        const float x = p->transform().position().x;
        if (x < -6.2f || x > 2.2f || (x > -5.8f && x < 1.8f)) {  // clear of the window's edges this frame
          const bool inside = x > -6.0f && x < 2.0f;
          for (auto* c : p->object().getAllInChildren<engine::Collider>(true)) EXPECT_EQ(c->enabled(), inside) << x;
          sawOne = sawOne || inside;
        }
      }
  }
  EXPECT_TRUE(sawOne);
}

TEST_F(CourseTest, FlockCountsRowsPassedDuringPlay) {
  party({1, 2});
  loadScene("FlyerFixture", [](engine::Runtime& r) {
    buildArena(r, {.moveSpeed = 6.0f});
    auto& hubObj = r.createObject("Core");
    auto& hub = hubObj.add<wd::Core>();
    auto& score = hubObj.add<game::flyer::FlockScore>();
    score.core = &hub;
    score.pipeManager = r.find("PipeManager")->get<wd::PipeManager>();
    score.passLineX = 0.0f;
  });
  auto& hub = *rt().find("Core")->get<wd::Core>();
  std::vector<std::string> events;
  hub.ListenToGameStart([&] { events.push_back("start"); });
  hub.ListenToGameOver([&] { events.push_back("over"); });
  hub.ListenToGameScoreChange([&](int s) { events.push_back(std::to_string(s)); });
  hub.score = 7;
  frames(1);
  EXPECT_EQ(hub.score, 0);  // the restart of the first frame
  advance(1.0);   // INIT: nothing moves, nothing starts
  EXPECT_TRUE(events.empty());

  CommonValues::setGameState(State::PLAY);
  // Both flyers stay in the air and out of the stones' way: this test counts rows.
  for (int s : {1, 2}) {
    flyer(s)->get<engine::SphereCollider>()->setEnabled(false);
    bird(s).gravityMultiplier = 0.0f;
  }
  // Rows reach x = 0 from x = 12 after 2 s plus the first interval; then one per 31 frames.
  advance(2.0 + 31.0 / 60.0 + 0.1);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], "start");
  EXPECT_EQ(events[1], "1");
  advance(31.0 / 60.0);
  EXPECT_EQ(hub.score, 2);

  // Nobody in play: rows pass uncounted.
  CommonValues::player(1)->state = 0;
  CommonValues::player(2)->state = 0;
  advance(2.0);
  EXPECT_EQ(hub.score, 2);
  CommonValues::setGameState(State::DRAWN);
  frames(2);
  EXPECT_EQ(events.back(), "over");
  EXPECT_TRUE(hub.IsGameOver());
  EXPECT_FLOAT_EQ(hub.GetSpeed(), 0.0f);
}

}  // namespace
