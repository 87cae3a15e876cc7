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

// Components with only some of the per-frame hooks: each hook is called on exactly the
// types that override it, in creation order, also for types that inherit the override
// and after disabling, re-enabling and removal.
class FrameOnly : public engine::Component {
 public:
  explicit FrameOnly(Log* log) : log_(log) {}
  void onFrame() override { log_->push_back(name() + ":frame"); }

 protected:
  Log* log_;
};
class StepOnly : public engine::Component {
 public:
  explicit StepOnly(Log* log) : log_(log) {}
  void onPhysicsStep() override { log_->push_back(name() + ":step"); }

 private:
  Log* log_;
};
class InheritsFrame : public FrameOnly {
 public:
  using FrameOnly::FrameOnly;
};
class Quiet : public engine::Component {};

static_assert(engine::hookMaskOf<Quiet>() == 0);
static_assert(engine::hookMaskOf<FrameOnly>() == engine::kFrameHook);
static_assert(engine::hookMaskOf<InheritsFrame>() == engine::kFrameHook);
static_assert(engine::hookMaskOf<StepOnly>() == engine::kPhysicsStepHook);
static_assert(engine::hookMaskOf<Probe>() == (engine::kFrameHook | engine::kPhysicsStepHook));

TEST_F(FrameOrderTest, EachPerFrameHookReachesTheTypesThatHaveItInCreationOrder) {
  Log& log = hooks;
  loadScene("s", [&](engine::Runtime& rt) {
    rt.createObject("A").add<StepOnly>(&log);
    rt.createObject("B").add<Quiet>();
    rt.createObject("C").add<InheritsFrame>(&log);
    rt.createObject("D").add<Probe>(&log);
    rt.createObject("E").add<FrameOnly>(&log);
  });
  frames(1);
  log.clear();
  frames(1);  // one physics step, then the frame hooks
  EXPECT_EQ(log, (Log{"A:step", "D:step", "C:frame", "D:frame", "E:frame"}));

  rt().find("C")->get<InheritsFrame>()->setEnabled(false);
  rt().remove(*rt().find("A"));
  frames(1);  // A goes at this frame's removal point
  auto& late = rt().createObject("F");
  late.add<StepOnly>(&log);
  rt().find("C")->get<InheritsFrame>()->setEnabled(true);
  log.clear();
  frames(2);  // a step in each; C keeps its place, the new F comes last
  const Log each{"D:step", "F:step", "C:frame", "D:frame", "E:frame"};
  Log twice = each;
  twice.insert(twice.end(), each.begin(), each.end());
  EXPECT_EQ(log, twice);
}

}  // namespace

namespace {

// Records a service's scene hooks among the probes' hooks, with the scene name it sees.
class SceneHookService : public engine::Service {
 public:
  explicit SceneHookService(std::vector<std::string>* log) : log_(log) {}
  void sceneUnloading(engine::Runtime& rt) override { log_->push_back("unloading:" + rt.sceneName()); }
  void sceneCleared(engine::Runtime& rt) override { log_->push_back("cleared:" + rt.sceneName()); }
  void sceneLoaded(engine::Runtime& rt) override { log_->push_back("loaded:" + rt.sceneName()); }

 private:
  std::vector<std::string>* log_;
};

TEST_F(FrameOrderTest, AServiceSeesTheOldSceneGoBeforeTheNewOneIsBuilt) {
  Log& log = hooks;
  rt().scenes().add("old", [&](engine::Runtime& r) { r.createObject("Old").add<Probe>(&log); });
  rt().scenes().add("new", [&](engine::Runtime& r) {
    log.push_back("build:new");
    r.createObject("New").add<Probe>(&log);
  });
  rt().loadSceneNow("old");
  rt().addService(std::make_unique<SceneHookService>(&log));
  log.clear();
  rt().loadSceneNow("new");
  EXPECT_EQ(log, (Log{"unloading:old", "Old:deactivate", "Old:remove", "cleared:old", "build:new", "New:create",
                      "New:activate", "loaded:new"}));
}

// The runtime keeps its answer per service type: one asked for before it is added is found
// once added, and the first of a type stays the answer.
TEST_F(FrameOrderTest, AServiceIsFoundByTypeOnceAdded) {
  std::vector<std::string> log;
  EXPECT_EQ(rt().service<SceneHookService>(), nullptr);
  auto& first = rt().addService(std::make_unique<SceneHookService>(&log));
  EXPECT_EQ(rt().service<SceneHookService>(), &first);
  rt().addService(std::make_unique<SceneHookService>(&log));
  EXPECT_EQ(rt().service<SceneHookService>(), &first);
  EXPECT_EQ(rt().service<engine::Service>(), rt().service<engine::Service>());
}

}  // namespace
