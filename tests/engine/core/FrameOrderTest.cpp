// The frame order and the creation rules, proven once with a probe.

#include <gtest/gtest.h>

#include "tests/testkit/TestRuntime.h"

namespace {

using testkit::Probe;
using Log = std::vector<std::string>;

class FrameOrderTest : public testkit::RuntimeTest {};

// Records the frame point at which routines and delayed calls run.
class Marker : public engine::Component {
 public:
  explicit Marker(Log* log) : log_(log) {}
  void onFirstFrame() override {
    startRoutine(waiter());
    callAfter(1.0 / 60.0, [this] { log_->push_back("call"); });  // due in the next frame
  }
  engine::Routine waiter() {
    co_await engine::nextFrame();
    log_->push_back("routine");
  }

 private:
  Log* log_;
};

TEST_F(FrameOrderTest, SceneCreatesAllThenActivatesAllInBuildOrder) {
  Log& log = hooks;
  loadScene("s", [&](engine::Runtime& rt) {
    auto& a = rt.createObject("A");
    a.add<Probe>(&log);
    auto& b = rt.createObject("B", &a);
    b.add<Probe>(&log);
    auto& c = rt.createObject("C");
    c.setActive(false);
    c.add<Probe>(&log);
  });
  EXPECT_EQ(log, (Log{"A:create", "B:create", "A:activate", "B:activate"}));

  log.clear();
  frames(1);  // 1/60 s: no physics step yet
  EXPECT_EQ(log, (Log{"A:first", "B:first", "A:frame", "B:frame"}));

  log.clear();
  frames(1);  // 2/60 s > 0.02 s: one physics step before the frame hooks
  EXPECT_EQ(log, (Log{"A:step", "B:step", "A:frame", "B:frame"}));

  // An object built inactive is created on its first activation, starts next frame.
  log.clear();
  rt().objects()[2]->setActive(true);
  EXPECT_EQ(log, (Log{"C:create", "C:activate"}));
  log.clear();
  frames(1);
  EXPECT_EQ(log.front(), "C:first");
}

TEST_F(FrameOrderTest, PhysicsStepsFollowTheAccumulator) {
  Log& log = hooks;
  loadScene("s", [&](engine::Runtime& rt) { rt.createObject("A").add<Probe>(&log); });
  advance(1.0);
  const auto steps = std::count(log.begin(), log.end(), "A:step");
  EXPECT_EQ(steps, 50);  // 1 s of 0.02 s steps
  EXPECT_EQ(rt().time().physicsStepCount, 50u);
  EXPECT_EQ(rt().time().frameCount, 60u);
}

TEST_F(FrameOrderTest, FrameHooksThenRoutinesThenRemovalsThenSceneLoad) {
  Log& log = hooks;
  rt().scenes().add("next", [&](engine::Runtime& rt) { rt.createObject("N").add<Probe>(&log); });
  loadScene("s", [&](engine::Runtime& rt) {
    auto& a = rt.createObject("A");
    a.add<Probe>(&log);
    a.add<Marker>(&log);
  });
  frames(1);
  log.clear();
  rt().remove(*rt().find("A"));
  rt().loadScene("next");
  frames(1);
  EXPECT_EQ(log, (Log{"A:step", "A:frame", "routine", "call", "A:deactivate", "A:remove", "N:create", "N:activate"}));
}

TEST_F(FrameOrderTest, SpawnRunsCreationHooksBeforeReturning) {
  Log& log = hooks;
  loadScene("s", [](engine::Runtime&) {});
  engine::Template t{"Bullet", [&](engine::SceneObject& root) {
                       root.add<Probe>(&log);
                       rt().createObject("Trail", &root).add<Probe>(&log);
                     }};
  engine::SceneObject* copy = rt().spawn(t, {1, 2, 3}, engine::fromEuler({0, 90, 0}));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Bullet(Clone)");
  EXPECT_EQ(log, (Log{"Bullet(Clone):create", "Trail:create", "Bullet(Clone):activate", "Trail:activate"}));
  EXPECT_FLOAT_EQ(copy->transform().position().y, 2.0f);
  EXPECT_NEAR(copy->transform().eulerAngles().y, 90.0f, 1e-3);
}

TEST_F(FrameOrderTest, DeactivationAndReactivation) {
  Log& log = hooks;
  loadScene("s", [&](engine::Runtime& rt) {
    auto& a = rt.createObject("A");
    rt.createObject("B", &a).add<Probe>(&log);
  });
  frames(1);
  log.clear();
  rt().find("A")->setActive(false);
  frames(1);
  rt().objects()[0]->setActive(true);
  EXPECT_EQ(log, (Log{"B:deactivate", "B:activate"}));
  EXPECT_EQ(rt().find("B"), rt().objects()[1]);
}

}  // namespace
