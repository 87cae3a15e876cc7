// Animation graphs: a fade-out with a state behaviour, transitions on every kind of
// condition, key-frame sampling on the object and its children, errors.

#include <gtest/gtest.h>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using namespace engine::anim;
using engine::Vec3;

/// Records its hooks and sets a flag on entering (as a "clear the mask" behaviour would).
struct Recorder : StateBehaviour {
  std::vector<std::string>* log;
  bool* flag;
  Recorder(std::vector<std::string>* l, bool* f) : log(l), flag(f) {}
  void onStateEnter(AnimationController& c, engine::SceneObject& o) override {
    *flag = true;
    log->push_back("enter " + c.currentStateName() + " on " + o.name());
  }
  void onStateFrame(AnimationController& c, engine::SceneObject&) override { log->push_back("frame " + c.currentStateName()); }
  void onStateExit(AnimationController& c, engine::SceneObject&) override { log->push_back("exit " + c.currentStateName()); }
};

class AnimationTest : public testkit::RuntimeTest {
 protected:
  /// Scene "Anim": an object "Mask" with an image and a controller running `graph`.
  AnimationController& build(std::shared_ptr<AnimationGraph> graph) {
    loadScene("Anim", [graph](engine::Runtime& rt) {
      auto& mask = rt.createObject("Mask");
      mask.add<engine::ui::RectTransform>();
      mask.add<engine::ui::Image>();
      rt.createObject("Child", &mask).setActive(false);
      mask.add<AnimationController>(graph);
    });
    return *rt().find("Mask")->get<AnimationController>();
  }
  float alpha() { return object->get<engine::ui::Image>()->alpha(); }
  engine::SceneObject* object = nullptr;
  std::vector<std::string> log;
  bool flag = false;
};

TEST_F(AnimationTest, FadeOutRunsItsClipEntersTheEndStateAndDeactivates) {
  auto g = std::make_shared<AnimationGraph>();
  g->trigger("ClearMask");
  const int shown = g->addState("Shown", std::make_shared<AnimationClip>(AnimationClip("Shown", 0).alpha("", {{0, 1}})));
  const int fading = g->addState("Fading", std::make_shared<AnimationClip>(AnimationClip("Fading", 1).alpha("", {{0, 1}, {1, 0}})));
  const int gone = g->addState("Gone", std::make_shared<AnimationClip>(AnimationClip("Gone", 0).active("", {{0, false}})));
  g->addTransition(shown, fading).when("ClearMask");
  g->addTransition(fading, gone).atExitTime(1);
  g->addBehaviour(gone, std::make_shared<Recorder>(&log, &flag));
  AnimationController& c = build(g);
  object = &c.object();

  frames(10);
  EXPECT_EQ(c.currentStateName(), "Shown");
  EXPECT_EQ(alpha(), 1.0f);
  c.setTrigger("ClearMask");
  frames(1);
  EXPECT_EQ(c.currentStateName(), "Fading");
  EXPECT_FALSE(c.isTriggerSet("ClearMask")) << "used up by the transition";
  frames(30);  // 0.5 s into the clip
  EXPECT_NEAR(c.normalizedTime(), 0.5, 1e-6);
  EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
  EXPECT_FALSE(flag);
  frames(29);
  EXPECT_TRUE(object->activeSelf());
  frames(1);  // the clip's end: last pose, then the end state
  EXPECT_EQ(alpha(), 0.0f);
  EXPECT_TRUE(flag);
  EXPECT_EQ(c.currentStateName(), "Gone");
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"enter Gone on Mask", "frame Gone"}));
  frames(60);
  EXPECT_EQ(log.size(), 2u) << "an inactive object's controller stands still";
}

TEST_F(AnimationTest, TransitionsOnTriggersBoolsFloatsAndExitTime) {
  auto g = std::make_shared<AnimationGraph>();
  g->trigger("Hit").boolean("Grounded", true).number("Speed");
  auto clip = [](const char* n, float d, bool loop) { return std::make_shared<AnimationClip>(n, d, loop); };
  const int idle = g->addState("Idle", clip("Idle", 1, true));
  const int run = g->addState("Run", clip("Run", 1, true));
  const int fall = g->addState("Fall", clip("Fall", 1, true));
  const int hurt = g->addState("Hurt", clip("Hurt", 0.5f, false));
  g->addTransition(idle, run).whenIs("Speed", ConditionMode::Greater, 0.5f);
  g->addTransition(run, idle).whenIs("Speed", ConditionMode::Less, 0.1f);
  g->addTransition(idle, fall).whenIs("Grounded", ConditionMode::IfNot);
  g->addTransition(fall, idle).whenIs("Grounded", ConditionMode::If);
  g->addAnyStateTransition(hurt).when("Hit");
  g->addTransition(hurt, idle).atExitTime();
  AnimationController& c = build(g);

  struct Step {
    std::function<void()> act;
    int frames;
    const char* state;
    const char* why;
  } steps[] = {
      {[] {}, 1, "Idle", "entry state"},
      {[&] { c.setFloat("Speed", 0.5f); }, 1, "Idle", "not above the threshold"},
      {[&] { c.setFloat("Speed", 0.6f); }, 1, "Run", "above"},
      {[&] { c.setFloat("Speed", 0.1f); }, 1, "Run", "not below"},
      {[&] { c.setFloat("Speed", 0.0f); }, 1, "Idle", "below"},
      {[&] { c.setBool("Grounded", false); }, 1, "Fall", "bool false"},
      {[&] { c.setTrigger("Hit"); }, 1, "Hurt", "any state, on a trigger"},
      {[] {}, 29, "Hurt", "the clip runs 0.5 s"},
      {[] {}, 1, "Idle", "its end"},
      {[&] { c.setBool("Grounded", false); }, 1, "Fall", ""},
      {[&] { c.setTrigger("Hit"); c.resetTrigger("Hit"); }, 5, "Fall", "a reset trigger fires nothing"},
      {[&] { c.setBool("Grounded", true); c.setFloat("Speed", 1); c.play("Run"); }, 1, "Run", "play jumps to a state"},
      {[&] { c.setTrigger("Hit"); c.setTrigger("Hit"); }, 1, "Hurt", "a trigger is a flag, not a count"},
      {[] {}, 30, "Idle", ""},
      {[] {}, 5, "Run", "and is not left over"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.why);
    s.act();
    frames(s.frames);
    EXPECT_EQ(c.currentStateName(), s.state);
  }
}

TEST_F(AnimationTest, TracksInterpolateStepAndLoopOnTheObjectAndItsChildren) {
  auto g = std::make_shared<AnimationGraph>();
  AnimationClip clip("Bob", 2, true);
  clip.position("", {{0, {0, 0, 0}}, {1, {100, 50, 0}}, {2, {0, 0, 0}}})
      .rotation("Child", {{0, {0, 0, 0}}, {2, {0, 0, 360}}})
      .scale("Child", {{0, {1, 1, 1}}, {2, {3, 3, 3}}})
      .active("Child", {{0, false}, {0.5f, true}, {1.5f, false}})
      .color("", {{0, {1, 0, 0, 1}}, {2, {0, 0, 1, 1}}});
  g->addState("Bob", std::make_shared<AnimationClip>(clip));
  g->addState("Pose");
  AnimationController& c = build(g);
  auto* mask = rt().find("Mask");
  auto* child = mask->findChild("Child");
  auto* rect = mask->get<engine::ui::RectTransform>();
  struct Case {
    int frames;  // run this many more frames
    float x;     // anchored position x
    bool childActive;
    float scale;
  } cases[] = {
      {15, 25, false, 1.25f},   // 0.25 s
      {30, 75, true, 1.75f},    // 0.75 s
      {60, 25, false, 2.75f},   // 1.75 s: on the way back, child off since 1.5 s
      {30, 25, false, 1.25f},   // 2.25 s: wrapped to 0.25 s
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.x);
    frames(k.frames);
    EXPECT_NEAR(rect->anchoredPosition.x, k.x, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition.y, k.x / 2, 1e-3f);
    EXPECT_EQ(child->activeSelf(), k.childActive);
    EXPECT_NEAR(child->transform().localScale().x, k.scale, 1e-3f);
  }
  EXPECT_NEAR(mask->get<engine::ui::Image>()->color.b, 0.125f, 1e-4f);
  EXPECT_NEAR(c.stateTime(), 2.25, 1e-9);
  c.play("Bob");  // the current state without a time carries on
  frames(1);
  EXPECT_NEAR(c.stateTime(), 2.25 + 1 / 60.0, 1e-9);
  c.play("Bob", 0.5f);  // with a time it jumps
  frames(1);
  EXPECT_NEAR(c.stateTime(), 1 + 1 / 60.0, 1e-9);
  c.play("Pose");
  frames(1);
  EXPECT_EQ(c.currentStateName(), "Pose");
  EXPECT_EQ(c.normalizedTime(), 1.0) << "a state without a clip is over at once";
}

// A controller's clip keeps per-track cursors (the last key, the last rotation made); what it
// sets must be exactly what a fresh sample sets, for times in any order, and a rotation that
// something else changed in between is set again.
TEST_F(AnimationTest, CursorsSetExactlyWhatAFreshSampleSets) {
  Track steps;
  steps.property = TrackProperty::Position;
  // Two keys at 1 s: the value jumps there.
  for (auto [t, x] : {std::pair{0.0f, 0.0f}, {0.4f, 3.0f}, {1.0f, 5.0f}, {1.0f, -5.0f}, {1.7f, 2.0f}, {3.0f, 9.0f}})
    steps.keys.push_back({t, engine::Vec4(x, x * 0.5f, -x, 0.0f)});
  const float times[] = {-1.0f, 0.0f, 0.1f, 0.39f, 0.4f, 0.99f, 1.0f, 1.01f, 2.5f, 0.2f, 1.0f, 3.0f, 4.0f, 1.69f, 0.0f, 2.9f};
  size_t key = 0;
  for (float t : times) {
    SCOPED_TRACE(t);
    EXPECT_EQ(steps.sample(t, key), steps.sample(t));
  }

  loadScene("s", [](engine::Runtime& rt) {
    rt.createObject("A");
    rt.createObject("B");
  });
  engine::SceneObject& a = *rt().find("A");
  engine::SceneObject& b = *rt().find("B");
  AnimationClip clip("Swing", 3, false);
  clip.rotation("", {{0, {0, 0, 0}}, {1, {40, 10, 0}}, {1, {40, 10, 0}}, {2, {-30, 200, 5}}, {3, {-30, 200, 5}}})
      .track(steps);
  std::vector<TrackCursor> cursors;
  for (float t : times) {
    SCOPED_TRACE(t);
    a.transform().setLocalRotation(engine::fromEuler({0, 90, 0}));  // moved by someone else
    clip.apply(a, t, cursors);
    clip.apply(b, t);
    EXPECT_EQ(a.transform().localRotation(), b.transform().localRotation());
    EXPECT_EQ(a.transform().localPosition(), b.transform().localPosition());
  }
}

/// Stands in for the renderer: a service that draws the scene.
struct Drawer : engine::Service {
  bool drawsScene() const override { return true; }
};

// A clip marked drawnOnly sets nothing while no service draws, yet its state runs on (time,
// exit-time transitions); once something draws, the next advance sets that moment's pose.
TEST_F(AnimationTest, ADrawnOnlyClipPosesOnlyWhileSomethingDraws) {
  auto g = std::make_shared<AnimationGraph>();
  auto grow = std::make_shared<AnimationClip>("Grow", 1.0f, false);
  grow->scale("Child", {{0, {1, 1, 1}}, {1, {3, 3, 3}}});
  grow->drawnOnly = true;
  auto spin = std::make_shared<AnimationClip>("Spin", 2.0f, true);
  spin->position("Child", {{0, {0, 0, 0}}, {2, {8, 0, 0}}});
  spin->drawnOnly = true;
  const int sGrow = g->addState("Grow", grow);
  const int sSpin = g->addState("Spin", spin);
  g->addTransition(sGrow, sSpin).atExitTime(1.0f);
  AnimationController& c = build(g);
  engine::Transform& child = *rt().find("Mask")->transform().find("Child");
  frames(30);
  EXPECT_EQ(child.localScale(), Vec3(1)) << "headless: not applied";
  frames(40);  // past 1 s: the exit-time transition fired all the same
  EXPECT_EQ(c.currentStateName(), "Spin");
  EXPECT_EQ(child.localPosition(), Vec3(0));
  const double t = c.stateTime();
  rt().addService(std::make_unique<Drawer>());
  frames(1);
  EXPECT_NEAR(child.localPosition().x, static_cast<float>(4.0 * (t + 1 / 60.0)), 1e-4f);
}

TEST_F(AnimationTest, UnknownNamesAndMissingTargetsWarnOnceAndDoNothing) {
  auto g = std::make_shared<AnimationGraph>();
  g->trigger("Go");
  g->addState("A", std::make_shared<AnimationClip>(AnimationClip("A", 1).position("Nobody", {{0, {1, 1, 1}}})));
  AnimationController& c = build(g);
  engine::log::Capture log;
  for (int i = 0; i < 3; ++i) {
    c.setTrigger("Stop");
    c.setBool("Go", true);  // a trigger is not a bool
    c.play("Nowhere");
    frames(1);
  }
  EXPECT_EQ(c.currentStateName(), "A");
  EXPECT_EQ(log.count(engine::log::Level::Warning), 4) << log.text();
  EXPECT_TRUE(log.contains("\"Mask\""));
  EXPECT_TRUE(log.contains("Nobody"));
}

TEST_F(AnimationTest, ControllersAdvanceAfterTheFrameHooksInCreationOrder) {
  std::vector<std::string> order;
  struct Note : StateBehaviour {
    std::vector<std::string>* order;
    explicit Note(std::vector<std::string>* o) : order(o) {}
    void onStateFrame(AnimationController&, engine::SceneObject& o) override { order->push_back("anim " + o.name()); }
  };
  struct Framer : engine::Component {
    std::vector<std::string>* order;
    explicit Framer(std::vector<std::string>* o) : order(o) {}
    void onFrame() override { order->push_back("frame " + object().name()); }
  };
  auto g = std::make_shared<AnimationGraph>();
  g->addState("S");
  g->addBehaviour(0, std::make_shared<Note>(&order));
  loadScene("Order", [&](engine::Runtime& rt) {
    auto& late = rt.createObject("Late");
    late.setActive(false);
    late.add<AnimationController>(g);  // created first, built inactive
    auto& early = rt.createObject("Early");
    early.add<AnimationController>(g);
    early.add<Framer>(&order);
  });
  for (auto* o : rt().objects())
    if (o->name() == "Late") o->setActive(true);  // its onCreate runs now, after Early's
  frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"frame Early", "anim Late", "anim Early"}));
  EXPECT_EQ(rt().service<AnimationService>()->trackedCount(), 2u);
}

}  // namespace

namespace {

TEST_F(AnimationTest, AChildRemovedAndBuiltAgainIsFoundAgain) {
  auto g = std::make_shared<AnimationGraph>();
  auto clip = std::make_shared<AnimationClip>("Grow", 1, true);
  clip->scale("Child", {{0, {1, 1, 1}}, {1, {3, 3, 3}}});
  g->addState("Grow", clip);
  build(g);
  auto* mask = rt().find("Mask");
  frames(30);  // 0.5 s
  EXPECT_NEAR(mask->findChild("Child")->transform().localScale().x, 2.0f, 1e-3f);
  // The target the state keeps leaves; one built in its place under the same name is animated.
  rt().remove(*mask->findChild("Child"));
  frames(1);
  auto& again = rt().createObject("Child", mask);
  frames(15);
  EXPECT_GT(again.transform().localScale().x, 2.0f);
}

}  // namespace
