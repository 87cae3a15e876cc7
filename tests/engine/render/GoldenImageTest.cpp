// Golden images of tiny scenes at 320 × 180, drawn with Mesa's software renderer through
// an offscreen EGL context (no display server needed). Tolerance and updating: see
// tests/testkit/GoldenImage.h; a failing test writes its actual and diff images next to
// the test binary.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/GlDriverLeaks.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprites.h"
#include "engine/render/detail/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MenuInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/testkit/GoldenImage.h"
#include "tests/testkit/TestRuntime.h"

extern "C" const char* __lsan_default_suppressions() { return engine::kGlDriverLeakSuppressions; }

namespace {

using engine::Mat4;
using engine::Material;
using engine::Mesh;
using engine::Vec3;
using engine::Vec4;

constexpr int kWidth = 320, kHeight = 180;

class GoldenImage : public testkit::RuntimeTest {
 protected:
  static void SetUpTestSuite() {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.hidden = true;
    o.vsync = false;
    o.resizable = false;
    window_ = engine::Window::open(o, contextError_).release();
  }
  // The window and its context stay until the process ends: closing them unloads the
  // GL driver, whose own start-up allocations would then read as leaks under LeakSanitizer.
  void SetUp() override {
    if (!window_) GTEST_SKIP() << "no OpenGL 3.3 context: " << contextError_;
    std::string error;
    auto r = engine::RenderService::create(error);
    ASSERT_TRUE(r) << error;
    render_ = &rt().addService(std::move(r));
    render_->setViewport({kWidth, kHeight}, {kWidth, kHeight});
    render_->setResolutionScale(1.0f);  // golden pictures are exact: never a scaled scene
  }
  /// A second renderer on the same context, without any cached maps, at scale 1.
  std::unique_ptr<engine::RenderService> freshRenderer() {
    std::string error;
    auto fresh = engine::RenderService::create(error);
    EXPECT_TRUE(fresh) << error;
    if (!fresh) return nullptr;
    fresh->setViewport({kWidth, kHeight}, {kWidth, kHeight});
    fresh->setResolutionScale(1.0f);
    return fresh;
  }
  void TearDown() override { runtime_.reset(); }  // GL objects go while the context lives

  engine::SceneObject& place(const char* name, Vec3 pos, Vec3 euler = Vec3(0)) {
    auto& o = rt().createObject(name);
    o.transform().setPosition(pos);
    o.transform().setEulerAngles(euler);
    return o;
  }
  void camera(Vec3 pos, Vec3 euler, std::function<void(engine::Camera&)> setUp = {}) {
    auto& c = place("Main Camera", pos, euler);
    c.setTag("MainCamera");
    auto& cam = c.add<engine::Camera>();
    if (setUp) setUp(cam);
  }
  engine::MeshRenderer& mesh(const char* name, engine::MeshPtr m, Vec4 colour, Vec3 pos, Vec3 euler = Vec3(0)) {
    return place(name, pos, euler).add<engine::MeshRenderer>(std::move(m), Material::create(colour, name));
  }

  /// The picture after `count` more frames, and the triangles its frame drew.
  std::pair<engine::detail::Image, long> picture(int count = 2) {
    frames(count);
    return {render_->readPixels(), render_->stats().triangles};
  }

  void expectMatchesGolden(const std::string& name, int frameCount) {
    frames(frameCount);
    const engine::detail::Image actual = render_->readPixels();
    ASSERT_EQ(actual.width, kWidth);
    testkit::expectMatchesGoldenImage(actual, TORVA_GOLDEN_DIR, TORVA_DIFF_DIR, name);
  }

  engine::RenderService* render_ = nullptr;
  static engine::Window* window_;
  static std::string contextError_;
};

engine::Window* GoldenImage::window_ = nullptr;
std::string GoldenImage::contextError_;

// Sky, a floor, four shapes and the sun's shadows.
TEST_F(GoldenImage, ShapesWithSunShadows) {
  loadScene("Shapes", [&](engine::Runtime&) {
    camera({0, 4, -7}, {28, 0, 0});
    place("Sun", {0, 0, 0}, {55, -35, 0}).add<engine::Light>(engine::Light::Type::Directional, Vec3(1), 1.0f);
    mesh("Floor", Mesh::plane({10, 10}), {0.6f, 0.65f, 0.55f, 1}, {0, 0, 0});
    mesh("Box", Mesh::box({1, 1, 1}), {0.9f, 0.3f, 0.2f, 1}, {-2, 0.5f, 0}, {0, 30, 0});
    mesh("Ball", Mesh::sphere(0.6f), {0.2f, 0.5f, 0.95f, 1}, {0, 0.6f, 0.5f});
    mesh("Capsule", Mesh::capsule(0.35f, 1.6f), {0.95f, 0.85f, 0.2f, 1}, {2, 0.8f, 0});
    mesh("Rounded", Mesh::roundedBox({1.2f, 0.5f, 0.8f}, 0.15f), {0.6f, 0.3f, 0.8f, 1}, {0.5f, 0.25f, -2});
  });
  expectMatchesGolden("shapes_sun_shadows", 2);
}

// The shadow map is kept while nothing changes; a caster that moves must take its
// shadow along: the moved scene looks as the same scene drawn afresh.
TEST_F(GoldenImage, MovedCasterMovesItsShadow) {
  auto build = [&](Vec3 boxAt) {
    return [&, boxAt](engine::Runtime&) {
      camera({0, 6, -6}, {45, 0, 0});
      place("Sun", {0, 0, 0}, {60, -30, 0}).add<engine::Light>(engine::Light::Type::Directional, Vec3(1), 1.0f);
      mesh("Floor", Mesh::plane({10, 10}), {0.7f, 0.7f, 0.7f, 1}, {0, 0, 0});
      mesh("Box", Mesh::box({1, 2, 1}), {0.9f, 0.3f, 0.2f, 1}, boxAt);
    };
  };
  const Vec3 from(-1.5f, 1, 0), to(1.5f, 1, 0.5f);
  loadScene("Moving", build(from));
  frames(2);
  const engine::detail::Image before = render_->readPixels();
  rt().find("Box")->transform().setPosition(to);
  frames(1);
  const engine::detail::Image after = render_->readPixels();
  // A second renderer has no shadow map yet: it draws the moved scene from scratch.
  auto fresh = freshRenderer();
  ASSERT_TRUE(fresh);
  fresh->draw(rt());
  const engine::detail::Image reference = fresh->readPixels();
  auto differing = [](const engine::detail::Image& a, const engine::detail::Image& b) {
    int n = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) n += std::abs(int(a.rgba[i]) - int(b.rgba[i])) > 3;
    return n;
  };
  EXPECT_GT(differing(before, reference), 500);  // the scenes do differ
  EXPECT_EQ(differing(after, reference), 0);
}

// Casters at rest keep a map of their own that the moving ones are drawn over: at every
// stage (all at rest, one moving, one come to rest while another starts) the picture is
// the one a fresh renderer draws of the same scene in one go.
TEST_F(GoldenImage, CastersAtRestAndMovingOnesShadowAsOne) {
  loadScene("Resting", [&](engine::Runtime&) {
    camera({0, 6, -6}, {45, 0, 0});
    place("Sun", {0, 0, 0}, {60, -30, 0}).add<engine::Light>(engine::Light::Type::Directional, Vec3(1), 1.0f);
    mesh("Floor", Mesh::plane({10, 10}), {0.7f, 0.7f, 0.7f, 1}, {0, 0, 0});
    mesh("Box", Mesh::box({1, 2, 1}), {0.9f, 0.3f, 0.2f, 1}, {-1.5f, 1, 0});
    mesh("Ball", Mesh::sphere(0.6f), {0.2f, 0.5f, 0.95f, 1}, {1.5f, 0.6f, -1});
  });
  auto reference = [&] {
    auto fresh = freshRenderer();
    if (!fresh) return engine::detail::Image{};
    fresh->draw(rt());
    return fresh->readPixels();
  };
  auto differing = [](const engine::detail::Image& a, const engine::detail::Image& b) {
    int n = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) n += a.rgba[i] != b.rgba[i];
    return n;
  };
  engine::Transform& box = rt().find("Box")->transform();
  engine::Transform& ball = rt().find("Ball")->transform();
  struct Step {
    const char* what;
    int frames;
    Vec3 boxStep, ballStep;  // moved by this much before each frame
  };
  const Step steps[] = {
      {"all at rest", 40, Vec3(0), Vec3(0)},
      {"box moving over the resting floor and ball", 5, Vec3(0.3f, 0, 0.1f), Vec3(0)},
      {"box come to rest, ball moving", 40, Vec3(0), Vec3(-0.05f, 0, 0.04f)},
      {"both moving", 3, Vec3(-0.2f, 0, 0), Vec3(0.1f, 0, 0)},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    for (int f = 0; f < s.frames; ++f) {
      box.setPosition(box.position() + s.boxStep);
      ball.setPosition(ball.position() + s.ballStep);
      frames(1);
    }
    const engine::detail::Image drawn = render_->readPixels();  // before the reference overdraws it
    EXPECT_EQ(differing(drawn, reference()), 0);
  }
}

// The map of the casters at rest is drawn again only when they change; its triangles show
// in the frame's count when it is. Two things that change nothing at rest:
// - a caster moving at the edge of all the others widens their bounds every frame (the
//   light's view grows by steps, not with every move);
// - a turning camera reorders the objects near to far (the map keeps its own order).
TEST_F(GoldenImage, TheRestMapStaysWhileNothingAtRestChanges) {
  const auto scene = [&](const char* name, const std::function<void()>& casters) {
    loadScene(name, [&](engine::Runtime&) {
      camera({0, 5, -5}, {45, 0, 0});
      place("Sun", {0, 0, 0}, {60, -30, 0}).add<engine::Light>(engine::Light::Type::Directional, Vec3(1), 1.0f);
      mesh("Floor", Mesh::plane({10, 10}), {0.7f, 0.7f, 0.7f, 1}, {0, 0, 0}).castShadows = false;
      casters();
    });
    frames(40);  // all at rest
  };
  const auto trianglesOver = [&](int count, const std::function<void(int)>& step) {
    std::vector<long> out;
    for (int f = 0; f < count; ++f) {
      step(f);
      frames(1);
      out.push_back(render_->stats().triangles);
    }
    return out;
  };
  {
    SCOPED_TRACE("a caster moving at the edge");
    scene("Edge", [&] {
      mesh("Box", Mesh::box({1, 2, 1}), {0.9f, 0.3f, 0.2f, 1}, {-3, 1, 0});
      mesh("Ball", Mesh::sphere(0.6f), {0.2f, 0.5f, 0.95f, 1}, {0, 0.6f, -1});
      mesh("Edge", Mesh::box({1, 1, 1}), {0.3f, 0.8f, 0.3f, 1}, {3.2f, 0.5f, 0});
    });
    engine::Transform& edge = rt().find("Edge")->transform();
    const auto t = trianglesOver(8, [&](int) { edge.setPosition(edge.position() + Vec3(0.01f, 0, 0)); });
    // The first moving frame draws the rest map without the mover; the others only the mover.
    for (size_t i = 2; i < t.size(); ++i) EXPECT_EQ(t[i], t[1]) << "frame " << i;
    EXPECT_LT(t[1], t[0]);
  }
  {
    SCOPED_TRACE("a turning camera");
    scene("Turning", [&] {
      mesh("Left", Mesh::box({1, 1, 1}), {0.9f, 0.5f, 0.2f, 1}, {-1.5f, 0.5f, 0});
      mesh("Right", Mesh::box({1, 1.2f, 1}), {0.2f, 0.5f, 0.9f, 1}, {1.5f, 0.6f, 0});
    });
    engine::Transform& cam = rt().find("Main Camera")->transform();
    // Now the left box is nearer, now the right one.
    const auto t = trianglesOver(6, [&](int f) { cam.setEulerAngles({45, f % 2 ? 3.0f : -3.0f, 0}); });
    for (size_t i = 1; i < t.size(); ++i) EXPECT_EQ(t[i], t[0]) << "frame " << i;
  }
}

// A point and a spot light in the dark, a textured floor, an emissive and a
// transparent object, under an orthographic camera with a plain clear colour.
TEST_F(GoldenImage, PointSpotTransparencyOrthographic) {
  loadScene("Lights", [&](engine::Runtime&) {
    camera({0, 6, -6}, {45, 0, 0}, [](engine::Camera& c) {
      c.orthographic = true;
      c.orthographicSize = 3.0f;
      c.clear = engine::Camera::Clear::Color;
      c.backgroundColor = {0.05f, 0.05f, 0.1f, 1};
      c.ambient = {0.08f, 0.08f, 0.1f};
    });
    auto& point = place("Lamp", {-1.5f, 1.0f, 0}).add<engine::Light>(engine::Light::Type::Point, Vec3(1, 0.5f, 0.2f), 2.0f);
    point.range = 4.0f;
    auto& spot = place("Spot", {1.5f, 3.0f, 0}, {90, 0, 0}).add<engine::Light>(engine::Light::Type::Spot, Vec3(0.4f, 0.7f, 1), 3.0f);
    spot.range = 6.0f;
    spot.spotAngle = 50.0f;
    auto& floor = mesh("Floor", Mesh::plane({8, 8}), {1, 1, 1, 1}, {0, 0, 0});
    floor.material().setMainTexture(engine::Texture::checker(64, 8, Vec4(1), Vec4(0.5f, 0.5f, 0.5f, 1)));
    mesh("Glow", Mesh::sphere(0.3f), {0.1f, 0.1f, 0.1f, 1}, {-1.5f, 1.0f, 0}).material().emission = {1, 0.6f, 0.3f};
    auto& glass = mesh("Glass", Mesh::box({1.5f, 1.5f, 0.2f}), {0.3f, 1, 0.4f, 0.4f}, {0, 0.75f, -1});
    glass.material().transparent = true;
    glass.castShadows = false;
    mesh("Pillar", Mesh::cylinder(0.3f, 1.2f), {0.8f, 0.8f, 0.8f, 1}, {1.5f, 0.6f, 0.8f});
  });
  expectMatchesGolden("point_spot_transparent_ortho", 2);
}

// A seeded particle burst over a merged mesh with two materials.
TEST_F(GoldenImage, ParticlesAndMergedMesh) {
  loadScene("Particles", [&](engine::Runtime&) {
    camera({0, 2, -6}, {10, 0, 0}, [](engine::Camera& c) {
      c.skyTop = {0.1f, 0.1f, 0.25f};
      c.skyHorizon = {0.4f, 0.2f, 0.3f};
    });
    place("Sun", {0, 0, 0}, {40, 20, 0}).add<engine::Light>(engine::Light::Type::Directional, Vec3(1), 0.8f);
    auto& tower = place("Tower", {-1.5f, 0, 1}).add<engine::MeshRenderer>();
    tower.mesh = Mesh::merge({{Mesh::cylinder(0.4f, 2.0f), glm::translate(Mat4(1), Vec3(0, 1, 0))},
                              {Mesh::cone(0.6f, 0.8f), glm::translate(Mat4(1), Vec3(0, 2.4f, 0))}},
                             true);
    tower.setSharedMaterials({Material::create({0.8f, 0.75f, 0.7f, 1}), Material::create({0.8f, 0.2f, 0.2f, 1})});
    auto& fx = place("Sparks", {1, 0.5f, 0}).add<engine::ParticleEffect>();
    fx.seed = 42;
    fx.rate = 0.0f;
    fx.bursts = {{0.0f, 60}};
    fx.coneAngle = 60.0f;
    fx.speed = 3.0f;
    fx.gravity = 0.5f;
    fx.lifetime = 2.0f;
    fx.startSize = 0.3f;
    fx.endSize = 0.1f;
    fx.startColor = {1, 0.9f, 0.3f, 1};
    fx.endColor = {1, 0.2f, 0.1f, 0};
  });
  expectMatchesGolden("particles_merged", 20);
}

// User interface over a scene: solid, sprite and filled images, German text, a rotated
// and an outlined text, the focused button's highlight, and a world-space sign.
TEST_F(GoldenImage, CanvasTextsImagesAndFocus) {
  engine::sprites::add("Checker", engine::Texture::checker(16, 4, Vec4(1), Vec4(0.2f, 0.2f, 0.2f, 1)));
  loadScene("Ui", [&](engine::Runtime& rt) {
    camera({0, 1, -5}, {0, 0, 0}, [](engine::Camera& c) {
      c.clear = engine::Camera::Clear::Color;
      c.backgroundColor = {0.15f, 0.2f, 0.25f, 1};
    });
    // A sign in the world: a canvas of 200 x 100 units at 1/100 scale.
    {
      auto& sign = place("Sign", {1.2f, 1.4f, 0}, {0, 0, 0});
      sign.transform().setLocalScale(Vec3(0.01f));
      auto& rect = sign.add<engine::ui::RectTransform>();
      rect.sizeDelta = {200, 100};
      sign.add<engine::ui::Canvas>().renderMode = engine::ui::RenderMode::WorldSpace;
      auto& back = rt.createObject("Back", &sign);
      back.add<engine::ui::RectTransform>().stretch();
      back.add<engine::ui::Image>().color = {0.9f, 0.9f, 0.8f, 1};
      auto& label = rt.createObject("Label", &sign);
      label.add<engine::ui::RectTransform>().stretch();
      auto& t = label.add<engine::ui::Text>();
      t.text = "Straße";
      t.fontSize = 48;
      t.alignment = engine::ui::TextAnchor::MiddleCenter;
      t.color = {0.1f, 0.1f, 0.3f, 1};
    }
    auto& canvas = rt.createObject("Canvas");
    canvas.add<engine::ui::Canvas>();
    auto element = [&](const char* name, engine::Vec2 centre, engine::Vec2 size) -> engine::SceneObject& {
      auto& o = rt.createObject(name, &canvas);
      auto& r = o.add<engine::ui::RectTransform>();
      r.setPointAnchor({0, 0}, size);
      r.anchoredPosition = centre;
      return o;
    };
    element("Panel", {400, 800}, {600, 300}).add<engine::ui::Image>().color = {0.1f, 0.5f, 0.3f, 0.8f};
    element("Sprite", {1500, 800}, {300, 300}).add<engine::ui::Image>().sprite = "Checker";
    {
      auto& bar = element("Bar", {400, 500}, {600, 80}).add<engine::ui::Image>();
      bar.type = engine::ui::ImageType::Filled;
      bar.setFillAmount(0.6f);
      bar.color = {0.9f, 0.3f, 0.2f, 1};
    }
    {
      auto& dial = element("Dial", {1000, 800}, {250, 250}).add<engine::ui::Image>();
      dial.type = engine::ui::ImageType::Filled;
      dial.fillMethod = engine::ui::FillMethod::Radial;
      dial.setFillAmount(0.7f);
      dial.color = {0.3f, 0.6f, 1, 1};
    }
    {
      auto& o = element("Title", {400, 800}, {600, 300});
      auto& t = o.add<engine::ui::Text>();
      t.text = "Grüße\nÄÖÜ äöü ß";
      t.fontSize = 100;
      t.alignment = engine::ui::TextAnchor::MiddleCenter;
      t.outline = true;
    }
    {
      auto& o = element("Seat3", {1800, 400}, {700, 120});
      o.get<engine::ui::RectTransform>()->setRotation(90.0f);
      auto& t = o.add<engine::ui::Text>();
      t.text = "SPIELER 3";
      t.fontSize = 90;
      t.bold = true;
      t.alignment = engine::ui::TextAnchor::MiddleCenter;
      t.color = {1, 0.9f, 0.2f, 1};
    }
    engine::ui::Button* focused = nullptr;
    for (int i = 0; i < 2; ++i) {
      auto& o = element(i == 0 ? "OkButton" : "BackButton", {500.0f + 500.0f * static_cast<float>(i), 200}, {400, 140});
      o.add<engine::ui::Image>().color = {0.3f, 0.3f, 0.35f, 1};
      auto& b = o.add<engine::ui::Button>();
      if (i == 0) focused = &b;
      auto& label = rt.createObject("Text", &o);
      label.add<engine::ui::RectTransform>().stretch();
      auto& t = label.add<engine::ui::Text>();
      t.text = i == 0 ? "OK" : "ZURÜCK";
      t.fontSize = 80;
      t.alignment = engine::ui::TextAnchor::MiddleCenter;
    }
    rt.createObject("EventSystem").add<engine::ui::MenuInput>().setSelected(focused);
  });
  expectMatchesGolden("canvas_texts_images_focus", 2);
}

// A large floor that two spots and a point light reach only in part, with the sun's shadows
// of two objects on it: drawn in light cells (more draws) it comes out as in one draw.
TEST_F(GoldenImage, LightCellsLeaveThePictureAsOneDrawWould) {
  loadScene("Cells", [&](engine::Runtime&) {
    camera({0, 7, -9}, {38, 0, 0}, [](engine::Camera& c) { c.clear = engine::Camera::Clear::Sky; });
    place("Sun", {0, 0, 0}, {50, -30, 0}).add<engine::Light>(engine::Light::Type::Directional, Vec3(0.8f), 0.7f);
    auto& spot = place("Spot", {-3, 4, 2}, {80, 0, 0}).add<engine::Light>(engine::Light::Type::Spot, Vec3(1, 0.8f, 0.4f), 2.0f);
    spot.range = 6.0f;
    spot.spotAngle = 40.0f;
    // Tilted steeply, with a range far beyond the floor: it lights an ellipse of it.
    auto& tilted = place("Tilted", {1, 5, 3}, {65, -25, 0}).add<engine::Light>(engine::Light::Type::Spot, Vec3(0.4f, 1, 0.5f), 2.2f);
    tilted.range = 18.0f;
    tilted.spotAngle = 28.0f;
    auto& lamp = place("Lamp", {3, 1, -2}).add<engine::Light>(engine::Light::Type::Point, Vec3(0.3f, 0.6f, 1), 2.0f);
    lamp.range = 2.5f;
    mesh("Floor", Mesh::plane({30, 30}), {0.6f, 0.6f, 0.6f, 1}, {0, 0, 0});
    mesh("Box", Mesh::box({1, 2, 1}), {0.9f, 0.3f, 0.2f, 1}, {-2, 1, 1}, {0, 20, 0});
    mesh("Ball", Mesh::sphere(0.6f), {0.2f, 0.5f, 0.95f, 1}, {2, 0.6f, -1});
  });
  frames(2);
  const engine::detail::Image cells = render_->readPixels();
  const int cellDraws = render_->stats().drawCalls;
  render_->setLightCells(false);
  frames(1);
  const engine::detail::Image whole = render_->readPixels();
  EXPECT_GT(cellDraws, render_->stats().drawCalls) << "the floor was not cut into cells";
  int worst = 0;
  for (size_t i = 0; i < cells.rgba.size(); ++i) worst = std::max(worst, std::abs(int(cells.rgba[i]) - int(whole.rgba[i])));
  EXPECT_LE(worst, 1);
}

// Lit per vertex, flat faces under the sun and a second directional light come out as
// lit per pixel, shadows on them included; finely divided shapes far away come out as good
// as, within the golden rule. A near ball and the floor where a point light reaches it stay
// lit per pixel.
TEST_F(GoldenImage, VertexLightingShowsNoDifference) {
  struct Case {
    bool farBalls;
    int vertexLitObjects;  // the box and the slab, and the far balls (a material, so a draw, each)
  };
  for (const Case c : {Case{false, 2}, Case{true, 8}}) {
    SCOPED_TRACE(c.farBalls ? "with far balls" : "flat faces only");
    loadScene(c.farBalls ? "VertexFar" : "VertexFlat", [&](engine::Runtime&) {
      camera({0, 5, -6}, {38, 0, 0}, [](engine::Camera& cam) { cam.clear = engine::Camera::Clear::Sky; });
      place("Sun", {0, 0, 0}, {50, -30, 0}).add<engine::Light>(engine::Light::Type::Directional, Vec3(0.8f), 0.7f);
      place("Fill", {0, 0, 0}, {-20, 150, 0}).add<engine::Light>(engine::Light::Type::Directional, Vec3(0.3f, 0.4f, 0.8f), 0.4f);
      auto& lamp = place("Lamp", {2, 1, -1}).add<engine::Light>(engine::Light::Type::Point, Vec3(1, 0.6f, 0.3f), 2.0f);
      lamp.range = 2.5f;
      mesh("Floor", Mesh::plane({30, 30}), {0.6f, 0.6f, 0.6f, 1}, {0, 0, 0});
      mesh("Box", Mesh::box({1, 2, 1}), {0.9f, 0.3f, 0.2f, 1}, {-1, 1, 1}, {0, 20, 0});
      mesh("Slab", Mesh::box({3.0f, 0.1f, 3.0f}), {0.9f, 0.9f, 0.8f, 1}, {-2.0f, 0.05f, 2.4f});  // in the box's shadow
      mesh("Near", Mesh::sphere(1.0f, 12, 8), {0.2f, 0.5f, 0.95f, 1}, {1.2f, 1.0f, -1.5f});
      if (c.farBalls)
        for (int i = 0; i < 6; ++i)
          mesh("Far", Mesh::sphere(0.3f, 16, 12), {0.3f, 0.8f, 0.4f, 1}, {-5.0f + 2.0f * static_cast<float>(i), 0.3f, 14});
    });
    render_->setVertexLighting(true);
    frames(2);
    const engine::detail::Image vertex = render_->readPixels();
    // And the floor's light cells that the lamp does not reach.
    EXPECT_GT(render_->stats().vertexLitDraws, c.vertexLitObjects);
    render_->setVertexLighting(false);
    frames(1);
    EXPECT_EQ(render_->stats().vertexLitDraws, 0);
    const engine::detail::Image pixel = render_->readPixels();
    int differing = 0, worst = 0;
    for (size_t i = 0; i < pixel.rgba.size(); i += 4) {
      int off = 0;
      for (size_t k = 0; k < 3; ++k) off = std::max(off, std::abs(int(vertex.rgba[i + k]) - int(pixel.rgba[i + k])));
      differing += off > 3;
      worst = std::max(worst, off);
    }
    if (c.farBalls) EXPECT_LE(differing, kWidth * kHeight / 200);
    else EXPECT_LE(worst, 1);
  }
}

// Opaque objects go near to far, batch by batch, and the ground after everything on it: the
// cheap order for the depth test. Where two faces lie in one plane the one drawn last shows
// (the depth test passes on equal depth), which tells the order from the picture.
TEST_F(GoldenImage, OpaqueObjectsAreDrawnNearToFarAndTheGroundLast) {
  struct Case {
    const char* name;
    bool sunkBoxOnGround;  // else a tall slab and a flatter tile, their tops in one plane
    Vec4 shows;            // the colour drawn last at the centre
  };
  const Vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1};
  for (const Case c : {Case{"near to far", false, red}, Case{"ground last", true, green}}) {
    SCOPED_TRACE(c.name);
    loadScene(c.name, [&](engine::Runtime&) {
      camera({0, 10, 0}, {90, 0, 0}, [](engine::Camera& cam) { cam.ambient = Vec3(1); });
      if (c.sunkBoxOnGround) {
        // The ground's origin is nearer than the box's, yet it comes after.
        mesh("Ground", Mesh::plane({10, 10}), green, {0, 0, 0});
        mesh("Sunk", Mesh::box({2, 1, 2}), red, {0, -0.5f, 0});
      } else {
        // Gathered far first; the nearer tile is drawn first all the same.
        mesh("Slab", Mesh::box({4, 1, 4}), red, {0, -0.5f, 0});
        mesh("Tile", Mesh::box({2, 0.5f, 2}), green, {0, -0.25f, 0});
      }
    });
    frames(2);
    const engine::detail::Image img = render_->readPixels();
    const size_t at = (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
    const bool redShows = img.rgba[at] > img.rgba[at + 1];
    EXPECT_EQ(redShows, c.shows.x > 0.5f) << "centre pixel " << int(img.rgba[at]) << "," << int(img.rgba[at + 1]);
  }
}

// Below scale 1 the 3D scene is drawn smaller and stretched over the whole window, and the
// screen-space user interface still comes out pixel for pixel as at full resolution.
TEST_F(GoldenImage, ScaledSceneFillsTheWindowTextStaysSharp) {
  loadScene("Scaled", [&](engine::Runtime& rt) {
    camera({0, 0, -6}, {0, 0, 0}, [](engine::Camera& c) { c.backgroundColor = {0.2f, 0.3f, 0.4f, 1}; });
    mesh("Box", Mesh::box({2, 1.5f, 1}), {0.9f, 0.3f, 0.2f, 1}, {-1.5f, -1.0f, 0}, {0, 30, 0});
    auto& canvas = rt.createObject("Canvas");
    canvas.add<engine::ui::Canvas>();
    auto& label = rt.createObject("Label", &canvas);
    auto& at = label.add<engine::ui::RectTransform>();
    at.setPointAnchor({0.5f, 1.0f}, {1600, 300});
    at.anchoredPosition = {0, -200};  // over the plain background of the top half
    auto& t = label.add<engine::ui::Text>();
    t.text = "Runde 3";
    t.fontSize = 160;
  });
  frames(2);
  const engine::detail::Image full = render_->readPixels();
  render_->setResolutionScale(0.5f);
  frames(2);
  EXPECT_EQ(render_->resolutionScale(), 0.5f);
  EXPECT_EQ(render_->stats().scale, 0.5f);
  const engine::detail::Image scaled = render_->readPixels();
  ASSERT_EQ(scaled.rgba.size(), full.rgba.size());
  int topDiffers = 0, bottomDiffers = 0;
  for (size_t i = 0; i < full.rgba.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(full.rgba[i + c]) - int(scaled.rgba[i + c])));
    const bool top = i / 4 < static_cast<size_t>(kWidth * kHeight / 2);
    (top ? topDiffers : bottomDiffers) += worst > 3;
  }
  EXPECT_EQ(topDiffers, 0) << "the text over the background changed";
  // The box keeps its place and size: only pixels along its edges differ.
  EXPECT_GT(bottomDiffers, 0) << "the scene was not drawn scaled";
  EXPECT_LT(bottomDiffers, kWidth * kHeight / 50);
}

// A mask over the whole window in a scaled scene's canvases is blended in as the scene is
// stretched, and what was drawn under it goes over it with its colour blended toward the
// mask's: the picture is the one the mask drawn as an element gives. A mask that leaves a
// border, or one over a many-coloured sprite, is drawn as an element.
TEST_F(GoldenImage, FullWindowMaskBlendsInAsTheSceneIsPresented) {
  engine::sprites::add("TestChecker", engine::Texture::checker(16, 4, {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.2f, 0.9f, 1}));
  enum class Under { Nothing, PlainAndText, ColouredSprite };
  struct Case {
    const char* name;
    Under under;   // drawn before the mask
    float inset;   // canvas units left uncovered at the mask's edges
    bool folded;
  };
  for (const Case c : {Case{"full window", Under::Nothing, 0.0f, true}, Case{"over a plate and a text", Under::PlainAndText, 0.0f, true},
                       Case{"over a coloured sprite", Under::ColouredSprite, 0.0f, false},
                       Case{"with a border", Under::Nothing, 40.0f, false}}) {
    SCOPED_TRACE(c.name);
    loadScene(c.name, [&](engine::Runtime& rt) {
      camera({0, 0, -6}, {0, 0, 0}, [](engine::Camera& cam) { cam.backgroundColor = {0.2f, 0.3f, 0.4f, 1}; });
      mesh("Box", Mesh::box({2, 1.5f, 1}), {0.9f, 0.3f, 0.2f, 1}, {-1.5f, -1.0f, 0}, {0, 30, 0});
      auto& canvas = rt.createObject("Canvas");
      canvas.add<engine::ui::Canvas>();
      auto element = [&](const char* name, Vec4 colour) -> engine::ui::RectTransform& {
        auto& o = rt.createObject(name, &canvas);
        auto& at = o.add<engine::ui::RectTransform>();
        o.add<engine::ui::Image>().color = colour;
        return at;
      };
      if (c.under != Under::Nothing) element("Badge", {0.1f, 0.9f, 0.2f, 1}).setPointAnchor({0.25f, 0.75f}, {300, 200});
      if (c.under == Under::ColouredSprite) rt.find("Badge")->get<engine::ui::Image>()->sprite = "TestChecker";
      if (c.under == Under::PlainAndText) {
        auto& score = rt.createObject("Score", &canvas);
        score.add<engine::ui::RectTransform>().setPointAnchor({0.7f, 0.3f}, {600, 200});
        auto& t = score.add<engine::ui::Text>();
        t.text = "12";
        t.fontSize = 120;
        t.outline = true;
      }
      auto& mask = element("Mask", {0.0f, 0.0f, 0.03f, 0.78f});
      mask.stretch();
      mask.sizeDelta = engine::Vec2(-2.0f * c.inset);
      auto& label = rt.createObject("Label", &canvas);
      label.add<engine::ui::RectTransform>().setPointAnchor({0.5f, 1.0f}, {1600, 300});
      label.add<engine::ui::Text>().text = "Pause";
    });
    render_->setResolutionScale(0.5f);
    auto draw = [&](bool folding) {
      render_->setMaskFolding(folding);
      return picture();
    };
    const auto [asElement, elementTriangles] = draw(false);
    const auto [folded, foldedTriangles] = draw(true);
    EXPECT_EQ(elementTriangles - foldedTriangles, c.folded ? 2 : 0) << "the mask's two triangles";
    int worst = 0;
    for (size_t i = 0; i < folded.rgba.size(); i += 4)
      for (size_t k = 0; k < 3; ++k) worst = std::max(worst, std::abs(int(folded.rgba[i + k]) - int(asElement.rgba[i + k])));
    EXPECT_LE(worst, 2);  // one rounding of 8-bit blending more or less
  }
}

// A text drawn as one image from the text atlas shows what its glyphs drawn one by one
// show: the same pixels where glyph and window pixels line up (upright or a quarter turn).
// Turned by another angle, the image also keeps the filtered half texel at each glyph's edge
// that the glyph's own quad cuts off: a little more ink at the edges, none lost. Faded, it
// is the opaque text faded, also where glyphs overlap (drawn one by one, they darken there).
TEST_F(GoldenImage, TextImagesShowWhatTheirGlyphsShow) {
  struct Case {
    const char* name;
    float rotation;  // degrees
    int fontSize;    // six canvas units to a pixel here
    bool outline;
    float alpha;
    bool aligned;    // glyph texels fall on window pixels
  };
  for (const Case c : {Case{"upright", 0.0f, 90, false, 1.0f, true}, Case{"outlined", 0.0f, 102, true, 1.0f, true},
                       Case{"a quarter turn", 90.0f, 90, true, 1.0f, true}, Case{"turned 30 degrees", 30.0f, 90, true, 1.0f, false}}) {
    SCOPED_TRACE(c.name);
    loadScene(c.name, [&](engine::Runtime& rt) {
      camera({0, 0, -6}, {0, 0, 0}, [](engine::Camera& cam) {
        cam.clear = engine::Camera::Clear::Color;
        cam.backgroundColor = {0.2f, 0.3f, 0.4f, 1};
      });
      auto& canvas = rt.createObject("Canvas");
      canvas.add<engine::ui::Canvas>();
      auto& o = rt.createObject("Label", &canvas);
      auto& at = o.add<engine::ui::RectTransform>();
      at.setPointAnchor({0.5f, 0.5f}, {1800, 720});  // 300 x 120 pixels about the window's centre
      at.setRotation(c.rotation);
      auto& t = o.add<engine::ui::Text>();
      t.text = "Wärme AVAWAY\nffi 0/20";
      t.fontSize = c.fontSize;
      t.outline = c.outline;
      t.alignment = engine::ui::TextAnchor::UpperLeft;
      t.color = {1.0f, 0.9f, 0.3f, c.alpha};
    });
    auto draw = [&](bool images) {
      render_->setTextImages(images);
      return picture();
    };
    const auto [glyphs, glyphTriangles] = draw(false);
    const auto [image, imageTriangles] = draw(true);
    EXPECT_EQ(imageTriangles, c.outline ? 4 : 2) << "one quad for the text, one for its outline";
    EXPECT_GT(glyphTriangles, 30);
    int worst = 0, lost = 0;
    long glyphInk = 0, imageInk = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
      int g = 0, m = 0;
      for (size_t k = 0; k < 3; ++k) {
        worst = std::max(worst, std::abs(int(image.rgba[i + k]) - int(glyphs.rgba[i + k])));
        const int background = k == 0 ? 51 : k == 1 ? 77 : 102;
        g = std::max(g, std::abs(int(glyphs.rgba[i + k]) - background));
        m = std::max(m, std::abs(int(image.rgba[i + k]) - background));
      }
      glyphInk += g;
      imageInk += m;
      lost += g > 60 && m < g / 2;
    }
    EXPECT_GT(glyphInk, 255 * 300) << "the text shows";
    if (c.aligned) {
      EXPECT_LE(worst, 2);  // a rounding of 8-bit blending more or less
    } else {
      EXPECT_EQ(lost, 0);
      EXPECT_GE(imageInk, glyphInk * 99 / 100);
      EXPECT_LE(imageInk, glyphInk * 5 / 4);
    }
    if (c.rotation != 0.0f || c.outline) continue;
    // The same text faded to 0.4: each pixel 0.4 of the way from the background.
    rt().find("Label")->get<engine::ui::Text>()->color.w = 0.4f;
    const engine::detail::Image faded = draw(true).first;
    int fadeWorst = 0;
    for (size_t i = 0; i < faded.rgba.size(); i += 4)
      for (size_t k = 0; k < 3; ++k) {
        const float background = k == 0 ? 51.0f : k == 1 ? 77.0f : 102.0f;
        const float expected = background + 0.4f * (float(image.rgba[i + k]) - background);
        fadeWorst = std::max(fadeWorst, int(std::lround(std::abs(float(faded.rgba[i + k]) - expected))));
      }
    EXPECT_LE(fadeWorst, 2);
  }
}

// More texts than the text atlas holds: those without an image are drawn glyph by glyph,
// frame after frame, and the picture stays the one the glyphs alone give.
TEST_F(GoldenImage, TextsBeyondTheTextAtlasAreDrawnGlyphByGlyph) {
  loadScene("Many texts", [&](engine::Runtime& rt) {
    camera({0, 0, -6}, {0, 0, 0}, [](engine::Camera& cam) { cam.clear = engine::Camera::Clear::Color; });
    auto& canvas = rt.createObject("Canvas");
    canvas.add<engine::ui::Canvas>();
    // Six canvas units to a pixel, all at whole pixels. Each text is an image of some
    // 300 x 240 texels: a dozen fill the atlas, and most of these 40 do not fit.
    for (int i = 0; i < 40; ++i) {
      auto& o = rt.createObject("Text" + std::to_string(i), &canvas);
      auto& at = o.add<engine::ui::RectTransform>();
      at.setPointAnchor({0.0f, 0.0f}, {2400, 1200});
      at.anchoredPosition = {1200.0f + 24.0f * static_cast<float>(i % 20), 600.0f + 12.0f * static_cast<float>(i)};
      auto& t = o.add<engine::ui::Text>();
      t.text = "Nr. " + std::to_string(i) + "\nxx";
      t.fontSize = 696;
      t.color = {0.2f + 0.02f * static_cast<float>(i), 0.9f, 0.5f, 1.0f};
    }
  });
  render_->setTextImages(false);
  frames(1);
  const engine::detail::Image glyphs = render_->readPixels();
  const long glyphTriangles = render_->stats().triangles;
  render_->setTextImages(true);
  for (int f = 0; f < 3; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    frames(1);
    EXPECT_GT(render_->stats().triangles, 2 * 40) << "not every text an image";
    EXPECT_LT(render_->stats().triangles, glyphTriangles - 40) << "some texts images";
    const engine::detail::Image images = render_->readPixels();
    int worst = 0;
    for (size_t i = 0; i < images.rgba.size(); ++i) worst = std::max(worst, std::abs(int(images.rgba[i]) - int(glyphs.rgba[i])));
    EXPECT_LE(worst, 2);
  }
}

// Every pass sets the GL state it draws with: whatever state an earlier caller (another
// library, a debug tool, a pass added later) leaves behind, the frame comes out the same.
// Once with the cached shadow map, once with a fresh renderer that draws it.
TEST_F(GoldenImage, FrameIgnoresTheGlStateLeftBeforeIt) {
  loadScene("Everything", [&](engine::Runtime& rt) {
    camera({0, 4, -6}, {30, 0, 0});
    place("Sun", {0, 0, 0}, {50, -30, 0}).add<engine::Light>(engine::Light::Type::Directional, Vec3(1), 0.9f);
    auto& lamp = place("Lamp", {1.5f, 1, -1}).add<engine::Light>(engine::Light::Type::Point, Vec3(1, 0.5f, 0.2f), 2.0f);
    lamp.range = 3.0f;
    mesh("Floor", Mesh::plane({8, 8}), {0.7f, 0.7f, 0.7f, 1}, {0, 0, 0});
    mesh("Box", Mesh::box({1, 2, 1}), {0.9f, 0.3f, 0.2f, 1}, {-1.5f, 1, 0}, {0, 30, 0});
    mesh("Mirrored", Mesh::cone(0.5f, 1.0f), {0.3f, 0.8f, 0.3f, 1}, {0, 0.5f, 1}).transform().setLocalScale({-1, 1, 1});
    auto& glass = mesh("Glass", Mesh::box({1.5f, 1.5f, 0.2f}), {0.3f, 0.4f, 1, 0.5f}, {0.5f, 0.75f, -1.5f});
    glass.material().transparent = true;
    auto& fx = place("Sparks", {1.5f, 0.5f, 0.5f}).add<engine::ParticleEffect>();
    fx.seed = 7;
    fx.rate = 0.0f;
    fx.bursts = {{0.0f, 40}};
    fx.speed = 2.0f;
    fx.startColor = {1, 0.9f, 0.3f, 1};
    auto& sign = place("Sign", {-1.5f, 2.5f, 0});
    sign.transform().setLocalScale(Vec3(0.01f));
    sign.add<engine::ui::RectTransform>().sizeDelta = {200, 100};
    sign.add<engine::ui::Canvas>().renderMode = engine::ui::RenderMode::WorldSpace;
    auto& back = rt.createObject("SignBack", &sign);
    back.add<engine::ui::RectTransform>().stretch();
    back.add<engine::ui::Image>().color = {0.9f, 0.9f, 0.8f, 0.8f};
    auto& canvas = rt.createObject("Canvas");
    canvas.add<engine::ui::Canvas>();
    auto& label = rt.createObject("Label", &canvas);
    auto& at = label.add<engine::ui::RectTransform>();
    at.setPointAnchor({0, 0}, {800, 200});
    at.anchoredPosition = {500, 900};
    auto& t = label.add<engine::ui::Text>();
    t.text = "Runde 3";
    t.fontSize = 120;
    t.outline = true;
  });
  frames(3);
  const engine::detail::Image clean = render_->readPixels();

  GLuint fbo = 0, colour = 0;
  glGenFramebuffers(1, &fbo);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 16, 16);
  const auto scramble = [&] {
    // The window's last picture goes first, so that pixels the frame leaves alone show.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(1, 0, 1, 1);
    glClearDepth(0.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glViewport(3, 5, 7, 9);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 4, 4);
    glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace(GL_CCW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-8.0f, -64.0f);
    glActiveTexture(GL_TEXTURE3);
    glUseProgram(0);
    glBindVertexArray(0);
    glClearColor(1, 0, 1, 1);
  };
  auto differing = [](const engine::detail::Image& a, const engine::detail::Image& b) {
    if (a.rgba.size() != b.rgba.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) n += a.rgba[i] != b.rgba[i];
    return n;
  };
  {
    SCOPED_TRACE("shadow map reused");
    scramble();
    render_->draw(rt());
    EXPECT_EQ(differing(render_->readPixels(), clean), 0);
  }
  {
    SCOPED_TRACE("shadow map drawn");
    auto fresh = freshRenderer();
    ASSERT_TRUE(fresh);
    scramble();
    fresh->draw(rt());
    EXPECT_EQ(differing(fresh->readPixels(), clean), 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  glDeleteRenderbuffers(1, &colour);
}

}  // namespace
