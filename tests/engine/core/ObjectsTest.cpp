// Finding, removing and referencing scene objects.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "tests/testkit/TestRuntime.h"

namespace {

using testkit::Probe;

// Adds nothing to the base fixture. The tests change the scene and then run frames(n) or
// advance(seconds), because removals and scene loads requested through the runtime take effect
// only within a frame. What a Probe records ends up in hooks.
class ObjectsTest : public testkit::RuntimeTest {};

// Removes another object from inside its own onFrame.
class Remover : public engine::Component {
 public:
  // A Ref and not a raw pointer, because this component outlives its target and must be able to
  // see that it is gone.
  engine::Ref<engine::SceneObject> target;
  bool sawTargetInSameFrame = false;
  void onFrame() override {
    // Needed from the second frame on: by then the target is removed, the Ref reads null and must
    // not be dereferenced.
    if (!target) return;
    remove(*target);
    sawTargetInSameFrame = target.get() != nullptr;  // removal waits for the removal point
  }
};

TEST_F(ObjectsTest, RefReadsNullOnceTheObjectIsRemoved) {
  loadScene("s", [](engine::Runtime& rt) {
    rt.createObject("A");
    rt.createObject("B");
  });
  engine::Ref<engine::SceneObject> a = rt().find("A");
  ASSERT_TRUE(a);
  // This only marks A. From here the two ways of looking differ: a Ref still reads the object,
  // while a search by name already skips it.
  rt().remove(*a);
  EXPECT_TRUE(a) << "still there until the frame's removal point";
  EXPECT_EQ(rt().find("A"), nullptr) << "an object marked for removal is never found";
  frames(1);
  EXPECT_FALSE(a);
  EXPECT_NE(rt().find("B"), nullptr);
}

TEST_F(ObjectsTest, RemovalInsideAHookIsDeferred) {
  loadScene("s", [](engine::Runtime& rt) {
    rt.createObject("Victim");
    rt.createObject("Killer").add<Remover>();
  });
  // A raw pointer is enough here, since Killer itself is never removed in this test.
  auto* remover = rt().find("Killer")->get<Remover>();
  remover->target = rt().find("Victim");
  frames(1);
  EXPECT_TRUE(remover->sawTargetInSameFrame);
  EXPECT_FALSE(remover->target);
}

TEST_F(ObjectsTest, DelayedRemovalTakesPlaceAfterItsTime) {
  loadScene("s", [&](engine::Runtime& rt) {
    auto& parent = rt.createObject("Parent");
    rt.createObject("Child", &parent).add<Probe>(&hooks);
  });
  // Taken before the removal, so that the child's end can be seen without touching a destroyed
  // object.
  engine::Ref<engine::SceneObject> child = rt().find("Child");
  rt().remove(*rt().find("Parent"), 0.5);
  // 0.45 s is short of the 0.5 s delay; the 0.1 s further down brings the total to 0.55 s and past
  // it.
  advance(0.45);
  EXPECT_TRUE(child);
  EXPECT_NE(rt().find("Parent"), nullptr) << "found until its removal is due";
  advance(0.1);
  EXPECT_FALSE(child) << "children go with their parent";
  // The child's own remove hook runs although only the parent was named in the call, and it is the
  // last hook recorded.
  EXPECT_EQ(hooks.back(), "Child:remove");
}

TEST_F(ObjectsTest, FindRulesByNameTagAndChild) {
  loadScene("s", [](engine::Runtime& rt) {
    auto& root = rt.createObject("Root");
    auto& hidden = rt.createObject("Hidden", &root);
    hidden.setActive(false);
    // Deep is never switched off itself. It counts as inactive because its parent is, which is
    // what the searches below depend on.
    rt.createObject("Deep", &hidden).setTag("Player");
    rt.createObject("Twin").setTag("Player");
    rt.createObject("Twin");
  });
  EXPECT_EQ(rt().find("Hidden"), nullptr) << "inactive objects are not found by name";
  EXPECT_EQ(rt().find("Deep"), nullptr);
  // A slash in the name walks down one level per part.
  ASSERT_NE(rt().find("Root")->findChild("Hidden/Deep"), nullptr) << "children are found inactive too";
  EXPECT_EQ(rt().find("Twin")->tag(), "Player") << "first in hierarchy order";
  // Only the tagged Twin counts: Deep has the tag too but sits under an inactive parent. Once
  // Hidden is switched on, the count becomes 2.
  EXPECT_EQ(rt().findAllWithTag("Player").size(), 1u);
  rt().find("Root")->findChild("Hidden")->setActive(true);
  EXPECT_EQ(rt().findAllWithTag("Player").size(), 2u);
}

TEST_F(ObjectsTest, ReparentKeepsWorldPlacementOrNot) {
  loadScene("s", [](engine::Runtime& rt) {
    auto& p = rt.createObject("P");
    p.transform().setPosition({10, 0, 0});
    p.transform().setEulerAngles({0, 90, 0});
    rt.createObject("C").transform().setPosition({0, 0, 1});
  });
  auto& p = rt().find("P")->transform();
  auto& c = rt().find("C")->transform();
  // With true the world position stays at (0,0,1) and the local one is recomputed to suit the
  // parent.
  c.setParent(&p, true);
  EXPECT_NEAR(glm::distance(c.position(), engine::Vec3(0, 0, 1)), 0.0f, 1e-5f);
  // Detaching keeps the world position too, so the local position is (0,0,1) again. The next call
  // keeps that local value and lets the world position move: 10 from the parent plus 1 along its
  // turned z axis gives (11,0,0).
  c.setParent(nullptr);
  c.setParent(&p, false);
  // Local (0,0,1) under a parent turned 90 degrees: +z becomes +x.
  EXPECT_NEAR(glm::distance(c.position(), engine::Vec3(11, 0, 0)), 0.0f, 1e-5f);
}

// World values are cached along the parent chain: after any change anywhere above, every
// world getter of a grandchild must equal the chain of local matrices computed afresh, to the bit.
TEST_F(ObjectsTest, WorldValuesFollowEveryChangeAboveThemExactly) {
  loadScene("s", [](engine::Runtime& rt) {
    auto& a = rt.createObject("A");
    auto& b = rt.createObject("B", &a);
    rt.createObject("C", &b).transform().setLocalPosition({0.5f, -1.0f, 2.0f});
    rt.createObject("D").transform().setLocalEulerAngles({10, 20, 30});
  });
  engine::Transform& a = rt().find("A")->transform();
  engine::Transform& b = *a.find("B");
  engine::Transform& c = *b.find("C");
  engine::Transform& d = rt().find("D")->transform();
  // Three different non-zero components, so that a swapped or dropped axis shows up.
  const engine::Vec3 probe(0.25f, 3.0f, -1.5f);
  // Rebuilds C's world values from local values alone and compares the getters with them. It runs
  // after each change, so a cache that a change failed to invalidate shows up at that step, named
  // by the trace.
  auto expectFresh = [&](const char* step) {
    SCOPED_TRACE(step);
    // From the root down, as a parent's world matrix times its child's local one.
    std::vector<const engine::Transform*> chain;
    // Each ancestor is inserted at the front, so the root comes first. The walk follows the
    // parents of the moment, so the check still holds after B moves to another root.
    for (const engine::Transform* t = &c; t; t = t->parent()) chain.insert(chain.begin(), t);
    engine::Mat4 m = chain.front()->localMatrix();
    engine::Quat q = chain.front()->localRotation();
    for (size_t i = 1; i < chain.size(); ++i) {
      // The order of the products matters for more than the geometry: float products grouped in
      // another way can differ in the last bit, and the comparisons are exact. The rotation is
      // normalised at each level for the same reason.
      m = m * chain[i]->localMatrix();
      q = glm::normalize(q * chain[i]->localRotation());
    }
    // Reading twice: the second read comes from the cache.
    for (int read = 0; read < 2; ++read) {
      EXPECT_EQ(c.localToWorld(), m);
      EXPECT_EQ(c.worldToLocal(), glm::inverse(m));
      EXPECT_EQ(c.transformPoint(probe), engine::Vec3(m * engine::Vec4(probe, 1.0f)));
      EXPECT_EQ(c.inverseTransformPoint(probe), engine::Vec3(glm::inverse(m) * engine::Vec4(probe, 1.0f)));
      EXPECT_EQ(c.rotation(), q);
      const engine::Mat4 parentWorld = b.localToWorld();
      // The position is expected from the parent's matrix and the local position, the same
      // arithmetic as the getter's, so that the bits agree.
      EXPECT_EQ(c.position(), engine::Vec3(parentWorld * engine::Vec4(c.localPosition(), 1.0f)));
    }
  };
  // The steps build on one another, so their order matters. The first changes nothing and fills
  // the caches that the later ones must invalidate. When the former root moves, B hangs under D,
  // so C must stay where it is.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"start", [] {}},
      {"root moved", [&] { a.setLocalPosition({3, 1, -2}); }},
      {"root turned", [&] { a.setLocalEulerAngles({0, 75, 5}); }},
      {"root scaled", [&] { a.setLocalScale({2, 0.5f, 1.5f}); }},
      {"middle moved in world", [&] { b.setPosition({-4, 2, 7}); }},
      {"middle turned in world", [&] { b.setRotation(engine::fromEuler({30, 0, 60})); }},
      {"own local position", [&] { c.setLocalPosition({1, 1, 1}); }},
      {"middle under another root", [&] { b.setParent(&d, true); }},
      {"the new root moved", [&] { d.setLocalPosition({9, -3, 4}); }},
      {"the former root moved", [&] { a.setLocalPosition({-8, 0, 0}); }},
      {"middle detached", [&] { b.setParent(nullptr, false); }},
      {"middle back without keeping its place", [&] { b.setParent(&a, false); }},
      {"root turned about an axis", [&] { a.rotateAround({1, 1, 0}, 40.0f); }},
  };
  for (const auto& [name, change] : changes) {
    change();
    expectFresh(name);
  }
}

TEST_F(ObjectsTest, DetachedChildrenAreRootsOfTheirSceneAndAttachedRootsAreNot) {
  loadScene("s", [](engine::Runtime& rt) {
    auto& p = rt.createObject("P");
    rt.createObject("C", &p);
    rt.createObject("R");
  });
  // Counts entries in the full object list instead of using find, which stops at the first match
  // and would hide an object listed twice.
  auto count = [&](const char* name) {
    int n = 0;
    for (engine::SceneObject* o : rt().objects()) n += o->name() == name;
    return n;
  };
  engine::SceneObject& p = *rt().find("P");
  engine::SceneObject& c = *rt().find("C");
  c.transform().setParent(nullptr);
  rt().remove(p);  // the detached child outlives its former parent
  frames(1);
  // ASSERT, because the reference c is used below and must still point to a living object.
  ASSERT_EQ(rt().find("C"), &c);
  EXPECT_EQ(count("C"), 1);
  engine::SceneObject& r = *rt().find("R");
  r.transform().setParent(&c.transform());
  EXPECT_EQ(count("R"), 1);  // listed once, under its new parent
  // R now hangs under C, so removing C must take R with it.
  rt().remove(c);
  frames(1);
  EXPECT_EQ(rt().find("R"), nullptr);
  // A scene load takes the detached object along with the rest.
  loadScene("t", [](engine::Runtime& rt) { rt.createObject("Q"); });
  EXPECT_EQ(static_cast<int>(rt().objects().size()), 1);
}

TEST_F(ObjectsTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    engine::Vec3 in, out;
  } cases[] = {
      {{0, -90, 0}, {0, 270, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, 0, 0}, {350, 0, 0}},
      {{0, 0, 360}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const engine::Vec3 e = engine::toEuler(engine::fromEuler(c.in));
    for (int i = 0; i < 3; ++i) {
      float d = std::fmod(std::abs(e[i] - c.out[i]), 360.0f);
      // Takes the shorter way round the circle: 359.9999 against 0 differs by 0.0001, not by
      // nearly 360.
      EXPECT_LT(std::min(d, 360.0f - d), 1e-3f) << "axis " << i << " of (" << c.in.x << "," << c.in.y << "," << c.in.z << ")";
      EXPECT_GE(e[i], 0.0f);
      // 360 itself is outside the range, so a full turn must read back as 0.
      EXPECT_LT(e[i], 360.0f);
    }
  }
  // A positive yaw takes +z to +x.
  const engine::Vec3 f = engine::fromEuler({0, 90, 0}) * engine::Vec3(0, 0, 1);
  EXPECT_NEAR(f.x, 1.0f, 1e-6f);
  // The pitch alone is the same float as the pitch of all three, straight up and down too.
  for (const engine::Vec3 in : {engine::Vec3(0, 0, 0), engine::Vec3(10, 20, 30), engine::Vec3(-10, 200, 5),
                                engine::Vec3(89.9999f, 0, 0), engine::Vec3(90, 45, 0), engine::Vec3(-90, 0, 12),
                                engine::Vec3(180, 0, 0), engine::Vec3(271, 33, 300), engine::Vec3(45, 90, 90)}) {
    // Scaling by 1.5 keeps the rotation but breaks unit length, so both functions are compared on
    // input that isn't a unit quaternion.
    const engine::Quat q = engine::fromEuler(in) * 1.5f;  // not normalised
    EXPECT_EQ(engine::toEulerPitch(q), engine::toEuler(q).x) << in.x << "," << in.y << "," << in.z;
  }
}

TEST_F(ObjectsTest, KeptObjectSurvivesSceneLoadsAndUnknownSceneIsIgnored) {
  // Registered before loadScene adds "s", which is why its build index is 0 further down.
  rt().scenes().add("other", [](engine::Runtime& rt) { rt.createObject("Fresh"); });
  loadScene("s", [](engine::Runtime& rt) {
    rt.keepAcrossLoads(rt.createObject("Keeper"));
    rt.createObject("Local");
  });
  // Collects log messages from this point on, so it must exist before the call that is expected to
  // log.
  engine::log::Capture logs;
  rt().loadScene("no such scene");
  // The request is handled within a frame. An unknown name is logged there and the current scene
  // stays loaded.
  frames(1);
  EXPECT_TRUE(logs.contains("unknown scene \"no such scene\""));
  EXPECT_EQ(rt().sceneName(), "s");
  rt().loadScene("other");
  // At the switch Local goes with its scene, Keeper stays and Fresh is built.
  frames(1);
  EXPECT_EQ(rt().sceneName(), "other");
  EXPECT_EQ(rt().sceneBuildIndex(), 0) << "registered first";
  EXPECT_NE(rt().find("Keeper"), nullptr);
  EXPECT_EQ(rt().find("Local"), nullptr);
  EXPECT_NE(rt().find("Fresh"), nullptr);
}

// A hook that throws is logged with the object's name and does not stop the frame.
class Thrower : public engine::Component {
 public:
  void onFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(ObjectsTest, ExceptionsNeverCrossAHook) {
  loadScene("s", [&](engine::Runtime& rt) {
    rt.createObject("Bad").add<Thrower>();
    rt.createObject("Good").add<Probe>(&hooks);
  });
  engine::log::Capture logs;
  frames(2);
  EXPECT_TRUE(logs.contains("onFrame on \"Bad\" failed: boom"));
  // Good comes after Bad in the frame order, so two entries show that the throw neither skips
  // later components nor ends the following frame.
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "Good:frame"), 2);
}

// Component lookups by type follow every change of the hierarchy (they read lists kept
// between changes): new components and objects, activation, re-parenting, delayed
// removal, objects kept across a load, and types reached by a cross-cast.
struct Labelled : engine::Component {
  explicit Labelled(std::string l) : label(std::move(l)) {}
  std::string label;
};
struct Marked {
  // Marked is not a component. The virtual destructor makes it polymorphic, which the dynamic_cast
  // from Labelled further down needs.
  virtual ~Marked() = default;
};
// Found under either base: as Labelled, and as Marked through a cross-cast to a second base at
// another address.
struct LabelledMarked : Labelled, Marked {
  using Labelled::Labelled;
};
struct Other : engine::Component {};

TEST_F(ObjectsTest, ComponentLookupsByTypeFollowEveryChangeOfTheHierarchy) {
  using Labels = std::vector<std::string>;
  // Searches anew at each call. Calling it between changes is the point: the lists are filled
  // before a change and must be right after it.
  auto labels = [&] {
    Labels out;
    for (Labelled* l : rt().findAllComponents<Labelled>()) out.push_back(l->label);
    return out;
  };
  auto first = [&] {
    Labelled* l = rt().findComponent<Labelled>();
    return l ? l->label : std::string("none");
  };
  rt().scenes().add("next", [](engine::Runtime& rt) { rt.createObject("E").add<Labelled>("e"); });
  loadScene("s", [](engine::Runtime& rt) {
    auto& a = rt.createObject("A");
    a.add<Labelled>("a1");
    a.add<Labelled>("a2");
    rt.createObject("B", &a).add<Labelled>("b");
    rt.createObject("C").add<Other>();
    auto& d = rt.createObject("D");
    d.setActive(false);
    d.add<Labelled>("d");
  });
  // Objects come in hierarchy order, a child right after its parent, and components in the order
  // they were added. D is inactive, so its label is missing.
  EXPECT_EQ(labels(), (Labels{"a1", "a2", "b"}));
  EXPECT_EQ(first(), "a1");
  EXPECT_EQ(rt().findComponent<Other>(), rt().find("C")->get<Other>());

  rt().find("C")->add<Labelled>("c");
  EXPECT_EQ(labels(), (Labels{"a1", "a2", "b", "c"}));
  // By index, because find skips inactive objects; A, B, C and D are listed in that order.
  rt().objects()[3]->setActive(true);  // D
  EXPECT_EQ(labels(), (Labels{"a1", "a2", "b", "c", "d"}));
  // B moves behind d, as children follow their parent. It also leaves A, so it survives A's
  // removal below.
  rt().find("B")->transform().setParent(&rt().find("D")->transform());
  EXPECT_EQ(labels(), (Labels{"a1", "a2", "c", "d", "b"}));

  rt().remove(*rt().find("A"), 0.5);
  advance(0.25);
  EXPECT_EQ(first(), "a1") << "listed until its removal is due";
  // 0.75 s in all, past the 0.5 s delay.
  advance(0.5);
  EXPECT_EQ(labels(), (Labels{"c", "d", "b"}));
  EXPECT_EQ(first(), "c");

  rt().keepAcrossLoads(*rt().find("C"));
  rt().loadScene("next");
  // D and B go with their scene; C alone was marked to be kept.
  frames(1);
  EXPECT_EQ(labels(), (Labels{"e", "c"})) << "the scene's objects first, then the kept ones";
  // An empty result is asked for first, so the spawn below must also update a list that had no
  // entries.
  EXPECT_EQ(rt().findAllComponents<Marked>().size(), 0u);
  const engine::Template marked{"Marked", [](engine::SceneObject& root) { root.add<LabelledMarked>("m"); }};
  rt().spawn(marked, {}, {});
  ASSERT_EQ(rt().findAllComponents<Marked>().size(), 1u);
  // The found pointer must be the Marked part of that same object, not the Labelled address taken
  // as a Marked.
  EXPECT_EQ(rt().findAllComponents<Marked>()[0], dynamic_cast<Marked*>(rt().find("Marked(Clone)")->get<Labelled>()));
  std::vector<Labelled*> kept;  // a caller's own buffer, refilled
  rt().findAllComponents(kept);
  EXPECT_EQ(kept.size(), 3u);
  // A spawned object joins the current scene, so it is listed before the kept C.
  EXPECT_EQ(labels(), (Labels{"e", "m", "c"}));
}

}  // namespace
