// Routines and delayed calls wait in game time and end with their owner.

#include <gtest/gtest.h>

#include "tests/testkit/TestRuntime.h"

namespace {

// Checks when coroutine waits and delayed calls resume in the runtime loop, and what ends them
// early. The components start their work in onFirstFrame, so a loaded scene must run at least one
// frame before anything is pending. The tests then read what the components recorded and how many
// routines the runtime still counts.
class RoutineTest : public testkit::RuntimeTest {};

class Ticker : public engine::Component {
 public:
  std::vector<double> ticks;  // game time of each wake-up
  void onFirstFrame() override { startRoutine(run()); }
  engine::Routine run() {
    for (int i = 0; i < 3; ++i) {
      co_await engine::waitSeconds(0.5);
      ticks.push_back(time().now());
    }
  }
};

TEST_F(RoutineTest, WaitsAreMeasuredInGameTime) {
  loadScene("s", [](engine::Runtime& rt) { rt.createObject("T").add<Ticker>(); });
  auto* t = rt().find("T")->get<Ticker>();
  advance(2.0);
  ASSERT_EQ(t->ticks.size(), 3u);
  const double start = 1.0 / 60.0;  // started in the first frame
  // A wait can end only on a frame, so a tick may be up to one frame late: the first is due at
  // 0.5167 s and must come before 0.5333 s. The allowance stays one frame for later ticks, so
  // lateness may not add up.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_GE(t->ticks[i], start + 0.5 * static_cast<double>(i + 1) - 1e-9);
    EXPECT_LT(t->ticks[i], start + 0.5 * static_cast<double>(i + 1) + 1.0 / 60.0);
  }
  EXPECT_EQ(rt().runningRoutineCount(), 0);
}

TEST_F(RoutineTest, CancelledWithTheirObjectAndOnSceneLoad) {
  rt().scenes().add("empty", [](engine::Runtime&) {});
  loadScene("s", [](engine::Runtime& rt) {
    rt.createObject("A").add<Ticker>();
    rt.createObject("B").add<Ticker>();
  });
  frames(1);
  EXPECT_EQ(rt().runningRoutineCount(), 2);
  rt().remove(*rt().find("A"));
  frames(1);
  EXPECT_EQ(rt().runningRoutineCount(), 1);
  rt().loadScene("empty");
  frames(1);
  EXPECT_EQ(rt().runningRoutineCount(), 0);
}

class Caller : public engine::Component {
 public:
  int calls = 0;
  void onFirstFrame() override {
    callAfter(1.0, [this] { ++calls; });
    callAfter(2.0, [this] { ++calls; });
  }
};

TEST_F(RoutineTest, DelayedCallsRunWhenDueAndCanBeCancelled) {
  loadScene("s", [](engine::Runtime& rt) { rt.createObject("C").add<Caller>(); });
  auto* c = rt().find("C")->get<Caller>();
  advance(0.99);
  EXPECT_EQ(c->calls, 0);
  // 0.99 + 0.05 = 1.04 s, past the first call's due time even when counted from the first frame.
  advance(0.05);
  EXPECT_EQ(c->calls, 1);
  c->cancelCalls();
  // Runs to about 3.04 s, well past the second call's due time, so a call that survived cancelling
  // would show.
  advance(2.0);
  EXPECT_EQ(c->calls, 1);
}

}  // namespace
