// Cost of one physics step (one 0.02 s frame) for two arena-like worlds.
// Goal: under 50 µs per step each on one core.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace {

using namespace engine;

// A collider without a RigidBody makes the box a fixed part of the world. Both floors are centred
// at y -0.5 and are 1 high, so their top lies at y 0 and everything else is placed from there. The
// yaw is in degrees. The object is returned so that a caller can change it further, as the flames
// do.
SceneObject& staticBox(Runtime& r, const std::string& name, Vec3 pos, Vec3 size, float yaw = 0.0f) {
  SceneObject& o = r.createObject(name);
  o.transform().setPositionAndRotation(pos, fromEuler({0, yaw, 0}));
  o.add<BoxCollider>(size);
  return o;
}

/// Swings its kinematic paddle sideways along the paddle's own x axis.
class Swing : public Component {
 public:
  // Taken on the first frame, so the object must stand in its place by then. Every target is
  // measured from here and not from the current position, so the swing cannot drift.
  Vec3 home{0.0f};
  float phase = 0.0f;
  void onFirstFrame() override { home = transform().position(); }
  void onPhysicsStep() override {
    const float s = std::sin(float(time().now()) * 2.0f + phase) * 3.0f;
    object().get<RigidBody>()->movePosition(home + transform().right() * s);
  }
};

/// Walks its body along a square path at 3 units/s.
class Walk : public Component {
 public:
  int seat = 0;
  void onPhysicsStep() override {
    // A leg lasts 1.5 s, which makes a side 4.5 units long. The seat shifts the start: at 4.0 s
    // seat 0 is on leg 2 (-x), while seat 3 is on (2 + 3) % 4 = 1 (+z).
    const int leg = (int(time().now() / 1.5) + seat) % 4;
    const Vec3 dirs[4] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    RigidBody* rb = object().get<RigidBody>();
    // The vertical speed is carried over, because writing 0 here would cancel the fall at each
    // step.
    rb->setVelocity(dirs[leg] * 3.0f + Vec3(0, rb->velocity().y, 0));
  }
};

void runSteps(benchmark::State& state, Runtime& rt, const char* label) {
  for (int i = 0; i < 100; ++i) rt.frame(0.02);  // settle
  const auto before = rt.time().physicsStepCount;
  for (auto _ : state) rt.frame(0.02);
  // Any other total means that the time per iteration is not the cost of one step, so the result
  // is reported as an error.
  if (rt.time().physicsStepCount - before != static_cast<std::uint64_t>(state.iterations()))
    state.SkipWithError("not one physics step per frame");
  state.SetLabel(label);
}

void BM_BallArenaStep(benchmark::State& state) {
  RuntimeOptions o;
  o.scenes.add("balls", [](Runtime& r) {
    staticBox(r, "Floor", {0, -0.5f, 0}, {40, 1, 40});
    // 40 walls: five per side of an octagon of radius 14.
    for (int side = 0; side < 8; ++side)
      for (int k = 0; k < 5; ++k) {
        const float yaw = 45.0f * float(side);
        const Vec3 out = fromEuler({0, yaw, 0}) * Vec3(0, 0, 1);
        const Vec3 along = fromEuler({0, yaw, 0}) * Vec3(1, 0, 0);
        // The offsets along a side are -4.6, -2.3, 0, 2.3 and 4.6, so five walls cover 11.5 of the
        // side's 2 · 14 · tan 22.5° ≈ 11.6 units.
        staticBox(r, "Wall" + std::to_string(side * 5 + k), out * 14.0f + along * (float(k) - 2.0f) * 2.3f + Vec3(0, 1, 0),
                  {2.3f, 2, 1}, yaw);
      }
    for (int seat = 0; seat < 8; ++seat) {
      const float yaw = 45.0f * float(seat);
      SceneObject& p = r.createObject("Player" + std::to_string(seat + 1));
      p.transform().setPositionAndRotation(fromEuler({0, yaw, 0}) * Vec3(0, 0.5f, 11), fromEuler({0, yaw, 0}));
      p.add<BoxCollider>(Vec3(5, 1, 1));
      p.add<RigidBody>().setKinematic(true);
      p.add<Swing>().phase = float(seat);
    }
    const PhysicsMaterial bouncy{0.0f, 1.0f, Combine::Minimum, Combine::Maximum};
    for (int i = 0; i < 3; ++i) {
      SceneObject& b = r.createObject("Ball" + std::to_string(i));
      b.transform().setPosition({float(i) * 2.0f - 2.0f, 0.5f, 0});
      b.add<SphereCollider>(0.5f).setMaterial(bouncy);
      RigidBody& rb = b.add<RigidBody>();
      // The centre stays at 0.5, the ball's radius, so the balls keep to one plane. They leave at
      // 20°, 120° and 220°.
      rb.setConstraints(Lock::PositionY);
      rb.setVelocity(fromEuler({0, 100.0f * float(i) + 20.0f, 0}) * Vec3(0, 0, 12));
    }
  });
  Runtime rt(std::move(o));
  rt.loadSceneNow("balls");
  runSteps(state, rt, "8 kinematic paddles, 3 balls, 40 static walls + floor");
}
BENCHMARK(BM_BallArenaStep)->Unit(benchmark::kMicrosecond);

void BM_BomberArenaStep(benchmark::State& state) {
  RuntimeOptions o;
  o.scenes.add("bomber", [](Runtime& r) {
    staticBox(r, "Floor", {7, -0.5f, 7}, {16, 1, 16});
    // 150 unit blocks: the outer ring, pillars and blocks on a 15 × 15 grid.
    int n = 0;
    for (int z = 0; z < 15 && n < 150; ++z)
      for (int x = 0; x < 15 && n < 150; ++x) {
        const bool ring = x == 0 || z == 0 || x == 14 || z == 14;
        const bool pillar = x % 2 == 0 && z % 2 == 0;
        // For example x = 8, z = 3 gives 65, a multiple of 5, so a block stands there.
        const bool block = (x * 7 + z * 3) % 5 == 0 && x > 2 && z > 2;
        if (ring || pillar || block) staticBox(r, "Block" + std::to_string(n++), {float(x), 0.5f, float(z)}, {1, 1, 1});
      }
    for (int i = 0; i < 10; ++i) {
      // Two rows, at z 1 and z 13, with x at 1, 4, 7, 10 and 13. Six of the eight spawns lie
      // inside a flame, so overlaps exist from the start.
      SceneObject& t = staticBox(r, "Flame" + std::to_string(i), {1.0f + float(i % 5) * 3.0f, 0.5f, i < 5 ? 1.0f : 13.0f},
                                 {0.9f, 0.9f, 0.9f});
      // As triggers the flames report overlaps but do not push the walkers away.
      t.get<BoxCollider>()->setTrigger(true);
    }
    const Vec3 spawns[8] = {{1, 0.5f, 1}, {13, 0.5f, 13}, {1, 0.5f, 13}, {13, 0.5f, 1},
                            {7, 0.5f, 1}, {7, 0.5f, 13}, {1, 0.5f, 7}, {13, 0.5f, 7}};
    for (int seat = 0; seat < 8; ++seat) {
      SceneObject& p = r.createObject("Player" + std::to_string(seat + 1));
      p.transform().setPosition(spawns[seat] + Vec3(0, 0.4f, 0));
      p.add<CapsuleCollider>(0.3f, 1.6f);
      RigidBody& rb = p.add<RigidBody>();
      // Keeps the capsules upright when they run into blocks.
      rb.setConstraints(Lock::Rotation);
      p.add<Walk>().seat = seat;
    }
  });
  Runtime rt(std::move(o));
  rt.loadSceneNow("bomber");
  runSteps(state, rt, "8 capsules, 150 static boxes + floor, 10 triggers");
}
BENCHMARK(BM_BomberArenaStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
