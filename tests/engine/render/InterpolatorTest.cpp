/*
 * Checks that an interpolator places a moving body between its last two physics steps, whether it
 * records before or after the body moves. One service shifts the body in each step and another
 * records it. After a few frames the test asks for placements at the leftover fraction of a step
 * and compares them with the known path.
 */
#include <gtest/gtest.h>

#include "engine/render/detail/Interpolator.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::detail::Interpolator;

// Stands in for the physics world: one unit along x per step.
struct Mover : engine::Service {
  engine::Ref<engine::SceneObject> body;
  void physicsStep(engine::Runtime&, double) override {
    if (body) body->transform().translate({1, 0, 0});
  }
};
struct Recorder : engine::Service {
  // Not owned and used unchecked in each step, so it must be set before frames run.
  Interpolator* ip = nullptr;
  void physicsStep(engine::Runtime& rt, double) override { ip->record(rt); }
};

class Interpolation : public testkit::RuntimeTest {};

TEST_F(Interpolation, DrawsBetweenTheLastTwoStepsInEitherServiceOrder) {
  for (bool recorderFirst : {true, false}) {
    SCOPED_TRACE(recorderFirst ? "recorded before the step" : "recorded after the step");
    restart(1);
    engine::SceneObject *body = nullptr, *child = nullptr, *other = nullptr;
    loadScene("S", [&](engine::Runtime& rt) {
      body = &rt.createObject("Body");
      child = &rt.createObject("Wheel", body);
      child->transform().setLocalPosition({0, 1, 0});
      other = &rt.createObject("Prop");
    });
    Interpolator ip;
    // Only Body passes. The wheel is refused as well and has to get its smoothed place through its
    // parent.
    ip.setFilter([](const engine::SceneObject& o) { return o.name() == "Body"; });
    auto mover = std::make_unique<Mover>();
    mover->body = body;
    auto recorder = std::make_unique<Recorder>();
    recorder->ip = &ip;
    if (recorderFirst) {
      rt().addService(std::move(recorder));
      rt().addService(std::move(mover));
    } else {
      rt().addService(std::move(mover));
      rt().addService(std::move(recorder));
    }
    frames(7);  // 7/60 s: 5 steps of 0.02 s, 0.0167 s left over
    ASSERT_EQ(rt().time().physicsStepCount, 5u);
    // Fraction of a step left over: (0.1167 - 0.1) / 0.02 = 0.833, so a body stepped from 4 to 5
    // is drawn at 4.833.
    const double alpha = (rt().time().time - rt().time().physicsTime) / rt().time().physicsStep;
    EXPECT_NEAR(body->transform().position().x, 5.0f, 1e-5);
    EXPECT_NEAR(ip.placement(*body, alpha)[3].x, 4.0 + alpha, 1e-4);
    EXPECT_NEAR(ip.placement(*body, 0.0)[3].x, 4.0f, 1e-4);
    EXPECT_NEAR(ip.placement(*child, alpha)[3].x, 4.0 + alpha, 1e-4);  // children ride along
    EXPECT_NEAR(ip.placement(*child, alpha)[3].y, 1.0f, 1e-4);
    other->transform().setPosition({9, 0, 0});
    EXPECT_EQ(ip.placement(*other, alpha)[3].x, 9.0f);  // not physics-driven: as set
  }
}

}  // namespace
