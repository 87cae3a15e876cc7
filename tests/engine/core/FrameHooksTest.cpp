// The runtime calls onFrame and onPhysicsStep only on components that take those hooks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/testkit/TestRuntime.h"

namespace {

/// Counts its every-frame hooks; takes the ones it is told to.
class Counter : public engine::Component {
 public:
  explicit Counter(unsigned hooks) : hooks_(hooks) {}
  unsigned frameHooks() const override { return hooks_; }
  void onFirstFrame() override { ++first; }
  void onFrame() override { ++frames; }
  void onPhysicsStep() override { ++steps; }
  int first = 0, frames = 0, steps = 0;

 private:
  unsigned hooks_;
};

class FrameHooksTest : public testkit::RuntimeTest {};

TEST_F(FrameHooksTest, OnlyTheHooksAComponentTakesAreCalled) {
  struct Case {
    unsigned hooks;
    bool frames, steps;
  };
  const Case cases[] = {
      {engine::Component::kAllFrameHooks, true, true},
      {engine::Component::kOnFrame, true, false},
      {engine::Component::kOnPhysicsStep, false, true},
      {engine::Component::kNoFrameHooks, false, false},
  };
  std::vector<Counter*> counters;
  loadScene("Hooks", [&](engine::Runtime& rt) {
    for (const Case& c : cases)
      counters.push_back(&rt.createObject("C" + std::to_string(c.hooks)).add<Counter>(c.hooks));
  });
  advance(0.5);
  for (size_t k = 0; k < counters.size(); ++k) {
    SCOPED_TRACE(cases[k].hooks);
    EXPECT_EQ(counters[k]->first, 1);  // creation, first frame and contacts are not affected
    EXPECT_EQ(counters[k]->frames > 0, cases[k].frames);
    EXPECT_EQ(counters[k]->steps > 0, cases[k].steps);
  }
  // A removed component leaves both lists.
  rt().remove(counters[0]->object());
  advance(0.1);
  EXPECT_EQ(rt().find("C3"), nullptr);
}

}  // namespace
