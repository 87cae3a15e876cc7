// Rigid bodies, colliders, triggers and queries through the real runtime: small scenes,
// fixed 1/60 s frames, 0.02 s physics steps.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "tests/testkit/TestRuntime.h"

using namespace engine;

namespace {

/// Records the contact hooks its object receives.
class ContactLog : public Component {
 public:
  std::vector<std::string> events;
  std::vector<Collision> hits;
  int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
  /// The enter and exit events only.
  std::vector<std::string> triggerEvents() const {
    std::vector<std::string> out;
    for (const std::string& e : events)
      if (e.rfind("hit:", 0) != 0) out.push_back(e);
    return out;
  }
  void onTriggerEnter(Collider& other) override { events.push_back("enter:" + other.object().name()); }
  void onTriggerExit(Collider& other) override { events.push_back("exit:" + other.object().name()); }
  void onCollision(const Collision& c) override {
    events.push_back("hit:" + c.gameObject().name());
    hits.push_back(c);
  }
};

/// Tracks the largest x its object reached after any step.
class MaxX : public Component {
 public:
  float maxX = -1e30f;
  void onPhysicsStep() override { maxX = std::max(maxX, transform().position().x); }
};

class PhysicsTest : public testkit::RuntimeTest {
 protected:
  static SceneObject& staticBox(Runtime& r, const std::string& name, Vec3 pos, Vec3 size) {
    SceneObject& o = r.createObject(name);
    o.transform().setPosition(pos);
    o.add<BoxCollider>(size);
    return o;
  }
  static SceneObject& ball(Runtime& r, const std::string& name, Vec3 pos, float radius = 0.5f, float mass = 1.0f) {
    SceneObject& o = r.createObject(name);
    o.transform().setPosition(pos);
    o.add<SphereCollider>(radius);
    o.add<RigidBody>().setMass(mass);
    return o;
  }
  PhysicsWorld& world() { return physicsWorld(rt()); }
  SceneObject& obj(const char* name) { return *rt().find(name); }
  RigidBody& body(const char* name) { return *obj(name).get<RigidBody>(); }
};

// --- bounce and fast bodies ---

TEST_F(PhysicsTest, ElasticSphereReboundsOffWallAtItsSpeedAndNeverPassesThrough) {
  for (float speed : {5.0f, 20.0f, 60.0f}) {
    SCOPED_TRACE("speed " + std::to_string(speed));
    restart(1);
    const PhysicsMaterial elastic{0.0f, 1.0f, Combine::Average, Combine::Average};
    loadScene("bounce", [&](Runtime& r) {
      staticBox(r, "Wall", {10, 0, 0}, {1, 10, 10}).get<BoxCollider>()->setMaterial(elastic);
      SceneObject& b = ball(r, "Ball", {0, 0, 0});
      b.get<SphereCollider>()->setMaterial(elastic);
      b.get<RigidBody>()->setUseGravity(false);
      b.get<RigidBody>()->setAngularDrag(0.0f);
      b.get<RigidBody>()->setVelocity({speed, 0, 0});
      b.add<MaxX>();
    });
    advance(20.0 / speed + 0.5);  // there and well back
    const Vec3 v = body("Ball").velocity();
    EXPECT_LT(v.x, -0.95f * speed);
    EXPECT_GT(v.x, -1.01f * speed);
    EXPECT_LT(obj("Ball").get<MaxX>()->maxX, 10.0f);  // the centre never got past the wall's middle
    EXPECT_LT(obj("Ball").transform().position().x, 0.0f);
  }
}

// --- triggers ---

TEST_F(PhysicsTest, TriggerEnterAndExitFireOnceAsASpherePassesThrough) {
  loadScene("pass", [&](Runtime& r) {
    SceneObject& t = staticBox(r, "Gate", {5, 0, 0}, {2, 2, 2});
    t.get<BoxCollider>()->setTrigger(true);
    t.add<ContactLog>();
    SceneObject& b = ball(r, "Ball", {0, 0, 0});
    b.get<RigidBody>()->setUseGravity(false);
    b.get<RigidBody>()->setVelocity({5, 0, 0});
    b.add<ContactLog>();
  });
  advance(3.0);
  EXPECT_GT(obj("Ball").transform().position().x, 10.0f);  // a trigger does not stop it
  EXPECT_EQ(obj("Gate").get<ContactLog>()->events, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(obj("Ball").get<ContactLog>()->events, (std::vector<std::string>{"enter:Gate", "exit:Gate"}));
}

TEST_F(PhysicsTest, NothingFiresWhileASphereRestsInsideATrigger) {
  loadScene("rest", [&](Runtime& r) {
    staticBox(r, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject& t = staticBox(r, "Zone", {0, 1, 0}, {4, 4, 4});
    t.get<BoxCollider>()->setTrigger(true);
    t.add<ContactLog>();
    ball(r, "Ball", {0, 0.6f, 0});
  });
  advance(6.0);  // falls, settles, goes to sleep
  EXPECT_TRUE(body("Ball").isSleeping());
  EXPECT_EQ(obj("Zone").get<ContactLog>()->events, (std::vector<std::string>{"enter:Ball"}));
}

/// A placement of a probe beside a trigger box, and the one event it should cause.
struct TouchStep {
  Vec3 offset;        // from the spot where the probe touches the box's +x face (box space)
  const char* event;  // "enter", "exit" or "" for none
};

TEST_F(PhysicsTest, TriggerTouchStartsWhenSurfacesMeetAndEndsWhenTheyPart) {
  struct Case {
    const char* shape;
    float yaw;        // of the trigger box, degrees
    float halfWidth;  // of the probe along x
    std::vector<TouchStep> steps;
  };
  // Face to face, the touch ends as soon as the world-aligned bounds part.
  const std::vector<TouchStep> faceOn = {
      {{0.01f, 0, 0}, ""},       // close but apart: no touch
      {{-0.2f, 0, 0}, "enter"},  // overlapping
      {{0.01f, 0, 0}, "exit"},
      {{0.01f, 0, 0}, ""},
      {{-0.05f, 0, 0}, "enter"},
      {{3.0f, 0, 0}, "exit"},
  };
  // Where the bounds still overlap, a touch lasts while the surfaces stay within the small
  // contact margin; it starts only where they meet.
  const std::vector<TouchStep> withinMargin = {
      {{0.01f, 0, 0}, ""},   {{-0.1f, 0, 0}, "enter"}, {{0.01f, 0, 0}, ""}, {{0.005f, 0, 0}, ""},
      {{0.05f, 0, 0}, "exit"}, {{0.01f, 0, 0}, ""},     {{-0.05f, 0, 0}, "enter"},
  };
  const std::vector<Case> cases = {
      {"sphere", 0.0f, 0.5f, faceOn},
      {"capsule", 0.0f, 0.3f, faceOn},
      {"box", 0.0f, 0.5f, faceOn},
      {"sphere", 45.0f, 0.5f, withinMargin},
      {"capsule", 45.0f, 0.3f, withinMargin},
      // Boxes meet with sharp edges: corners overlapping by 0.02 along x and z touch.
      {"box", 0.0f, 0.5f, {{{0.01f, 0, 1.51f}, ""}, {{-0.02f, 0, 1.48f}, "enter"}, {{0.1f, 0, 1.6f}, "exit"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " yaw " + std::to_string(c.yaw));
    restart(1);
    const Quat turn = fromEuler({0, c.yaw, 0});
    loadScene("margin", [&](Runtime& r) {
      SceneObject& t = staticBox(r, "Zone", {0, 0, 0}, {2, 2, 2});
      t.transform().setRotation(turn);
      t.get<BoxCollider>()->setTrigger(true);
      t.add<ContactLog>();
      SceneObject& p = r.createObject("Probe");
      p.transform().setPosition({5, 0, 0});
      if (std::string(c.shape) == "sphere") p.add<SphereCollider>(0.5f);
      else if (std::string(c.shape) == "capsule") p.add<CapsuleCollider>(0.3f, 1.6f);
      else p.add<BoxCollider>(Vec3(1, 1, 1));
      p.add<RigidBody>().setUseGravity(false);
    });
    const ContactLog& log = *obj("Zone").get<ContactLog>();
    std::size_t seen = 0;
    for (const TouchStep& st : c.steps) {
      SCOPED_TRACE("offset " + std::to_string(st.offset.x) + "," + std::to_string(st.offset.z));
      obj("Probe").transform().setPosition(turn * (Vec3(1.0f + c.halfWidth, 0, 0) + st.offset));
      advance(0.1);
      const std::vector<std::string> fresh(log.events.begin() + static_cast<std::ptrdiff_t>(seen), log.events.end());
      seen = log.events.size();
      if (*st.event) EXPECT_EQ(fresh, std::vector<std::string>{std::string(st.event) + ":Probe"});
      else EXPECT_TRUE(fresh.empty()) << fresh.front();
    }
  }
}

TEST_F(PhysicsTest, TriggerBodyAndSleepingBodyStayEnteredWithoutRepeats) {
  // A moving trigger (a body of trigger colliders only) over a ball resting on the floor;
  // both fall asleep while they overlap. With two parts, Left follows Right over the ball.
  for (bool twoParts : {false, true}) {
    SCOPED_TRACE(twoParts ? "two parts" : "one part");
    restart(1);
    loadScene("asleep", [&](Runtime& r) {
      staticBox(r, "Floor", {0, -0.5f, 0}, {40, 1, 40});
      SceneObject& s = r.createObject("Sensor");
      s.transform().setPosition({-3, 0.5f, 0});
      s.add<RigidBody>().setUseGravity(false);
      for (float side : {-1.0f, 1.0f}) {
        if (side < 0 && !twoParts) continue;
        SceneObject& part = r.createObject(side < 0 ? "Left" : "Right", &s);
        part.transform().setLocalPosition({side * 3.0f, 0, 0});
        part.add<BoxCollider>(Vec3(2, 2, 2)).setTrigger(true);
      }
      ball(r, "Ball", {0, 0.5f, 0}).add<ContactLog>();
    });
    const ContactLog& log = *obj("Ball").get<ContactLog>();
    advance(5.0);
    EXPECT_TRUE(body("Ball").isSleeping());
    EXPECT_TRUE(body("Sensor").isSleeping());
    EXPECT_EQ(log.triggerEvents(), std::vector<std::string>{"enter:Right"});
    body("Sensor").wakeUp();  // checked again each step while awake: still inside
    advance(1.0);
    EXPECT_EQ(log.triggerEvents(), std::vector<std::string>{"enter:Right"});
    body("Sensor").setVelocity({3, 0, 0});  // Right moves off the ball, then Left passes over it
    advance(3.0);
    const std::vector<std::string> expected =
        twoParts ? std::vector<std::string>{"enter:Right", "exit:Right", "enter:Left", "exit:Left"}
                 : std::vector<std::string>{"enter:Right", "exit:Right"};
    EXPECT_EQ(log.triggerEvents(), expected);
  }
}

// --- kinematic moves ---

/// Slides its kinematic body along +x while `moving`.
class Slider : public Component {
 public:
  bool moving = false;
  void onPhysicsStep() override {
    RigidBody* rb = object().get<RigidBody>();
    if (moving) rb->movePosition(rb->position() + Vec3(2.0f * float(time().delta()), 0, 0));
  }
};

TEST_F(PhysicsTest, KinematicBoxPushesARestingSphereEvenAfterIdling) {
  loadScene("push", [&](Runtime& r) {
    staticBox(r, "Floor", {0, -0.5f, 0}, {40, 1, 40});
    SceneObject& p = r.createObject("Paddle");
    p.transform().setPosition({-1.5f, 0.5f, 0});
    p.transform().setRotation(angleAxis(35.0f, Vec3(0, 1, 0)));  // as a seat's paddle along a slant
    p.add<BoxCollider>(Vec3(1, 1, 3));
    p.add<RigidBody>().setKinematic(true);
    p.add<Slider>();
    ball(r, "Ball", {0, 0.5f, 0});
  });
  advance(3.0);  // idle: the ball falls asleep, the paddle must not
  EXPECT_TRUE(body("Ball").isSleeping());
  EXPECT_FALSE(body("Paddle").isSleeping());
  const float before = obj("Ball").transform().position().x;
  obj("Paddle").get<Slider>()->moving = true;
  advance(2.0);
  EXPECT_NEAR(body("Paddle").velocity().x, 2.0f, 1e-3f);
  EXPECT_EQ(body("Paddle").angularVelocity(), Vec3(0.0f));  // it slides without a turn
  EXPECT_GT(obj("Ball").transform().position().x, before + 1.5f);
  EXPECT_NEAR(obj("Paddle").transform().position().x, -1.5f + 4.0f, 1e-3f);
}

TEST_F(PhysicsTest, TurningKinematicBodyTakesItsSpinFromTheTurn) {
  class Turner : public Component {
   public:
    void onPhysicsStep() override {
      RigidBody* rb = object().get<RigidBody>();
      rb->moveRotation(angleAxis(90.0f * float(time().delta()), Vec3(0, 1, 0)) * rb->rotation());
    }
  };
  loadScene("turn", [&](Runtime& r) {
    SceneObject& k = r.createObject("Turnstile");
    k.add<BoxCollider>(Vec3(4, 1, 0.2f));
    k.add<RigidBody>().setKinematic(true);
    k.add<Turner>();
  });
  advance(0.5);
  const Vec3 spin = body("Turnstile").angularVelocity();
  EXPECT_NEAR(std::abs(spin.y), glm::radians(90.0f), 1e-3f);
  EXPECT_NEAR(spin.x, 0.0f, 1e-4f);
  EXPECT_NEAR(spin.z, 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodySlidingPastSolidsReportsOnlyItsTriggers) {
  // Along a static wall, through a kinematic block, a static trigger and a kinematic trigger.
  loadScene("slide", [&](Runtime& r) {
    staticBox(r, "Wall", {5, 0, 1.0f}, {20, 2, 1});
    staticBox(r, "Gate", {4, 0, 0}, {1, 2, 2}).get<BoxCollider>()->setTrigger(true);
    for (const char* name : {"Block", "Ghost"}) {
      SceneObject& k = r.createObject(name);
      k.transform().setPosition({name[0] == 'B' ? 2.0f : 7.0f, 0, 0});
      k.add<BoxCollider>(Vec3(1)).setTrigger(name[0] == 'G');
      k.add<RigidBody>().setKinematic(true);
    }
    SceneObject& p = r.createObject("Paddle");
    p.add<BoxCollider>(Vec3(1, 1, 1.2f));
    p.add<RigidBody>().setKinematic(true);
    p.add<Slider>().moving = true;
    p.add<ContactLog>();
  });
  advance(5.0);  // to x = 10: overlapping the wall all the way
  EXPECT_NEAR(obj("Paddle").transform().position().x, 10.0f, 0.05f);  // nothing stopped it
  EXPECT_EQ(obj("Paddle").get<ContactLog>()->events,
            (std::vector<std::string>{"enter:Gate", "exit:Gate", "enter:Ghost", "exit:Ghost"}));
}

TEST_F(PhysicsTest, SettingTheTransformTeleportsWithoutKinematicVelocity) {
  loadScene("teleport", [&](Runtime& r) {
    SceneObject& k = r.createObject("Mover");
    k.add<BoxCollider>();
    k.add<RigidBody>().setKinematic(true);
    SceneObject& d = ball(r, "Ball", {0, 5, 0});
    d.get<RigidBody>()->setUseGravity(false);
    d.get<RigidBody>()->setVelocity({1, 0, 0});
  });
  frames(3);
  obj("Mover").transform().setPosition({50, 0, 0});
  obj("Ball").transform().setPosition({0, 20, 0});
  frames(2);
  EXPECT_EQ(body("Mover").velocity(), Vec3(0.0f));
  EXPECT_NEAR(body("Mover").position().x, 50.0f, 1e-5f);
  EXPECT_NEAR(body("Ball").velocity().x, 1.0f, 1e-5f);  // a dynamic body keeps its velocity
  EXPECT_NEAR(obj("Ball").transform().position().y, 20.0f, 1e-5f);
}

// --- locks ---

TEST_F(PhysicsTest, LockedBodyStaysInItsPlaneUnderGravityAndImpacts) {
  loadScene("locks", [&](Runtime& r) {
    SceneObject& b = r.createObject("Flyer");
    b.transform().setPosition({0, 1, 0});
    b.add<BoxCollider>(Vec3(1, 1, 1));
    b.add<RigidBody>().setConstraints(Lock::PositionY | Lock::RotationX | Lock::RotationZ);
    SceneObject& s = ball(r, "Shot", {-5, 1.3f, 0.4f}, 0.25f, 3.0f);
    s.get<RigidBody>()->setUseGravity(false);
    s.get<RigidBody>()->setVelocity({10, -2, 0});
  });
  advance(2.0);
  const Transform& t = obj("Flyer").transform();
  EXPECT_FLOAT_EQ(t.position().y, 1.0f);
  EXPECT_GT(t.position().x, 0.05f);  // it was hit
  EXPECT_NEAR(t.rotation().x, 0.0f, 1e-5f);
  EXPECT_NEAR(t.rotation().z, 0.0f, 1e-5f);
  EXPECT_GT(std::abs(t.rotation().y), 1e-4f);  // free about y, and the off-centre hit turned it
}

// --- queries ---

TEST_F(PhysicsTest, OverlapSphereRespectsLayerMaskAndRadius) {
  loadScene("query", [&](Runtime& r) {
    staticBox(r, "A", {0, 0, 0}, {1, 1, 1});
    staticBox(r, "B", {3, 0, 0}, {1, 1, 1}).setLayer(3);
    ball(r, "C", {6, 0, 0}).setLayer(3);
    SceneObject& t = staticBox(r, "T", {0, 3, 0}, {1, 1, 1});
    t.get<BoxCollider>()->setTrigger(true);
  });
  struct Case {
    float radius;
    std::uint32_t mask;
    bool triggers;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {0.1f, kAllLayers, true, {"A"}},
      {2.4f, kAllLayers, true, {"A"}},  // B's face is 2.5 away, T's 2.5
      {2.6f, kAllLayers, true, {"A", "B", "T"}},
      {2.6f, kAllLayers, false, {"A", "B"}},
      {2.6f, layerBit(3), true, {"B"}},
      {2.6f, layerBit(0), true, {"A", "T"}},
      {5.6f, layerBit(3), true, {"B", "C"}},
      {5.4f, layerBit(3), true, {"B"}},
      {100.0f, 0u, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("radius " + std::to_string(c.radius) + " mask " + std::to_string(c.mask));
    std::vector<std::string> names;
    for (Collider* col : world().overlapSphere({0, 0, 0}, c.radius, c.mask, c.triggers)) names.push_back(col->object().name());
    EXPECT_EQ(names, c.expected);
  }
  RaycastHit hit;
  ASSERT_TRUE(world().raycast({-10, 0, 0}, {1, 0, 0}, 100.0f, &hit, layerBit(3)));
  EXPECT_EQ(hit.collider->object().name(), "B");
  EXPECT_NEAR(hit.distance, 12.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
}

// --- explosion ---

TEST_F(PhysicsTest, ExplosionPushFallsOffLinearlyFromTheSurfaceToTheRadius) {
  struct Case {
    Vec3 position;  // of a sphere of radius 0.5; the surface lies 0.5 nearer
    float expectedSpeed;
    Vec3 direction;
  };
  // force 10 as an impulse on 2 kg: full push 5 units/s, radius 5.
  const std::vector<Case> cases = {
      {{0, 0, 0}, 5.0f, {0, 1, 0}},      // centre inside: full push, straight up
      {{0.5f, 0, 0}, 5.0f, {1, 0, 0}},   // surface at the centre
      {{3.0f, 0, 0}, 2.5f, {1, 0, 0}},   // surface halfway
      {{0, 0, -5.5f}, 0.0f, {0, 0, -1}}, // surface at the radius
      {{7.0f, 0, 0}, 0.0f, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.position.x) + "," + std::to_string(c.position.z));
    restart(1);
    loadScene("boom", [&](Runtime& r) { ball(r, "Body", c.position, 0.5f, 2.0f).get<RigidBody>()->setUseGravity(false); });
    body("Body").addExplosionForce(10.0f, {0, 0, 0}, 5.0f, 0.0f, ForceMode::Impulse);
    const Vec3 v = body("Body").velocity();
    EXPECT_NEAR(glm::length(v), c.expectedSpeed, 1e-4f);
    if (c.expectedSpeed > 0) {
      EXPECT_NEAR(glm::dot(glm::normalize(v), c.direction), 1.0f, 1e-5f);
    }
  }
  // As a force it acts over one step: Δv = F·dt/m.
  restart(1);
  loadScene("boom", [&](Runtime& r) { ball(r, "Body", {0.5f, 0, 0}, 0.5f, 2.0f).get<RigidBody>()->setUseGravity(false); });
  body("Body").addExplosionForce(1000.0f, {0, 0, 0}, 5.0f);
  frames(2);  // the first frame holds one step
  EXPECT_NEAR(body("Body").velocity().x, 1000.0f * 0.02f / 2.0f, 1e-3f);
}

// --- contacts ---

TEST_F(PhysicsTest, LandingContactsPointUpAtTheFloorOncePerEpisode) {
  loadScene("land", [&](Runtime& r) {
    staticBox(r, "Floor", {0, -0.5f, 0}, {20, 1, 20}).add<ContactLog>();
    ball(r, "Ball", {1, 3, 2}).add<ContactLog>();
  });
  advance(4.0);
  const ContactLog& b = *obj("Ball").get<ContactLog>();
  ASSERT_EQ(b.hits.size(), 1u);
  const Collision& hit = b.hits[0];
  ASSERT_FALSE(hit.contacts.empty());
  for (const ContactPoint& cp : hit.contacts) {
    EXPECT_NEAR(cp.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(cp.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(cp.point.x, 1.0f, 0.05f);
    EXPECT_NEAR(cp.point.z, 2.0f, 0.05f);
  }
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_GT(hit.relativeVelocity.y, 5.0f);  // the floor rushes up at the falling ball
  const ContactLog& f = *obj("Floor").get<ContactLog>();
  ASSERT_EQ(f.hits.size(), 1u);
  EXPECT_EQ(f.events[0], "hit:Ball");
  EXPECT_NEAR(f.hits[0].contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(f.hits[0].contacts[0].point.y, 0.0f, 0.2f);  // on the ball, which sank in a little
  EXPECT_EQ(f.hits[0].rigidbody, obj("Ball").get<RigidBody>());
}

// --- determinism ---

TEST_F(PhysicsTest, TwoIdenticalRunsGiveIdenticalPositionsAfterAThousandSteps) {
  auto run = [&] {
    restart(7);
    loadScene("pile", [&](Runtime& r) {
      staticBox(r, "Floor", {0, -0.5f, 0}, {20, 1, 20});
      for (int i = 0; i < 4; ++i) staticBox(r, "Wall" + std::to_string(i), {i < 2 ? (i ? 6.f : -6.f) : 0.f, 2, i >= 2 ? (i == 3 ? 6.f : -6.f) : 0.f},
                                            i < 2 ? Vec3(1, 4, 13) : Vec3(13, 4, 1));
      for (int i = 0; i < 20; ++i) {
        const Vec3 p(r.random().range(-4.0f, 4.0f), 1.0f + float(i) * 0.7f, r.random().range(-4.0f, 4.0f));
        SceneObject& o = r.createObject("Body" + std::to_string(i));
        o.transform().setPosition(p);
        if (i % 2) o.add<SphereCollider>(0.4f);
        else o.add<BoxCollider>(Vec3(0.8f, 0.5f, 0.6f));
        RigidBody& rb = o.add<RigidBody>();
        rb.setVelocity({r.random().range(-5.0f, 5.0f), 0, r.random().range(-5.0f, 5.0f)});
      }
    });
    while (rt().time().physicsStepCount < 1000) frames(1);
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
      const Transform& t = obj(("Body" + std::to_string(i)).c_str()).transform();
      for (float f : {t.position().x, t.position().y, t.position().z, t.rotation().x, t.rotation().y, t.rotation().z, t.rotation().w})
        out.push_back(f);
    }
    return out;
  };
  const std::vector<float> first = run();
  const std::vector<float> second = run();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

// --- membership ---

TEST_F(PhysicsTest, CollidersJoinAndLeaveWithTheirObjectsAndTheScene) {
  loadScene("members", [&](Runtime& r) {
    staticBox(r, "Box", {0, 0, 0}, {1, 1, 1});
    SceneObject& car = ball(r, "Car", {5, 0, 0});
    car.get<RigidBody>()->setUseGravity(false);
    SceneObject& wheel = r.createObject("Wheel", &car);
    wheel.transform().setLocalPosition({0, 0, 2});
    wheel.add<SphereCollider>(0.5f);
  });
  auto names = [&](Vec3 c, float radius) {
    std::vector<std::string> n;
    for (Collider* col : world().overlapSphere(c, radius)) n.push_back(col->object().name());
    return n;
  };
  EXPECT_EQ(world().colliderCount(), 3);
  EXPECT_EQ(world().bodyCount(), 1);
  // The child collider moves with the body.
  EXPECT_EQ(obj("Wheel").get<Collider>()->attachedRigidbody(), obj("Car").get<RigidBody>());
  body("Car").setVelocity({0, 0, 5});
  advance(1.0);
  EXPECT_EQ(names({5, 0, 5}, 0.1f), std::vector<std::string>{"Car"});
  EXPECT_EQ(names({5, 0, 5 + 2}, 0.1f), std::vector<std::string>{"Wheel"});
  // Disabled, deactivated, removed: gone from the world.
  obj("Box").get<Collider>()->setEnabled(false);
  EXPECT_TRUE(names({0, 0, 0}, 0.1f).empty());
  obj("Box").get<Collider>()->setEnabled(true);
  EXPECT_EQ(names({0, 0, 0}, 0.1f), std::vector<std::string>{"Box"});
  obj("Car").setActive(false);
  EXPECT_EQ(world().colliderCount(), 1);
  EXPECT_EQ(world().bodyCount(), 0);
  rt().remove(obj("Box"));
  frames(1);
  EXPECT_EQ(world().colliderCount(), 0);
  loadScene("next", [&](Runtime& r) { staticBox(r, "Other", {0, 0, 0}, {1, 1, 1}); });
  EXPECT_EQ(world().colliderCount(), 1);
  EXPECT_EQ(names({0, 0, 0}, 0.1f), std::vector<std::string>{"Other"});
}

// Many static colliders changing in the same step, each in its own way: every change is
// taken up by that step's one pass over the statics.
TEST_F(PhysicsTest, StaticCollidersChangingTogetherAreAllSyncedInOneStep) {
  loadScene("row", [&](Runtime& r) {
    for (int k = 0; k < 10; ++k) staticBox(r, "S" + std::to_string(k), {3.0f * k, 0, 0}, {1, 1, 1});
  });
  auto at = [&](Vec3 p, std::uint32_t mask = kAllLayers) {
    std::vector<std::string> n;
    for (Collider* col : world().overlapSphere(p, 0.1f, mask)) n.push_back(col->object().name());
    return n;
  };
  using Names = std::vector<std::string>;
  frames(2);
  obj("S1").transform().setPosition({3, 0, 10});       // moved
  for (const char* name : {"S2", "S3", "S5"})          // grown: rebuilt
    obj(name).transform().setLocalScale({3, 3, 3});
  obj("S4").setLayer(3);                               // another layer: rebuilt
  rt().remove(obj("S6"));                              // gone
  obj("S7").transform().setPosition({21, 0, -10});     // moved and grown
  obj("S7").transform().setLocalScale({3, 3, 3});
  frames(2);
  // Queries sync too, so the last change in record order is asked first.
  EXPECT_EQ(at({21 + 1.3f, 0, -10}), Names{"S7"});
  EXPECT_EQ(at({0, 0, 0}), Names{"S0"});
  EXPECT_EQ(at({3, 0, 0}), Names{});
  EXPECT_EQ(at({3, 0, 10}), Names{"S1"});
  for (int k : {2, 3, 5}) EXPECT_EQ(at({3.0f * k + 1.3f, 0, 0}), Names{"S" + std::to_string(k)}) << k;
  EXPECT_EQ(at({12, 0, 0}, layerBit(3)), Names{"S4"});
  EXPECT_EQ(at({12, 0, 0}, layerBit(0)), Names{});
  EXPECT_EQ(at({18, 0, 0}), Names{});
  EXPECT_EQ(at({21 + 1.3f, 0, -10}), Names{"S7"});
  EXPECT_EQ(at({24, 0, 0}), Names{"S8"});
  EXPECT_EQ(world().colliderCount(), 9);
  // Nothing left pending: a further step changes nothing.
  frames(2);
  EXPECT_EQ(at({3, 0, 10}), Names{"S1"});
  EXPECT_EQ(at({21 + 1.3f, 0, -10}), Names{"S7"});
}

// Statics placed through their parents: a move anywhere up the chain, a new parent and a
// removal in the same frame as a move are all taken up.
TEST_F(PhysicsTest, StaticCollidersFollowTheirParentsMovesAndNewParents) {
  loadScene("nested", [&](Runtime& r) {
    SceneObject& stage = r.createObject("Stage");
    SceneObject& wing = r.createObject("Wing");
    wing.transform().setParent(&stage.transform());
    staticBox(r, "Near", {0, 0, 0}, {1, 1, 1}).transform().setParent(&wing.transform());
    staticBox(r, "Far", {10, 0, 0}, {1, 1, 1}).transform().setParent(&wing.transform());
    staticBox(r, "Loose", {0, 0, 20}, {1, 1, 1});
    r.createObject("Carrier");  // nothing below it yet
    staticBox(r, "Doomed", {0, 0, 30}, {1, 1, 1}).transform().setParent(&stage.transform());
  });
  auto at = [&](Vec3 p) {
    std::vector<std::string> n;
    for (Collider* col : world().overlapSphere(p, 0.1f)) n.push_back(col->object().name());
    return n;
  };
  using Names = std::vector<std::string>;
  frames(2);
  obj("Stage").transform().setPosition({0, 5, 0});  // the grandparent: both boxes of the wing go up
  rt().remove(obj("Doomed"));                       // moved with the stage, and gone in the same frame
  frames(2);
  EXPECT_EQ(at({0, 5, 0}), Names{"Near"});
  EXPECT_EQ(at({10, 5, 0}), Names{"Far"});
  EXPECT_EQ(at({0, 0, 0}), Names{});
  EXPECT_EQ(at({0, 5, 30}), Names{});

  obj("Carrier").transform().setPosition({0, 5, 0});
  obj("Loose").transform().setParent(&obj("Carrier").transform(), false);  // now placed by the carrier
  obj("Far").transform().setParent(nullptr);                               // keeps its place, left behind
  frames(2);
  EXPECT_EQ(at({0, 5, 20}), Names{"Loose"});
  obj("Carrier").transform().setLocalPosition({0, 5, -3});
  obj("Wing").transform().setLocalPosition({0, 0, -3});
  frames(2);
  EXPECT_EQ(at({0, 5, 17}), Names{"Loose"});
  EXPECT_EQ(at({0, 5, -3}), Names{"Near"});
  EXPECT_EQ(at({10, 5, 0}), Names{"Far"});
  obj("Stage").setLayer(3);  // the stage's own layer: none of its colliders sits on it
  obj("Near").setLayer(3);
  frames(2);
  std::vector<std::string> onThree;
  for (Collider* col : world().overlapSphere({0, 5, -3}, 0.1f, layerBit(3))) onThree.push_back(col->object().name());
  EXPECT_EQ(onThree, Names{"Near"});
}

// A change of which layers meet reaches the statics already in the world, moved or not.
TEST_F(PhysicsTest, LayersThatStopMeetingLetABallFallThroughAStillFloor) {
  loadScene("floor", [&](Runtime& r) {
    staticBox(r, "Floor", {0, -0.5f, 0}, {10, 1, 10}).setLayer(3);
    ball(r, "Ball", {0, 0.5f, 0}).setLayer(4);
  });
  frames(30);
  EXPECT_NEAR(obj("Ball").transform().position().y, 0.5f, 0.05f);  // resting on the floor
  world().setLayersCollide(3, 4, false);
  frames(60);
  EXPECT_LT(obj("Ball").transform().position().y, -3.0f);
}

}  // namespace
