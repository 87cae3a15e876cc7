/*
 * Builds the templates for the shell, the tank's explosion and the tank itself. The first two are
 * passed into tankTemplate, which hands them to the shooting and health scripts. The builders only
 * assemble objects and connect them by pointer; firing, damage and movement are left to the
 * scripts. Helper functions paint the ring and arrow sprites, lay canvases flat and tie a slider
 * to the image that shows its value. The tank's root is the centre of its collider, so heights
 * given from the ground have kBodyCentre taken off.
 */
#include "content/tank/TankTemplates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/Canvas.h"
#include "content/look/Palette.h"
#include "content/look/TankSounds.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/arenas/tank/ShellExplosion.h"
#include "game/arenas/tank/TankHealth.h"
#include "game/arenas/tank/TankMovement.h"
#include "game/arenas/tank/TankShooting.h"
#include "game/arenas/tank/UIDirectionControl.h"

namespace content::tank {

namespace {

using engine::Material;
using engine::MaterialPtr;
using engine::Mesh;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace ui = engine::ui;
using namespace game::tank::Complete;

// Set on the tank's root, so the children inherit it: a part 1 unit long here is 1.2 units long in
// the world.
constexpr float kTankScale = 1.2f;            // every part below is in the tank's own units
constexpr float kTankMass = 4.0f;             // kg: a point-blank blast shoves it about 5 units per second
constexpr Vec3 kBodySize{1.9f, 1.3f, 2.3f};   // the one collider, over hull, tracks and turret
// Comes to 0.65 tank units, or 0.78 in the world after scaling. That is how high the root sits
// when the collider rests on the ground.
constexpr float kBodyCentre = kBodySize.y * 0.5f;  // the body's origin (its centre of mass) above the ground
constexpr float kTurretY = 1.12f;
constexpr float kCanvasUnit = 0.01f;          // world units per canvas unit of the tank's boards

// Turns the part about its own centre and then moves it, so `at` is still the centre of a rotated
// part such as the barrel.
engine::Mat4 placed(Vec3 at, Vec3 euler = Vec3(0.0f)) {
  return glm::translate(engine::Mat4(1.0f), at) * glm::mat4_cast(engine::fromEuler(euler));
}

// The emission is a share of the part's own colour, so it brightens the part without changing its
// hue.
MaterialPtr tinted(Vec4 c, float glow, const std::string& name) {
  auto m = Material::create(c, name);
  m->emission = Vec3(c) * glow;
  return m;
}

/// A white ring (inner radius `inner` of the half size) with soft edges: the health ring.
std::string ringSprite() {
  const std::string name = "TankRing";
  // The name is the key: once the sprite is registered, later tanks reuse it and nothing is
  // registered twice.
  if (engine::sprites::has(name)) return name;
  engine::sprites::add(name, [name]() -> engine::TexturePtr {
    const int n = 128;
    // Starts out white with zero alpha, so that blending between neighbouring pixels at the ring's
    // edge does not pull in a dark fringe.
    auto tex = std::make_shared<engine::Texture>(n, n, Vec4(1, 1, 1, 0));
    tex->name = name;
    tex->repeat = false;
    // For 128 pixels, outer is 63 and inner 50.4. The one pixel kept free at the border lets the
    // soft edge fade out before the texture ends.
    const float outer = 0.5f * n - 1.0f, inner = outer * 0.8f;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float r = std::hypot(x + 0.5f - 0.5f * n, y + 0.5f - 0.5f * n);
        // The smaller distance to the two edges, in pixels, becomes the alpha. At r = 63 it is
        // 0.5, at 62.5 and further in it is 1, and at 63.5 it is 0, so each edge fades over one
        // pixel.
        const float a = std::clamp(std::min(outer - r, r - inner) + 0.5f, 0.0f, 1.0f);
        tex->setPixel(x, y, Vec4(1, 1, 1, a));
      }
    tex->markChanged();
    return tex;
  });
  return name;
}

/// A white arrow pointing up the texture (shaft, then a head in the top third).
std::string arrowSprite() {
  const std::string name = "TankAimArrow";
  if (engine::sprites::has(name)) return name;
  engine::sprites::add(name, [name]() -> engine::TexturePtr {
    const int w = 32, h = 128;
    auto tex = std::make_shared<engine::Texture>(w, h, Vec4(1, 1, 1, 0));
    tex->name = name;
    tex->repeat = false;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float up = 1.0f - (y + 0.5f) / h;  // 0 at the bottom, 1 at the tip (row 0 is the top)
        // Distance from the middle line as a share of the half width: 0 on the line and close to 1
        // at the sides.
        const float side = std::abs(x + 0.5f - 0.5f * w) / (0.5f * w);
        // The shaft takes 0.3 of the width. At 0.68 the head starts at full width, 0.32 / 0.32 =
        // 1, and narrows evenly to 0 at the tip.
        const float halfWidth = up < 0.68f ? 0.3f : (1.0f - up) / 0.32f;
        // Multiplying by half the width, 16, turns the share back into pixels, so the slanted and
        // straight edges get a soft border about one pixel wide.
        const float a = std::clamp((halfWidth - side) * 0.5f * w + 0.5f, 0.0f, 1.0f);
        tex->setPixel(x, y, Vec4(1, 1, 1, a * (0.55f + 0.45f * up)));
      }
    tex->markChanged();
    return tex;
  });
  return name;
}

/// A flat world-space canvas of `size` canvas units under `parent`, its pivot at `pivot`.
SceneObject& flatCanvas(engine::Runtime& rt, SceneObject& parent, const std::string& name, Vec3 at, Vec2 size,
                        Vec2 pivot) {
  auto& o = kit::worldCanvas(rt, &parent, name, size, kCanvasUnit);
  o.transform().setLocalPosition(at);
  o.transform().setLocalRotation(engine::fromEuler({90, 0, 0}));  // canvas up = forward, facing the sky
  // The pivot is the point that stays at `at`. The centred ring uses the middle, while the arrow
  // uses its bottom edge so that it reaches forward from there.
  o.get<ui::RectTransform>()->pivot = pivot;
  return o;
}

/// A slider over its whole canvas whose fill image reveals `sprite` by `method`.
ui::Slider& revealSlider(engine::Runtime& rt, SceneObject& canvas, const std::string& name, float min, float max,
                         const std::string& sprite, ui::FillMethod method, Vec4 backColour, Vec4 fillColour,
                         ui::Image** fillOut) {
  // Needs a non-null `fillOut`, which is written without a check. The returned slider and the
  // image belong to objects under `canvas`, so they should not be used after it is destroyed.
  auto& o = rt.createObject(name, &canvas);
  o.add<ui::RectTransform>().stretch();
  auto& slider = o.add<ui::Slider>();
  // The slider is a display: scripts set its value, and players cannot drag it.
  slider.interactable = false;
  slider.setRange(min, max);
  // A back colour with zero alpha means no background object at all, which is how the aim arrow
  // stays unseen where it is not filled.
  if (backColour.a > 0.0f) {
    auto& back = rt.createObject("Background", &o);
    back.add<ui::RectTransform>().stretch();
    auto& img = back.add<ui::Image>();
    img.sprite = sprite;
    img.color = backColour;
  }
  auto& fillObj = rt.createObject("Fill", &o);
  fillObj.add<ui::RectTransform>().stretch();
  auto& fill = fillObj.add<ui::Image>();
  fill.sprite = sprite;
  fill.color = fillColour;
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = method;
  // Sets the first picture by hand, because the callback below only follows later changes. The
  // range has to be set before this, as the share depends on it.
  fill.setFillAmount(slider.normalizedValue());
  // The fill image shows the slider's share of its range.
  engine::Ref<ui::Image> fillRef(&fill);
  // The callback holds references it can test, and does nothing if the image or the slider is no
  // longer there.
  engine::Ref<ui::Slider> sliderRef(&slider);
  slider.addOnValueChanged([fillRef, sliderRef](float) {
    // Takes the share and not the raw value passed in: 22.5 on a slider from 15 to 30 fills half
    // of the image.
    if (fillRef && sliderRef) fillRef->setFillAmount(sliderRef->normalizedValue());
  });
  *fillOut = &fill;
  return slider;
}

engine::ParticleEffect& dust(engine::Runtime& rt, SceneObject& parent, const std::string& name, Vec3 at) {
  auto& o = rt.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalRotation(engine::fromEuler({-60, 0, 0}));  // up and back
  auto& fx = o.add<engine::ParticleEffect>();
  // Stays still until something plays it, so a tank that has just been built raises no dust.
  fx.playOnAwake = false;
  fx.looping = true;
  fx.rate = 5.0f;
  fx.lifetime = 0.7f;
  fx.speed = 0.8f;
  fx.coneAngle = 30.0f;
  fx.startSize = 0.35f;
  fx.endSize = 0.9f;
  fx.startColor = {0.75f, 0.68f, 0.55f, 0.45f};
  fx.endColor = {0.75f, 0.68f, 0.55f, 0.0f};
  // At 5 puffs a second living 0.7 seconds, 3 or 4 are alive at once, well under the cap.
  fx.maxParticles = 16;
  return fx;
}

}  // namespace

engine::TemplateRef shellTemplate(std::uint32_t tankMask) {
  // Made once and shared by every shell fired.
  const engine::MeshPtr mesh = Mesh::capsule(0.16f, 0.6f, 10, 4);
  // The builder below captures mesh and material as shared pointers, so they live as long as the
  // template does and a new shell allocates neither.
  const MaterialPtr material = tinted({0.95f, 0.75f, 0.3f, 1}, 0.8f, "Shell");
  return engine::makeTemplate("Shell", [tankMask, mesh, material](SceneObject& root) {
    engine::Runtime& rt = root.runtime();
    root.setLayer(kShellLayer);
    auto& body = root.add<engine::RigidBody>();
    body.setMass(0.2f);
    // As a trigger it reports what it touches without pushing it, so the shove to a tank has to
    // come from the blast and not from the shell's own mass.
    root.add<engine::SphereCollider>(0.22f).setTrigger(true);
    root.add<MeshRenderer>(mesh, material).castShadows = false;
    auto& shell = root.add<ShellExplosion>();
    shell.m_TankMask = tankMask;
    // The burst, detached from the shell when it goes off.
    auto& fxObj = rt.createObject("ShellExplosion", &root);
    auto& fx = fxObj.add<engine::ParticleEffect>();
    fx.playOnAwake = false;
    fx.looping = false;
    fx.duration = 1.2f;
    // With no steady rate, the bursts supply all the particles: 28 + 12 = 40, which fits under the
    // cap of 48.
    fx.rate = 0.0f;
    fx.bursts = {{0.0f, 28}, {0.05f, 12}};
    fx.lifetime = 0.5f;
    fx.lifetimeJitter = 0.15f;
    fx.speed = 7.0f;
    fx.speedJitter = 3.0f;
    fx.coneAngle = 80.0f;
    fx.startSize = 0.9f;
    fx.endSize = 0.2f;
    fx.startColor = {1.0f, 0.8f, 0.3f, 1.0f};
    fx.endColor = {0.8f, 0.2f, 0.05f, 0.0f};
    fx.drag = 3.0f;
    fx.additive = true;
    fx.maxParticles = 48;
    shell.m_ExplosionParticles = &fx;
    // The sound sits on the same child as the particles, so it leaves the shell with them and is
    // not cut off when the shell goes.
    shell.m_ExplosionAudio = &fxObj.add<engine::SoundSource>(look::shellExplosionClip(), 0.7f);
    shell.m_ExplosionAudio->setSpatial(true);
  });
}

engine::TemplateRef tankExplosionTemplate() {
  return engine::makeTemplate("TankExplosion", [](SceneObject& root) {
    engine::Runtime& rt = root.runtime();
    auto& fire = root.add<engine::ParticleEffect>();
    // Waits to be played, unlike the smoke below, which starts by itself when the object wakes.
    fire.playOnAwake = false;
    fire.looping = false;
    fire.duration = 1.5f;
    fire.rate = 0.0f;
    fire.bursts = {{0.0f, 70}, {0.1f, 30}};
    fire.lifetime = 0.9f;
    fire.lifetimeJitter = 0.3f;
    fire.speed = 9.0f;
    fire.speedJitter = 4.0f;
    fire.coneAngle = 70.0f;
    fire.startSize = 1.4f;
    fire.endSize = 0.3f;
    fire.startColor = {1.0f, 0.75f, 0.25f, 1.0f};
    fire.endColor = {0.7f, 0.15f, 0.05f, 0.0f};
    fire.gravity = 0.6f;
    fire.drag = 2.0f;
    fire.additive = true;
    // Leaves room for both bursts, 70 + 30 = 100. If the bursts grow, this has to grow with them.
    fire.maxParticles = 120;
    root.add<engine::SoundSource>(look::tankExplosionClip(), 0.9f).setSpatial(true);
    // Smoke that rises when the burst shows.
    auto& smokeObj = rt.createObject("Smoke", &root);
    auto& smoke = smokeObj.add<engine::ParticleEffect>();
    smoke.playOnAwake = true;
    smoke.looping = false;
    smoke.duration = 1.2f;
    // Over the 1.2 seconds of emission this makes about 30 puffs, half of the cap.
    smoke.rate = 25.0f;
    smoke.lifetime = 2.2f;
    smoke.speed = 2.0f;
    smoke.coneAngle = 35.0f;
    smoke.startRadius = 0.6f;
    smoke.startSize = 1.0f;
    smoke.endSize = 3.0f;
    smoke.startColor = {0.25f, 0.24f, 0.23f, 0.7f};
    smoke.endColor = {0.35f, 0.35f, 0.35f, 0.0f};
    smoke.maxParticles = 60;
  });
}

engine::TemplateRef tankTemplate(int seat, const engine::TemplateRef& shell, const engine::TemplateRef& explosion) {
  // Seat and templates are captured by value, so the builder does not depend on the caller's
  // references when it runs.
  return engine::makeTemplate("Tank" + std::to_string(seat), [seat, shell, explosion](SceneObject& root) {
    engine::Runtime& rt = root.runtime();
    // Looked up inside the builder, so a tank takes the colour its seat has when it is built, not
    // when the template was made.
    const Vec4 colour = look::seatColour(seat);
    const std::string n = std::to_string(seat);
    root.setLayer(kTankLayer);
    root.transform().setLocalScale(Vec3(kTankScale));
    auto& body = root.add<engine::RigidBody>();
    body.setMass(kTankMass);
    body.setAngularDrag(2.0f);
    // Leaves only the turn about the vertical axis free, so blasts and bumps cannot tip the tank
    // over.
    body.setConstraints(engine::Lock::RotationX | engine::Lock::RotationZ);
    root.add<engine::BoxCollider>(kBodySize);

    // Looks: hull and turret in the seat's colour (the team's in team mode), dark tracks.
    auto& renderers = rt.createObject("TankRenderers", &root);
    // Moves the looks down from the collider's centre, so the part positions below can be given as
    // heights above the ground.
    renderers.transform().setLocalPosition({0, -kBodyCentre, 0});
    {
      auto& bottom = rt.createObject("TankBottom", &renderers);
      auto hull = Mesh::merge({{Mesh::roundedBox({1.45f, 0.5f, 2.1f}, 0.12f), placed({0, 0.62f, 0})},
                               {Mesh::roundedBox({1.2f, 0.18f, 0.5f}, 0.06f), placed({0, 0.8f, -0.9f})}});
      bottom.add<MeshRenderer>(hull, tinted(colour, 0.12f, "TankBody" + n));
      auto& tracks = rt.createObject("TankTracks", &renderers);
      auto track = Mesh::roundedBox({0.38f, 0.55f, 2.3f}, 0.16f);
      tracks.add<MeshRenderer>(Mesh::merge({{track, placed({-0.78f, 0.3f, 0})}, {track, placed({0.78f, 0.3f, 0})}}),
                               Material::create({0.12f, 0.12f, 0.13f, 1}, "TankTracks"));
      auto& top = rt.createObject("TankTop", &renderers);
      // Mixes in a quarter of white to set the turret off from the hull: a channel of 0.2 becomes
      // 0.2 * 0.75 + 0.25 = 0.4.
      const Vec4 light{glm::mix(Vec3(colour), Vec3(1.0f), 0.25f), 1.0f};
      auto turret = Mesh::merge({{Mesh::cylinder(0.55f, 0.42f, 20), placed({0, kTurretY, -0.1f})},
                                 {Mesh::roundedBox({0.75f, 0.3f, 0.7f}, 0.08f), placed({0, kTurretY + 0.05f, 0.1f})},
                                 {Mesh::cylinder(0.11f, 1.2f, 12), placed({0, kTurretY + 0.05f, 0.95f}, {90, 0, 0})}});
      top.add<MeshRenderer>(turret, tinted(light, 0.12f, "TankTurret" + n));
    }
    // The muzzle at the barrel's end, tilted up so shells fly in an arc.
    auto& muzzle = rt.createObject("FireTransform", &root);
    // The barrel ends at z = 0.95 + 0.6 = 1.55 and the collider at 1.15, so a shell starts ahead
    // of both and not inside its own tank.
    muzzle.transform().setLocalPosition({0, kTurretY + 0.1f - kBodyCentre, 1.75f});
    muzzle.transform().setLocalRotation(engine::fromEuler({-8, 0, 0}));

    // Sounds: engine (idling from the start), charging, firing.
    auto& engineSound = root.add<engine::SoundSource>(look::tankEngineIdleClip(), 0.09f, true, true);
    engineSound.setSpatial(true);
    root.add<engine::SoundSource>(look::tankChargingClip(), 0.35f).setSpatial(true);
    root.add<engine::SoundSource>(look::tankFiringClip(), 0.6f).setSpatial(true);

    // The x of 0.78 matches the tracks, and z = -1.2 lies just behind their rear ends at -1.15.
    dust(rt, root, "DustLeft", {-0.78f, 0.1f - kBodyCentre, -1.2f});
    dust(rt, root, "DustRight", {0.78f, 0.1f - kBodyCentre, -1.2f});

    // The health ring, flat around the tank; it keeps its turn while the tank turns.
    auto& ringRoot = rt.createObject("HealthRing", &root);
    // The script sits on a parent of the canvas, which keeps the turn it controls apart from the
    // tilt that lays the canvas flat.
    ringRoot.add<UIDirectionControl>();
    // 380 canvas units at 0.01 make a ring 3.8 across, wider than the 2.3 long body.
    auto& ringCanvas = flatCanvas(rt, ringRoot, "HealthCanvas", {0, 0.06f - kBodyCentre, 0}, {380, 380}, {0.5f, 0.5f});
    ui::Image* healthFill = nullptr;
    auto& healthSlider = revealSlider(rt, ringCanvas, "HealthSlider", 0.0f, 100.0f, ringSprite(),
                                      ui::FillMethod::Radial, {0.0f, 0.0f, 0.0f, 0.45f}, {0, 1, 0, 1}, &healthFill);
    // The aim arrow in front of the tank, growing with the charge.
    auto& aimCanvas = flatCanvas(rt, root, "AimCanvas", {0, 0.07f - kBodyCentre, 1.3f}, {70, 330}, {0.5f, 0.0f});
    ui::Image* aimFill = nullptr;
    // The fill is the slider's share of 15 to 30, so at 15 no arrow shows and at 30 all of it
    // does.
    auto& aimSlider = revealSlider(rt, aimCanvas, "AimSlider", 15.0f, 30.0f, arrowSprite(), ui::FillMethod::Vertical,
                                   {0, 0, 0, 0}, {1.0f, 0.9f, 0.35f, 0.95f}, &aimFill);

    // The scripts come last because they take pointers to the muzzle, sliders and fill image made
    // above. Those all belong to this tank, so they are created along with it.
    auto& move = root.add<TankMovement>();
    move.m_PlayerNumber = seat;
    move.oSoundIdle = look::tankEngineIdleClip();
    move.oSoundDriving = look::tankEngineDrivingClip();
    auto& shoot = root.add<TankShooting>();
    shoot.m_PlayerNumber = seat;
    shoot.m_Shell = shell;
    shoot.m_FireTransform = &muzzle;
    shoot.m_AimSlider = &aimSlider;
    // The firing and charging clips are the ones given to the sound sources above, so a change of
    // clip has to be made in both places.
    shoot.oSoundFire = look::tankFiringClip();
    shoot.oSoundCharging = look::tankChargingClip();
    auto& health = root.add<TankHealth>();
    health.m_PlayerNumber = seat;
    health.m_Slider = &healthSlider;
    health.m_FillImage = healthFill;
    health.m_ExplosionPrefab = explosion;
  });
}

}  // namespace content::tank
