// The runtime calls onFrame and onPhysicsStep only on components whose type overrides
// them: a scene of many renderers, colliders and UI parts pays nothing for them per frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/testkit/TestRuntime.h"

namespace {

struct Counts {
  int first = 0, frames = 0, steps = 0;
};

struct Neither : engine::Component {
  Counts* n = nullptr;
  void onFirstFrame() override { ++n->first; }
};
struct FrameOnly : Neither {
  void onFrame() override { ++n->frames; }
};
struct StepOnly : Neither {
  void onPhysicsStep() override { ++n->steps; }
};
struct Both : FrameOnly {
  void onPhysicsStep() override { ++n->steps; }
};
/// Inherits its base's onFrame unchanged: still called.
struct Inherits : FrameOnly {};

class FrameHooksTest : public testkit::RuntimeTest {};

template <class T>
void addCounter(engine::Runtime& rt, const std::string& name, Counts& counts) {
  rt.createObject(name).add<T>().n = &counts;
}

TEST_F(FrameHooksTest, OnlyTheHooksAComponentTypeOverridesAreCalled) {
  struct Case {
    const char* name;
    bool frames, steps;
  };
  const Case cases[] = {{"Neither", false, false}, {"FrameOnly", true, false}, {"StepOnly", false, true},
                        {"Both", true, true},      {"Inherits", true, false}};
  Counts counts[5];
  loadScene("Hooks", [&](engine::Runtime& rt) {
    addCounter<Neither>(rt, "Neither", counts[0]);
    addCounter<FrameOnly>(rt, "FrameOnly", counts[1]);
    addCounter<StepOnly>(rt, "StepOnly", counts[2]);
    addCounter<Both>(rt, "Both", counts[3]);
    addCounter<Inherits>(rt, "Inherits", counts[4]);
  });
  advance(0.5);
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(cases[k].name);
    EXPECT_EQ(counts[k].first, 1);  // creation and first frame are not affected
    EXPECT_EQ(counts[k].frames > 0, cases[k].frames);
    EXPECT_EQ(counts[k].steps > 0, cases[k].steps);
  }
  // A removed component leaves both lists (at the removal point of the next frame).
  rt().remove(*rt().find("Both"));
  frames(1);
  const Counts before = counts[3];
  advance(0.1);
  EXPECT_EQ(counts[3].frames, before.frames);
  EXPECT_EQ(counts[3].steps, before.steps);
}

}  // namespace
