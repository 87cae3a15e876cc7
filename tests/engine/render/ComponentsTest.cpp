/*
 * Checks materials, cameras, lights and particle effects through their public calls, inside a test
 * runtime without drawing anything. Each test builds its objects in an otherwise empty scene, sets
 * fields directly on the components and compares the results with values worked out by hand. The
 * particle tests share a second fixture that gives their effects a common rate, lifetime and seed.
 * Time moves through the runtime's clock, except in the motion test, which steps its effect
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "tests/testkit/TestRuntime.h"

namespace {

using engine::Vec3;
using engine::Vec4;

class RenderComponents : public testkit::RuntimeTest {
 protected:
  // The first call loads a scene with nothing in it, because objects need one to live in; later
  // calls add to the same scene. A restart inside a test leads back here, and the name check then
  // decides whether a scene has to be loaded again.
  engine::SceneObject& object(const char* name) {
    if (rt().sceneName().empty()) loadScene("S", [](engine::Runtime&) {});
    return rt().createObject(name);
  }
};

TEST_F(RenderComponents, MaterialIsCopiedOnFirstChangeOnly) {
  auto shared = engine::Material::create({1, 0, 0, 1}, "Red");
  auto& a = object("A").add<engine::MeshRenderer>(engine::Mesh::box(), shared);
  auto& b = object("B").add<engine::MeshRenderer>(engine::Mesh::box(), shared);

  a.material().color = {0, 1, 0, 1};
  EXPECT_EQ(shared->color, Vec4(1, 0, 0, 1));  // the shared one is untouched
  EXPECT_NE(a.sharedMaterial(), shared);
  // Keeps the address from a second material() call, so that a renderer which copied on every
  // access would fail the comparison below.
  engine::Material* own = &a.material();
  EXPECT_EQ(own, a.sharedMaterial().get());  // the copy is made once
  EXPECT_EQ(a.sharedMaterial()->color, Vec4(0, 1, 0, 1));

  shared->color = {0, 0, 1, 1};  // a shared change reaches every user of it
  EXPECT_EQ(b.sharedMaterial()->color, Vec4(0, 0, 1, 1));

  auto team = engine::Material::create({1, 1, 0, 1}, "Team");
  a.setSharedMaterial(team);  // a new shared material replaces the own copy
  EXPECT_EQ(a.sharedMaterial(), team);
  // Writing through material() after the swap makes a fresh copy, this time of the team material,
  // whose own emission stays zero.
  a.material().emission = {1, 1, 1};
  EXPECT_EQ(team->emission, Vec3(0));

  auto tex = engine::Texture::checker(8, 2, Vec4(1), Vec4(0, 0, 0, 1));
  team->setTexture("_MainTex", tex);
  EXPECT_EQ(team->mainTexture(), tex);
  EXPECT_EQ(team->texture("_Missing"), nullptr);
  EXPECT_EQ(a.material().mainTexture(), nullptr);  // copied before the texture was set
}

TEST_F(RenderComponents, MultipleMaterialsPerSubMesh) {
  auto red = engine::Material::create({1, 0, 0, 1}), blue = engine::Material::create({0, 0, 1, 1});
  auto& r = object("R").add<engine::MeshRenderer>();
  // Three boxes against two materials, so that index 2 runs past the end of the material list.
  r.mesh = engine::Mesh::merge({{engine::Mesh::box(), engine::Mat4(1)}, {engine::Mesh::box(), engine::Mat4(1)},
                                {engine::Mesh::box(), engine::Mat4(1)}},
                               true);
  EXPECT_EQ(r.materialFor(0), nullptr);
  r.setSharedMaterials({red, blue});
  EXPECT_EQ(r.materialFor(0), red);
  EXPECT_EQ(r.materialFor(1), blue);
  EXPECT_EQ(r.materialFor(2), blue);  // fewer materials than sub-meshes: the last repeats
  // The plural accessor copies as well: the change lands in the renderer's own second material and
  // the shared blue keeps its colour.
  r.materials()[1]->color = {0, 1, 0, 1};
  EXPECT_EQ(blue->color, Vec4(0, 0, 1, 1));
}

TEST_F(RenderComponents, ActiveCameraPrefersTheMainCameraTag) {
  auto& first = object("Overview").add<engine::Camera>();
  EXPECT_EQ(engine::Camera::active(rt()), &first);
  auto& mainObj = object("Main Camera");
  mainObj.setTag("MainCamera");
  auto& main = mainObj.add<engine::Camera>();
  EXPECT_EQ(engine::Camera::active(rt()), &main);
  // Switching off the component and deactivating its object are separate states. Either one takes
  // the tagged camera out of the choice, which then falls back to the untagged one.
  main.setEnabled(false);
  EXPECT_EQ(engine::Camera::active(rt()), &first);
  main.setEnabled(true);
  mainObj.setActive(false);
  EXPECT_EQ(engine::Camera::active(rt()), &first);

  // Left-handed view: a point straight ahead lands in the middle, one to the right (+x)
  // on the right half, one above on the upper half (window y grows down).
  first.transform().setPosition({0, 0, -10});
  const engine::Vec2 size(320, 180);
  // The z of a screen point is its distance ahead of the camera: from -10 to the origin is 10. A
  // point at z = -20 lies behind, hence the negative value expected further down.
  const Vec3 centre = first.worldToScreenPoint({0, 0, 0}, size);
  EXPECT_NEAR(centre.x, 160, 1e-3);
  EXPECT_NEAR(centre.y, 90, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-4);
  EXPECT_GT(first.worldToScreenPoint({1, 0, 0}, size).x, 160);
  EXPECT_LT(first.worldToScreenPoint({0, 1, 0}, size).y, 90);
  EXPECT_LT(first.worldToScreenPoint({0, 0, -20}, size).z, 0);
}

TEST_F(RenderComponents, OrthographicMinimumWidthShowsMoreHeightInNarrowWindows) {
  auto& cam = object("Top").add<engine::Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 5.0f;
  // The half height is the larger of orthographicSize and this width divided by the aspect. At
  // 16:9 that is 8.8 / 1.778 = 4.95, so 5 stands; at 16:10 it is 5.5 and at 4:3 it is 6.6.
  cam.orthographicMinHalfWidth = 8.8f;
  cam.transform().setPosition({0, 0, -10});
  struct Case {
    engine::Vec2 window;
    float halfHeight;
  };
  // 16:9 is wide enough already; 16:10 and 4:3 grow the height so that x = ±8.8 stays in view.
  for (const Case& c : {Case{{1280, 720}, 5.0f}, Case{{1280, 800}, 8.8f / 1.6f}, Case{{1024, 768}, 8.8f * 0.75f}}) {
    SCOPED_TRACE(c.window.x);
    EXPECT_NEAR(cam.orthographicHalfHeight(c.window.x / c.window.y), c.halfHeight, 1e-4);
    EXPECT_GE(cam.worldToScreenPoint({-8.8f, 0, 0}, c.window).x, -1e-2);
    EXPECT_LE(cam.worldToScreenPoint({8.8f, 0, 0}, c.window).x, c.window.x + 1e-2);
    EXPECT_NEAR(cam.worldToScreenPoint({0, c.halfHeight, 0}, c.window).y, 0.0f, 1e-2);
  }
  // Zero turns the rule off: at aspect 0.75 a minimum of 8.8 would have asked for a half height of
  // about 11.7.
  cam.orthographicMinHalfWidth = 0.0f;
  EXPECT_FLOAT_EQ(cam.orthographicHalfHeight(0.75f), 5.0f);
}

TEST_F(RenderComponents, PerspectiveKeepsTheWidthOfItsAspectInNarrowWindows) {
  auto& cam = object("Eye").add<engine::Camera>();
  cam.fieldOfView = 30.0f;
  cam.widthOfAspect = 16.0f / 9.0f;
  cam.transform().setPosition({0, 0, -10});
  // The point at the right edge of a 16:9 window at depth 10.
  const float edge = 10.0f * std::tan(glm::radians(15.0f)) * 16.0f / 9.0f;
  // The edge point is at x = 4.76. It must meet the window border at all three aspects, so the
  // vertical angle has to open up as the window narrows.
  for (engine::Vec2 window : {engine::Vec2{1280, 720}, engine::Vec2{1280, 800}, engine::Vec2{1024, 768}}) {
    SCOPED_TRACE(window.x / window.y);
    EXPECT_NEAR(cam.worldToScreenPoint({edge, 0, 0}, window).x, window.x, 0.05f);
    EXPECT_NEAR(cam.worldToScreenPoint({-edge, 0, 0}, window).x, 0.0f, 0.05f);
  }
  // Wider windows keep the vertical field of view, and so does a camera without the rule.
  EXPECT_FLOAT_EQ(cam.verticalFieldOfView(21.0f / 9.0f), 30.0f);
  cam.widthOfAspect = 0.0f;
  EXPECT_FLOAT_EQ(cam.verticalFieldOfView(0.75f), 30.0f);
}

TEST_F(RenderComponents, LightFalloffAndSpotCone) {
  auto& sun = object("Sun").add<engine::Light>(engine::Light::Type::Directional, Vec3(1), 2.0f);
  sun.transform().setEulerAngles({90, 0, 0});  // forward turns down
  // The second vector is the surface normal. One facing the light receives the full intensity of
  // 2, one turned away receives nothing.
  EXPECT_NEAR(sun.illuminance({0, 0, 0}, {0, 1, 0}).x, 2.0f, 1e-5);
  EXPECT_NEAR(sun.illuminance({0, 0, 0}, {0, -1, 0}).x, 0.0f, 1e-5);

  auto& spot = object("Spot").add<engine::Light>(engine::Light::Type::Spot, Vec3(1), 1.0f);
  spot.transform().setPosition({0, 4, 0});
  spot.transform().setEulerAngles({90, 0, 0});
  spot.range = 8.0f;
  spot.spotAngle = 40.0f;
  const Vec3 up(0, 1, 0);
  EXPECT_NEAR(spot.illuminance({0, 0, 0}, up).x, 0.25f, 1e-4);  // (1 - 4/8)^2 straight below
  // This point is about 5.66 from the lamp, inside the range of 8, so the cone alone makes it
  // dark. The same point is lit once the type becomes Point.
  EXPECT_EQ(spot.illuminance({4, 0, 0}, up).x, 0.0f);          // 45 degrees off: outside the cone
  EXPECT_EQ(spot.illuminance({0, -5, 0}, up).x, 0.0f);         // beyond the range
  spot.type = engine::Light::Type::Point;
  EXPECT_GT(spot.illuminance({4, 0, 0}, up).x, 0.0f);
}

class Particles : public RenderComponents {
 protected:
  // The fields are set after the component has been added but before time advances, so the first
  // simulated step already uses them. The fixed seed makes runs repeatable.
  engine::ParticleEffect& effect(bool looping, float duration) {
    auto& fx = object("Fx").add<engine::ParticleEffect>();
    fx.looping = looping;
    fx.duration = duration;
    fx.rate = 10.0f;
    fx.lifetime = 0.5f;
    fx.seed = 7;
    return fx;
  }
};

TEST_F(Particles, RateLifetimeAndEndOfANonLoopingEffect) {
  auto& fx = effect(false, 1.0f);
  EXPECT_TRUE(fx.isPlaying());  // plays on awake
  // Emission lasts until 1.0 s and the last particle dies by 1.5 s. The three advances therefore
  // look at a steady count, at the end of emission, and at 1.6 s, when nothing is left.
  advance(0.5);
  EXPECT_EQ(fx.particleCount(), 5);  // 10 per second, each living 0.5 s
  advance(0.5);
  EXPECT_FALSE(fx.isEmitting());
  EXPECT_TRUE(fx.isPlaying());  // the last particles still live
  advance(0.6);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 0);

  fx.play();
  advance(0.2);
  // A plain stop ends emission but lets living particles finish, so the effect still counts as
  // playing; passing true removes them at once.
  fx.stop();
  EXPECT_TRUE(fx.isPlaying());
  fx.stop(true);
  EXPECT_FALSE(fx.isPlaying());
}

TEST_F(Particles, LoopingBurstsRepeatEachCycle) {
  auto& fx = effect(true, 1.0f);
  fx.rate = 0.0f;
  // With no steady rate and a lifetime far beyond the test, counts just add up: 5 at the start, 8
  // after the half-second burst, 13 when the cycle begins again.
  fx.lifetime = 10.0f;
  fx.bursts = {{0.0f, 5}, {0.5f, 3}};
  fx.play();
  frames(1);
  EXPECT_EQ(fx.particleCount(), 5);
  advance(0.5);
  EXPECT_EQ(fx.particleCount(), 8);
  advance(0.5);
  EXPECT_EQ(fx.particleCount(), 13);  // the next cycle's first burst
  EXPECT_TRUE(fx.isEmitting());
}

TEST_F(Particles, MotionFollowsSpeedAndGravityAndColourFades) {
  auto& fx = effect(false, 1.0f);
  fx.playOnAwake = false;
  // Clears whatever adding the component started, so that the single emitted particle is the one
  // measured and the manual steps are its whole history.
  fx.stop(true);
  fx.coneAngle = 0.0f;
  fx.speed = 5.0f;
  fx.gravity = 1.0f;
  fx.lifetime = 2.0f;
  fx.startColor = {1, 1, 1, 1};
  fx.endColor = {1, 1, 1, 0};
  fx.transform().setPosition({1, 2, 3});
  fx.emit(1);
  const float dt = 1.0f / 60.0f;
  for (int i = 0; i < 60; ++i) fx.simulate(dt);
  ASSERT_EQ(fx.particleCount(), 1);
  const auto& p = fx.particles()[0];
  // Explicit Euler over 60 steps: y = 5 t - g dt^2 (1 + … + 60).
  const float y = 2.0f + 5.0f - 9.81f * dt * dt * (60.0f * 61.0f / 2.0f);
  // The sum starts at 1 because gravity slows the particle before each move. The result is about
  // 2.013, against 2.095 for the exact parabola, so the tolerance tells the two apart.
  EXPECT_NEAR(p.position.y, y, 1e-3f);
  EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
  // One second of a two-second life is halfway from alpha 1 to alpha 0.
  EXPECT_NEAR(p.color.w, 0.5f, 1e-3f);
}

TEST_F(Particles, SameSeedSameParticlesAndNoEffectOnTheGameRandom) {
  // Each run restarts the runtime with the same game seed and changes the effect's seed alone. The
  // game's random value is drawn after the particles were emitted, so an effect that took numbers
  // from that generator would shift it.
  auto run = [&](std::uint32_t seed) {
    restart(1);
    auto& fx = effect(true, 1.0f);
    fx.coneAngle = 180.0f;
    fx.seed = seed;
    advance(0.3);
    return std::make_pair(fx.particles().back().velocity, rt().random().value());
  };
  const auto a = run(3), b = run(3), c = run(4);
  EXPECT_EQ(a.first, b.first);
  EXPECT_NE(a.first, c.first);
  EXPECT_EQ(a.second, c.second);
}

}  // namespace
