#include "content/bomber/Pieces.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>
#include <type_traits>

#include "content/look/Palette.h"
#include "content/look/Sounds.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/arenas/bomber/BombController.h"
#include "game/arenas/bomber/ExplosionController.h"
#include "game/arenas/bomber/ItemController.h"
#include "game/arenas/bomber/PlayerController.h"

namespace content::bomber {

namespace {

using engine::Mat4;
using engine::Material;
using engine::MaterialPtr;
using engine::Mesh;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;
using engine::anim::AnimationClip;
using engine::anim::AnimationGraph;
using engine::anim::ConditionMode;

Mat4 at(Vec3 p) { return glm::translate(Mat4(1.0f), p); }

/// A generated mesh, made once per run for each set of arguments: pieces spawned by the
/// hundred (flames, bombs) share their meshes instead of generating them on every spawn.
template <class... A>
engine::MeshPtr cached(engine::MeshPtr (*make)(A...), std::type_identity_t<A>... args) {
  static std::map<std::string, engine::MeshPtr> made;
  std::string key;
  auto append = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
  (append(args), ...);
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, make(args...)).first;
  return it->second;
}

/// A part below `parent` with a mesh and a material; no shadow for the small ones.
SceneObject& part(SceneObject& parent, const std::string& name, Vec3 position, engine::MeshPtr mesh,
                  MaterialPtr material, bool shadow = true) {
  auto& o = parent.runtime().createObject(name, &parent);
  o.transform().setLocalPosition(position);
  if (mesh) o.add<MeshRenderer>(std::move(mesh), std::move(material)).castShadows = shadow;
  return o;
}

MaterialPtr plain(Vec4 c, const std::string& name) { return Material::create(c, name); }

// --- the bomber ---------------------------------------------------------------------------

/// Idle breathing, a walk that swings legs and arms with "Speed", and a fall on "isDead".
engine::anim::GraphPtr bomberGraph() {
  auto idle = std::make_shared<AnimationClip>("Idle", 1.2f, true);
  idle->position("Model", {{0.0f, {0, 0, 0}}, {0.6f, {0, 0.03f, 0}}, {1.2f, {0, 0, 0}}});
  for (const char* limb : {"Model/LegL", "Model/LegR", "Model/ArmL", "Model/ArmR"})
    idle->rotation(limb, {{0.0f, {0, 0, 0}}});
  auto walk = std::make_shared<AnimationClip>("Walk", 0.5f, true);
  walk->position(
      "Model",
      {{0.0f, {0, 0, 0}}, {0.125f, {0, 0.06f, 0}}, {0.25f, {0, 0, 0}}, {0.375f, {0, 0.06f, 0}}, {0.5f, {0, 0, 0}}});
  walk->rotation("Model/LegL", {{0.0f, {35, 0, 0}}, {0.25f, {-35, 0, 0}}, {0.5f, {35, 0, 0}}});
  walk->rotation("Model/LegR", {{0.0f, {-35, 0, 0}}, {0.25f, {35, 0, 0}}, {0.5f, {-35, 0, 0}}});
  walk->rotation("Model/ArmL", {{0.0f, {-30, 0, 0}}, {0.25f, {30, 0, 0}}, {0.5f, {-30, 0, 0}}});
  walk->rotation("Model/ArmR", {{0.0f, {30, 0, 0}}, {0.25f, {-30, 0, 0}}, {0.5f, {30, 0, 0}}});
  // Knocked flat: tips over backwards, spins a little and shrinks away.
  auto fall = std::make_shared<AnimationClip>("Fall", 1.2f, false);
  fall->rotation("Model", {{0.0f, {0, 0, 0}}, {0.35f, {-95, 0, 0}}, {0.8f, {-90, 160, 0}}});
  fall->position("Model", {{0.0f, {0, 0, 0}}, {0.2f, {0, 0.35f, 0}}, {0.35f, {0, 0.25f, 0}}});
  fall->scale("Model", {{0.0f, {1, 1, 1}}, {0.7f, {1, 1, 1}}, {1.2f, {0.05f, 0.05f, 0.05f}}});
  // "Model" holds only the figure's look: the ball collider and the rules are on the root.
  for (const auto& clip : {idle, walk, fall}) clip->drawnOnly = true;

  auto g = std::make_shared<AnimationGraph>();
  g->number("Speed").trigger("isDead");
  const int sIdle = g->addState("Idle", idle);
  const int sWalk = g->addState("Walk", walk);
  const int sDead = g->addState("Dead", fall);
  g->addTransition(sIdle, sWalk).whenIs("Speed", ConditionMode::Greater, 0.1f);
  g->addTransition(sWalk, sIdle).whenIs("Speed", ConditionMode::Less, 0.1f);
  g->addAnyStateTransition(sDead).when("isDead");
  return g;
}

}  // namespace

MaterialPtr glowing(Vec4 colour, float glow, const std::string& name) {
  auto m = Material::create(colour, name);
  m->emission = Vec3(colour) * glow;
  return m;
}

engine::TemplateRef bomberTemplate(int seat, engine::TemplateRef bomb) {
  return engine::makeTemplate("Player" + std::to_string(seat), [seat, bomb](SceneObject& root) {
    root.setTag("Player");
    auto& body = root.add<engine::RigidBody>();
    body.setMass(1.0f);
    body.setUseGravity(false);  // walks on the floor plane: no height to lose
    body.setDrag(0.0f);
    body.setConstraints(engine::Lock::PositionY | engine::Lock::Rotation);
    engine::PhysicsMaterial slide;
    slide.friction = 0.0f;
    slide.frictionCombine = engine::Combine::Minimum;
    // A ball centred on the floor point: every piece meets the others in the floor plane
    // alone, and a ball slides round the corners of the corridors (and is cheap to test).
    root.add<engine::SphereCollider>(0.32f).setMaterial(slide);

    const Vec4 colour = look::seatColour(seat);
    const std::string n = std::to_string(seat);
    auto suit = glowing(colour, 0.12f, "Suit" + n);
    // Shared by every bomber, like the meshes: each kind of part of all eight is then drawn at once.
    static const auto dark = plain({0.12f, 0.12f, 0.16f, 1}, "BomberDark");
    static const auto skin = plain({0.98f, 0.84f, 0.7f, 1}, "BomberSkin");
    static const auto white = plain({0.96f, 0.96f, 0.98f, 1}, "BomberWhite");

    // The figure faces +z; "Model" carries every part so that the clips move it as one.
    auto& model = part(root, "Model", {0, 0, 0}, nullptr, nullptr);
    model.transform().setLocalScale(Vec3(1.15f));
    // A ring in the seat's colour on the floor: the bomber's colour seen from straight above.
    auto ringMat = Material::create(Vec4(Vec3(colour), 0.7f), "Ring" + n);
    ringMat->emission = Vec3(colour) * 0.6f;
    ringMat->unlit = true;
    ringMat->transparent = true;
    part(model, "Ring", {0, 0.015f, 0}, cached(&Mesh::cylinder, 0.36f, 0.02f, 20), ringMat, false);
    // "body" is the suit and the cap on the head: the parts a team's colour shows on.
    static const engine::MeshPtr suitAndCap =
        Mesh::merge({{Mesh::capsule(0.24f, 0.56f, 16, 6), Mat4(1.0f)},
                     {Mesh::sphere(0.215f, 16, 10), glm::scale(at({0, 0.48f, -0.02f}), Vec3(1.04f, 0.85f, 1.04f))}});
    part(model, "body", {0, 0.5f, 0}, suitAndCap, suit);
    part(model, "Belt", {0, 0.38f, 0}, cached(&Mesh::cylinder, 0.245f, 0.06f, 16), dark, false);
    auto& head = part(model, "Head", {0, 0.92f, 0}, cached(&Mesh::sphere, 0.22f, 16, 12), white);
    part(head, "Face", {0, -0.01f, 0.1f}, cached(&Mesh::sphere, 0.15f, 14, 10), skin, false);
    for (float side : {-1.0f, 1.0f}) {
      part(head, side < 0 ? "EyeL" : "EyeR", {0.055f * side, 0.01f, 0.235f}, cached(&Mesh::sphere, 0.03f, 8, 6), dark,
           false);
    }
    part(head, "Bobble", {0, 0.25f, 0}, cached(&Mesh::sphere, 0.07f, 10, 8), white, false);
    auto& legL = part(model, "LegL", {-0.11f, 0.3f, 0}, nullptr, nullptr);
    auto& legR = part(model, "LegR", {0.11f, 0.3f, 0}, nullptr, nullptr);
    for (SceneObject* leg : {&legL, &legR})
      part(*leg, "Boot", {0, -0.2f, 0.03f}, cached(&Mesh::roundedBox, {0.14f, 0.16f, 0.22f}, 0.05f, 2), dark, false);
    auto& armL = part(model, "ArmL", {-0.28f, 0.62f, 0}, nullptr, nullptr);
    auto& armR = part(model, "ArmR", {0.28f, 0.62f, 0}, nullptr, nullptr);
    for (SceneObject* arm : {&armL, &armR})
      part(*arm, "Hand", {0, -0.14f, 0}, cached(&Mesh::sphere, 0.08f, 10, 8), white, false);

    root.add<engine::anim::AnimationController>(bomberGraph());
    root.add<engine::SoundSource>(look::footstepsClip(), 0.0f, true, true);
    auto& c = root.add<game::bomber::PlayerController>();
    c.playerNumber = seat;
    c.bombPrefab = bomb;
  });
}

engine::TemplateRef flameTemplate() {
  return engine::makeTemplate("Explosion", [](SceneObject& root) {
    auto& body = root.add<engine::RigidBody>();
    body.setKinematic(true);  // a trigger that meets the blocks, which have no body
    body.setUseGravity(false);
    auto& box = root.add<engine::BoxCollider>(Vec3(0.8f));

    box.setTrigger(true);
    root.add<game::bomber::ExplosionController>();

    // The glowing core swells and fades in its 0.5 s; fire licks up around it.
    auto core = Material::create({1.0f, 0.92f, 0.55f, 1.0f}, "FlameCore");
    core->emission = {1.8f, 1.4f, 0.6f};
    core->unlit = true;
    core->transparent = true;
    auto& coreObj = part(root, "Core", {0, 0.45f, 0}, cached(&Mesh::sphere, 0.3f, 14, 10), core, false);
    auto heat = Material::create({1.0f, 0.38f, 0.04f, 0.5f}, "FlameHeat");
    heat->emission = {1.4f, 0.5f, 0.05f};
    heat->unlit = true;
    heat->transparent = true;
    part(coreObj, "Heat", {0, 0, 0}, cached(&Mesh::sphere, 0.5f, 14, 10), heat, false)
        .transform()
        .setLocalScale({1.0f, 0.75f, 1.0f});

    auto& fire = part(root, "Fire", {0, 0.2f, 0}, nullptr, nullptr).add<engine::ParticleEffect>();
    fire.duration = 0.5f;
    fire.looping = false;
    fire.rate = 0.0f;
    fire.bursts = {{0.0f, 10}, {0.12f, 8}, {0.25f, 6}};
    fire.lifetime = 0.35f;
    fire.lifetimeJitter = 0.1f;
    fire.speed = 2.2f;
    fire.speedJitter = 0.8f;
    fire.coneAngle = 40.0f;
    fire.startRadius = 0.3f;
    fire.startSize = 0.6f;
    fire.endSize = 0.12f;
    fire.startColor = {1.0f, 0.85f, 0.35f, 0.9f};
    fire.endColor = {0.9f, 0.15f, 0.02f, 0.0f};
    fire.additive = true;
    fire.maxParticles = 24;
  });
}

engine::TemplateRef bombTemplate() {
  const engine::TemplateRef flame = flameTemplate();
  return engine::makeTemplate("Bomb", [flame](SceneObject& root) {
    auto& sphere = root.add<engine::SphereCollider>(0.4f);

    sphere.setTrigger(true);  // the bomber who laid it stands inside until it walks off
    auto& b = root.add<game::bomber::BombController>();
    b.explosionPrefab = flame;
    b.explosionSE = look::explosionClip();

    auto shell = plain({0.1f, 0.1f, 0.13f, 1}, "BombShell");
    auto& model = part(root, "Model", {0, 0.38f, 0}, cached(&Mesh::sphere, 0.36f, 18, 12), shell);
    part(model, "Shine", {-0.12f, 0.14f, -0.2f}, cached(&Mesh::sphere, 0.07f, 8, 6),
         glowing({0.8f, 0.85f, 1.0f, 1}, 0.4f, "BombShine"), false);
    part(model, "Cap", {0, 0.34f, 0}, cached(&Mesh::cylinder, 0.1f, 0.1f, 12),
         plain({0.45f, 0.45f, 0.5f, 1}, "BombCap"), false);
    // The fuse shrinks into the cap while the spark rides down it; the shell glows red.
    auto& fuse = part(model, "Fuse", {0, 0.39f, 0}, nullptr, nullptr);
    part(fuse, "Cord", {0, 0.1f, 0}, cached(&Mesh::cylinder, 0.025f, 0.2f, 6),
         plain({0.85f, 0.75f, 0.5f, 1}, "BombCord"), false);
    auto spark = Material::create({1.0f, 0.9f, 0.4f, 1}, "BombSpark");
    spark->emission = {2.0f, 1.5f, 0.5f};
    spark->unlit = true;
    part(model, "Spark", {0, 0.6f, 0}, cached(&Mesh::sphere, 0.07f, 8, 6), spark, false);
    auto glow = Material::create({1.0f, 0.2f, 0.05f, 0.5f}, "BombGlow");
    glow->emission = {1.0f, 0.15f, 0.02f};
    glow->unlit = true;
    glow->transparent = true;
    part(model, "Glow", {0, 0, 0}, cached(&Mesh::sphere, 0.385f, 18, 12), glow, false)
        .transform()
        .setLocalScale(Vec3(0.0f));

    const float fuseTime = b.timeLimit;  // seconds
    auto burn = std::make_shared<AnimationClip>("Burn", fuseTime, false);
    burn->scale("Model/Fuse", {{0.0f, {1, 1, 1}}, {fuseTime, {1, 0.05f, 1}}});
    burn->position("Model/Spark", {{0.0f, {0, 0.6f, 0}}, {fuseTime, {0, 0.4f, 0}}});
    burn->scale("Model/Spark", {{0.0f, Vec3(1)},
                                {0.1f, Vec3(1.5f)},
                                {0.2f, Vec3(1)},
                                {0.3f, Vec3(1.5f)},
                                {0.4f, Vec3(1)},
                                {fuseTime, Vec3(1.6f)}});
    burn->scale("Model/Glow", {{0.0f, Vec3(0)}, {fuseTime * 0.5f, Vec3(0)}, {fuseTime, Vec3(1.06f)}});
    // A pulse that quickens towards the blast.
    std::vector<std::pair<float, Vec3>> pulse;
    float t = 0.0f, period = 0.6f;
    while (t < fuseTime) {
      pulse.push_back({t, Vec3(1.0f)});
      pulse.push_back({std::min(t + period * 0.5f, fuseTime), Vec3(1.0f + 0.12f * (t / fuseTime) + 0.04f)});
      t += period;
      period = std::max(0.12f, period * 0.8f);
    }
    pulse.push_back({fuseTime, Vec3(1.25f)});
    burn->scale("Model", pulse);
    burn->drawnOnly = true;  // the look of the bomb; its trigger and fuse clock are on the root
    auto g = std::make_shared<AnimationGraph>();
    g->addState("Burn", burn);
    root.add<engine::anim::AnimationController>(g);
  });
}

namespace {

/// A pick-up: a glowing disc on the floor and an icon that hovers and turns above it.
engine::TemplateRef itemTemplate(const std::string& tag, Vec4 colour,
                                 std::function<void(SceneObject& icon)> buildIcon) {
  return engine::makeTemplate(tag, [tag, colour, buildIcon](SceneObject& root) {
    root.setTag(tag);
    auto& box = root.add<engine::BoxCollider>(Vec3(0.6f));

    box.setTrigger(true);
    root.add<game::bomber::ItemController>().catchSE = look::catchClip();

    auto disc = Material::create(Vec4(Vec3(colour), 0.55f), tag + "Disc");
    disc->emission = Vec3(colour) * 0.8f;
    disc->transparent = true;
    disc->unlit = true;
    part(root, "Disc", {0, 0.02f, 0}, cached(&Mesh::cylinder, 0.4f, 0.02f, 24), disc, false);
    auto& icon = part(root, "Icon", {0, 0.55f, 0}, nullptr, nullptr);
    part(icon, "Badge", {0, 0, 0}, cached(&Mesh::roundedBox, {0.5f, 0.5f, 0.12f}, 0.1f, 2),
         glowing(colour, 0.55f, tag + "Badge"), false);
    buildIcon(icon);
    auto hover = std::make_shared<AnimationClip>("Hover", 2.0f, true);
    hover->position("Icon", {{0.0f, {0, 0.5f, 0}}, {1.0f, {0, 0.68f, 0}}, {2.0f, {0, 0.5f, 0}}});
    hover->drawnOnly = true;  // the icon is only looked at; the pick-up's trigger is on the root
    auto g = std::make_shared<AnimationGraph>();
    g->addState("Hover", hover);
    root.add<engine::anim::AnimationController>(g);
  });
}

}  // namespace

engine::TemplateRef itemBombTemplate() {
  return itemTemplate("ItemBomb", {0.2f, 0.55f, 1.0f, 1.0f}, [](SceneObject& icon) {
    // A little bomb on both faces of the badge.
    for (float side : {-1.0f, 1.0f}) {
      auto& b = part(icon, "Bomb", {0, -0.03f, 0.08f * side}, cached(&Mesh::sphere, 0.14f, 12, 8),
                     plain({0.08f, 0.08f, 0.1f, 1}, "IconBomb"), false);
      part(b, "Fuse", {0.05f, 0.15f, 0}, cached(&Mesh::cylinder, 0.02f, 0.1f, 6),
           glowing({1, 0.85f, 0.4f, 1}, 0.8f, "IconFuse"), false);
    }
  });
}

engine::TemplateRef itemFireTemplate() {
  return itemTemplate("ItemFire", {1.0f, 0.42f, 0.08f, 1.0f}, [](SceneObject& icon) {
    // A flame: a round foot and a pointed tip, in front of and behind the badge.
    for (float side : {-1.0f, 1.0f}) {
      auto flame = Mesh::merge({{cached(&Mesh::sphere, 0.12f, 12, 8), at({0, -0.06f, 0})},
                                {cached(&Mesh::cone, 0.12f, 0.26f, 12), at({0, 0.0f, 0})}});
      part(icon, "Flame", {0, -0.02f, 0.08f * side}, flame, glowing({1.0f, 0.9f, 0.3f, 1}, 1.0f, "IconFlame"), false);
    }
  });
}

}  // namespace content::bomber
