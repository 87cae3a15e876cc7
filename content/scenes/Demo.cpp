// The demo scene: a few objects to show that the engine runs before any game scene exists.

#include "content/scenes/Scenes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/Button.h"
#include "content/kit/Camera.h"
#include "content/kit/Canvas.h"
#include "content/kit/Menu.h"
#include "content/kit/Text.h"
#include "content/look/Sounds.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/MenuInput.h"
#include "game/demo/Spinner.h"
#include "game/demo/Wanderer.h"

namespace content::build {

void buildDemo(engine::Runtime& rt) {
  // Camera, looking down at the floor from the south.
  kit::sideCamera(rt, {0, 6, -10}, 30.0f, 50.0f);
  // Sun from the upper left, casting the shadows; a warm lamp beside the spinner.
  kit::sun(rt, "Sun", {50, 30}, {1.0f, 0.96f, 0.88f}, 0.9f);
  {
    auto& lamp = rt.createObject("Lamp");
    lamp.transform().setPosition({-3, 1.5f, -1});
    auto& light = lamp.add<engine::Light>(engine::Light::Type::Point, engine::Vec3(1.0f, 0.55f, 0.2f), 1.5f);
    light.range = 5.0f;
  }
  // Floor, 10 × 10 units.
  {
    auto& floor = rt.createObject("Floor");
    floor.transform().setLocalScale({10, 0.2f, 10});
    floor.add<engine::MeshRenderer>(engine::Mesh::box(), engine::Material::create({0.55f, 0.6f, 0.5f, 1}, "Floor"));
  }
  // A spinning cube at the centre; 90 degrees per second.
  {
    auto& cube = rt.createObject("Spinner");
    cube.transform().setPosition({0, 1, 0});
    cube.add<game::demo::Spinner>().fDegreesPerSecond = 90.0f;
    cube.add<engine::MeshRenderer>(engine::Mesh::roundedBox({1.2f, 1.2f, 1.2f}, 0.2f),
                                   engine::Material::create({0.9f, 0.3f, 0.25f, 1}, "Spinner"));
  }
  // A ball that wanders to random points; seat 1's stick pushes it.
  {
    auto& ball = rt.createObject("Wanderer");
    ball.transform().setPosition({2, 0.5f, 0});
    ball.add<game::demo::Wanderer>();
    ball.add<engine::MeshRenderer>(engine::Mesh::sphere(0.5f), engine::Material::create({0.25f, 0.5f, 0.95f, 1}, "Ball"));
  }
  // A fountain of sparks behind the spinner: 40 per second, rising and falling back.
  {
    auto& fountain = rt.createObject("Fountain");
    fountain.transform().setPosition({2.5f, 0.1f, 2.5f});
    auto& fx = fountain.add<engine::ParticleEffect>();
    fx.rate = 40.0f;
    fx.speed = 4.0f;
    fx.coneAngle = 15.0f;
    fx.gravity = 0.6f;
    fx.lifetime = 1.4f;
    fx.startSize = 0.25f;
    fx.endSize = 0.05f;
    fx.startColor = {1.0f, 0.85f, 0.3f, 1.0f};
    fx.endColor = {1.0f, 0.3f, 0.1f, 0.0f};
    fx.additive = true;
    // Its stone basin: a cylinder with a cone on top, merged into one mesh.
    engine::Mat4 tip = glm::translate(engine::Mat4(1.0f), engine::Vec3(0, 0.35f, 0));
    fountain.add<engine::MeshRenderer>(
        engine::Mesh::merge({{engine::Mesh::cylinder(0.5f, 0.3f), engine::Mat4(1.0f)}, {engine::Mesh::cone(0.2f, 0.4f), tip}}),
        engine::Material::create({0.7f, 0.7f, 0.75f, 1}, "Stone"));
  }
  // A title over the scene, top centre, in canvas units of the 1920 × 1080 reference.
  {
    auto& canvas = kit::screenCanvas(rt, "DemoCanvas");
    kit::text(rt, canvas, "Title", "TORVA Party – Grüße vom Spielfeld", {.size = 72},
              kit::at({0.5f, 1.0f}, {0, -120}, {1800, 160}));
  }
  // A button at the bottom centre that hides or shows the spinner; its label says which.
  // The menu input on "EventSystem" focuses it, so seat 1's Button1 clicks it as well.
  {
    auto& menu = kit::screenCanvas(rt, "DemoMenu", 1);
    kit::ButtonStyle style;
    style.corners = kit::Corners::Square;
    style.label = {.size = 48, .bold = false, .outline = false};
    style.labelName = "DemoButtonLabel";
    auto& click = kit::button(rt, menu, "DemoButton", kit::at({0.5f, 0.0f}, {0, 120}, {420, 110}), "HIDE SPINNER", style);
    auto& button = click.object();
    auto& text = *button.findChild("DemoButtonLabel")->get<engine::ui::Text>();
    auto& clickSound = button.add<engine::SoundSource>(
        content::look::cueClip(content::look::Cue::GameInfoDisapear), 0.8f);
    click.addOnClick([spinner = engine::Ref<engine::SceneObject>(rt.find("Spinner")),
                      label = engine::Ref<engine::ui::Text>(text),
                      sound = engine::Ref<engine::SoundSource>(clickSound)] {
      if (sound) sound->play();
      if (!spinner) return;
      spinner->setActive(!spinner->activeSelf());
      if (label) label->text = spinner->activeSelf() ? "HIDE SPINNER" : "SHOW SPINNER";
    });
    kit::eventSystem(rt, 1).setSelected(&click);
  }
  // Music: the main menu's loop, quietly.
  {
    auto& music = rt.createObject("DemoMusic");
    music.add<engine::SoundSource>(content::look::cueClip(content::look::Cue::GameMenuMusic), 0.5f,
                                                /*loop=*/true, /*playOnAwake=*/true);
  }
}

void buildPlaceholder(engine::Runtime& rt) {
  auto& cam = rt.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
}

}  // namespace content::build
