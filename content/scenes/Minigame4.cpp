// "5_Minigame4", the flyer arena: a side view of a meadow. Every seat in play flaps a flyer
// in its seat's colour; rows of stone walls with gaps scroll in from the right in three
// lanes, ever faster; walls and the ground knock flyers out. The flock's rows passed are
// counted on a label, and a panel with the best count ever reached slides up at the end.
//
// Geometry (world units, y up, the camera looks along +z): the ground's top is y = 0, the
// ceiling 10.5. Lanes 1, 2, 3 lie at depths z = 0, 2.5, 5 (lane 1 nearest). Seat s flies
// in lane (s − 1) % 3 + 1 at its own x between −0.4 and −6.35 (left of the screen's
// middle, where the time is shown) and starts at its own height, so that no two flyers
// share a column or a height. Walls enter at x = 20 and are retired
// left of x = −17.5, both outside the view. Background layers stand behind the lanes at
// z = 30 … 80; each is scaled so that one image spans 5 of its own units (it scrolls
// seamlessly), one image per layer width / 5.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/BothSides.h"
#include "content/kit/Camera.h"
#include "content/kit/Canvas.h"
#include "content/kit/ColourSample.h"
#include "content/kit/Menu.h"
#include "content/kit/Place.h"
#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/FlyerLooks.h"
#include "content/look/Palette.h"
#include "content/look/Sounds.h"
#include "content/minigame/MinigameFrame.h"
#include "content/scenes/Scenes.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/arenas/flyer/Bird.h"
#include "game/arenas/flyer/ComputerPlayer.h"
#include "game/arenas/flyer/Core.h"
#include "game/arenas/flyer/CourseColliderWindow.h"
#include "game/arenas/flyer/EnvironmentColorSwapper.h"
#include "game/arenas/flyer/FlockScore.h"
#include "game/arenas/flyer/FloatEffect.h"
#include "game/arenas/flyer/GameOverScreen.h"
#include "game/arenas/flyer/LevelManager4.h"
#include "game/arenas/flyer/Pipe.h"
#include "game/arenas/flyer/PipeManager.h"
#include "game/arenas/flyer/PlayerManager4.h"
#include "game/arenas/flyer/ScoreText.h"
#include "game/arenas/flyer/Scroller.h"
#include "game/arenas/flyer/SetFramerate.h"
#include "game/frame/GameManager4.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Mat4;
using engine::Material;
using engine::MaterialPtr;
using engine::Mesh;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using game::state::CommonValues;
namespace wd = Pellwick::ArcadeGame::WingDrift;
namespace anim = engine::anim;

// --- the course --------------------------------------------------------------------------
constexpr float kLaneDepth[3] = {0.0f, 2.5f, 5.0f};
constexpr float kCeiling = 10.5f;        // highest flyer height
constexpr float kJumpSpeed = 9.0f;       // units/s upwards after a flap: about 1.4 units of climb
constexpr float kFlyerRadius = 0.42f;
constexpr float kGapHeight = 3.6f;       // opening of every wall
constexpr float kStoneWidth = 1.1f;
constexpr float kStoneLength = 12.0f;    // each stone reaches well past the ground or the view's top
constexpr float kSpawnX = 20.0f;
constexpr float kRemoveX = -17.5f;
constexpr float kBaseSpeed = 4.0f;       // units/s at full play time; four times that at the end
constexpr float kRowSpacing = 8.0f;      // units between two rows: 2 s at the start, 0.5 s at the end
/// Gap centres by height index, and the stone colours that go with them.
constexpr std::array<float, 6> kGapCentres{2.8f, 3.8f, 4.8f, 5.8f, 6.8f, 7.8f};
constexpr std::array<Vec4, 6> kStoneColours{{{0.86f, 0.74f, 0.52f, 1.0f},
                                             {0.55f, 0.72f, 0.46f, 1.0f},
                                             {0.52f, 0.64f, 0.82f, 1.0f},
                                             {0.85f, 0.52f, 0.38f, 1.0f},
                                             {0.7f, 0.58f, 0.84f, 1.0f},
                                             {0.42f, 0.75f, 0.74f, 1.0f}}};

// --- the flock -----------------------------------------------------------------------------
int laneOf(int seat) { return (seat - 1) % 3; }
/// x and starting height of seat s: every column and every height differs.
constexpr std::array<float, 8> kSeatX{-1.25f, -0.4f, -2.1f, -3.8f, -2.95f, -4.65f, -6.35f, -5.5f};
constexpr std::array<float, 8> kSeatHeight{5.0f, 6.5f, 3.8f, 7.2f, 4.4f, 6.0f, 3.4f, 5.6f};
Vec3 seatStart(int seat) {
  const auto i = static_cast<size_t>(seat - 1);
  return {kSeatX[i], kSeatHeight[i], kLaneDepth[laneOf(seat)]};
}
/// A wall keeps its colliders while it is this close to a flyer's column (x), units: its
/// half width with the lip (0.7), a flyer (0.42), a frame's scroll at the end speed (0.27)
/// and room to spare.
constexpr float kWallReach = 2.4f;
/// Rows count for the flock once they are past its last flyer.
constexpr float kPassLineX = -7.0f;

// --- view ----------------------------------------------------------------------------------
constexpr Vec3 kCameraAt{2.4f, 8.0f, -21.0f};
constexpr float kCameraPitch = 8.0f;  // degrees down
constexpr float kGroundFront = -1.6f;  // z of the ground's front face: the seat labels hang on it
constexpr Vec2 kLabelSize{250.0f, 52.0f};  // canvas units of a seat label (the kit's label texts fit)
constexpr float kLabelUnits = 0.0072f;     // world units per canvas unit: 1.8 × 0.37 units, clear of the next row
constexpr Vec2 kPanelSize{760.0f, 300.0f};  // the game-over panel, canvas units
constexpr float kPanelShownY = 175.0f;      // its centre from the canvas centre when shown
constexpr float kPanelHiddenY = 720.0f;     // … and when hidden, past the seat's edge

MaterialPtr lit(Vec4 colour, const std::string& name, float glow = 0.0f) {
  auto m = Material::create(colour, name);
  m->emission = Vec3(colour) * glow;
  return m;
}

Mat4 at(Vec3 p, Vec3 scale = Vec3(1.0f), Vec3 euler = Vec3(0.0f)) {
  return glm::translate(Mat4(1.0f), p) * glm::mat4_cast(engine::fromEuler(euler)) * glm::scale(Mat4(1.0f), scale);
}

SceneObject& part(SceneObject& parent, const std::string& name, Vec3 position, engine::MeshPtr mesh, MaterialPtr m) {
  auto& o = parent.runtime().createObject(name, &parent);
  o.transform().setLocalPosition(position);
  if (mesh) o.add<MeshRenderer>(std::move(mesh), std::move(m));
  return o;
}

// --- the flyer -------------------------------------------------------------------------------

/// Wings: a gentle loop while hovering or gliding, a strong beat on a flap.
std::shared_ptr<const anim::AnimationGraph> wingGraph() {
  static const auto graph = [] {
    auto g = std::make_shared<anim::AnimationGraph>();
    auto loop = std::make_shared<anim::AnimationClip>("Bird_Flap_Loop", 0.5f, true);
    loop->rotation("WingLeft", {{0.0f, {0, 0, -20}}, {0.25f, {0, 0, 25}}, {0.5f, {0, 0, -20}}});
    loop->rotation("WingRight", {{0.0f, {0, 0, 20}}, {0.25f, {0, 0, -25}}, {0.5f, {0, 0, 20}}});
    auto flap = std::make_shared<anim::AnimationClip>("Bird_Flap", 0.28f);
    flap->rotation("WingLeft", {{0.0f, {0, 0, -55}}, {0.12f, {0, 0, 50}}, {0.28f, {0, 0, -10}}});
    flap->rotation("WingRight", {{0.0f, {0, 0, 55}}, {0.12f, {0, 0, -50}}, {0.28f, {0, 0, 10}}});
    flap->scale("Bird_Center", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.08f, {1.06f, 0.94f, 1.03f}}, {0.28f, {1, 1, 1}}});
    // Wings and body are only the flyer's look: its ball collider is on the root.
    loop->drawnOnly = true;
    flap->drawnOnly = true;
    const int l = g->addState("Bird_Flap_Loop", loop);
    const int f = g->addState("Bird_Flap", flap);
    g->addTransition(f, l).atExitTime(1.0f);
    return std::shared_ptr<const anim::AnimationGraph>(g);
  }();
  return graph;
}

/// One eye, on the flyer's camera side (side −1, local −x) or the far side (+1): a white
/// ball with its pupil looking forward and out, and a cross inside it. Mirrored (scale −1)
/// the pupil turns inwards and the cross comes out: dead eyes. One mesh, three parts.
SceneObject& eye(SceneObject& root, const std::string& name, float side) {
  static const MaterialPtr white = lit({0.97f, 0.97f, 0.97f, 1}, "EyeWhite", 0.15f);
  static const MaterialPtr black = lit({0.04f, 0.04f, 0.06f, 1}, "Pupil");
  static const auto bar = Mesh::box({0.03f, 0.2f, 0.045f});
  // One mesh per side for every flyer: all the eyes on a side are drawn at once.
  const auto make = [](float s) {
    return Mesh::merge({{Mesh::sphere(0.13f, 16, 10), Mat4(1.0f)},
                        {Mesh::sphere(0.07f, 12, 8), at({0.075f * s, 0.01f, -0.07f})},
                        {Mesh::merge({{bar, at({-0.1f * s, 0, 0.07f}, Vec3(1.0f), {45, 0, 0})},
                                      {bar, at({-0.1f * s, 0, 0.07f}, Vec3(1.0f), {-45, 0, 0})}}),
                         Mat4(1.0f)}},
                       true);
  };
  static const engine::MeshPtr sides[2] = {make(-1.0f), make(1.0f)};
  const engine::MeshPtr& mesh = sides[side < 0.0f ? 0 : 1];
  auto& e = part(root, name, {0.21f * side, 0.17f, -0.25f}, mesh, white);
  e.get<MeshRenderer>()->setSharedMaterials({white, black, black});
  return e;
}

engine::TemplateRef flyerTemplate(int seat) {
  return engine::makeTemplate("Bird" + std::to_string(seat), [seat](SceneObject& root) {
    auto& rt = root.runtime();
    const Vec4 colour = look::seatColour(seat);
    // Held in its lane's plane, turning only about z, until a crash releases it.
    auto& body = root.add<engine::RigidBody>();
    body.setUseGravity(false);
    body.setAngularDrag(0.0f);
    body.setConstraints(engine::Lock::PositionX | engine::Lock::PositionZ | engine::Lock::RotationX |
                        engine::Lock::RotationY);
    root.add<engine::SphereCollider>(kFlyerRadius);
    auto& animator = root.add<anim::AnimationController>(wingGraph());

    // Body in the seat's colour (the team material replaces its first part), with belly,
    // beak and tail as further parts of the same mesh; then the wings.
    static const auto bodyMesh = Mesh::merge({{Mesh::sphere(0.45f, 24, 16), at({0, 0, 0}, {1.0f, 0.92f, 1.12f})},
                                              {Mesh::sphere(0.33f, 20, 12), at({0.0f, -0.13f, -0.12f})},
                                              {Mesh::cone(0.13f, 0.3f, 16), at({0.0f, -0.02f, -0.5f}, Vec3(1.0f), {-90, 0, 0})},
                                              {Mesh::cone(0.16f, 0.3f, 12), at({0.0f, 0.08f, 0.5f}, Vec3(1.0f), {70, 0, 0})}},
                                             true);
    part(root, "Bird_Center", {0, 0, 0}, bodyMesh, lit(colour, "Bird" + std::to_string(seat), 0.12f))
        .get<MeshRenderer>()
        ->setSharedMaterials({lit(colour, "Bird" + std::to_string(seat), 0.12f), lit({0.98f, 0.92f, 0.78f, 1}, "Belly"),
                              lit({1.0f, 0.62f, 0.12f, 1}, "Beak", 0.1f), lit(Vec4(Vec3(colour) * 0.7f, 1), "Tail")});
    const auto wing = [](float x) {
      return Mesh::merge({{Mesh::sphere(0.5f, 16, 10), at({x, 0, 0.02f}, {0.42f, 0.1f, 0.5f})}});
    };
    static const auto wingMesh = wing(-0.2f), wingMeshR = wing(0.2f);
    const MaterialPtr wingMaterial = lit(Vec4(glm::mix(Vec3(colour), Vec3(1.0f), 0.25f), 1), "Wing", 0.1f);
    part(root, "WingLeft", {-0.38f, 0.05f, 0.05f}, wingMesh, wingMaterial);
    part(root, "WingRight", {0.38f, 0.05f, 0.05f}, wingMeshR, wingMaterial);
    auto& left = eye(root, "LeftEye", -1.0f);
    auto& right = eye(root, "RightEye", 1.0f);

    auto& bird = root.add<wd::Bird>();
    bird.playerNumber = seat;
    bird.rigidBody = &body;
    bird.animator = &animator;
    bird.leftEye = &left;
    bird.rightEye = &right;
    auto sound = [&](look::FlyerSound s, float volume) {
      auto& src = root.add<engine::SoundSource>(look::flyerClip(s), volume);
      return engine::Ref<engine::SoundSource>(&src);
    };
    bird.soundFlap = sound(look::FlyerSound::Flap, 0.35f);
    bird.soundDeathImpact = sound(look::FlyerSound::DeathImpact, 0.8f);
    bird.soundImpact = sound(look::FlyerSound::Impact, 0.7f);
    bird.soundScore = sound(look::FlyerSound::Score, 0.3f);
    bird.jumpForce = kJumpSpeed;
    bird.maximumHeight = kCeiling;
    (void)rt;
  });
}

// --- the obstacle ----------------------------------------------------------------------------

/// A stone wall: the gap part "StoneWallDamage" (moved to the drawn gap height) carries
/// the colliders of the stone below the gap ("Stone1") and above it ("Stone2") and the gap
/// trigger between them; the stones are its children, each with a lip at the gap; a
/// flowering bush stands at the foot. The colliders are static: the course moves them.
engine::TemplateRef obstacleTemplate() {
  return engine::makeTemplate("Pipe", [](SceneObject& root) {
    static const MaterialPtr stone = [] {
      auto m = lit({1, 1, 1, 1}, "Stone");
      m->setMainTexture(look::flyerStones());
      return m;
    }();
    static const MaterialPtr leaves = lit({0.25f, 0.55f, 0.22f, 1}, "Bush");
    static const MaterialPtr blossom = lit({1.0f, 0.55f, 0.8f, 1}, "Flowers", 0.2f);
    constexpr float half = kStoneLength / 2.0f;
    static const auto column = Mesh::roundedBox({kStoneWidth, kStoneLength, kStoneWidth}, 0.12f);
    static const auto lip = Mesh::roundedBox({kStoneWidth + 0.3f, 0.45f, kStoneWidth + 0.3f}, 0.1f);
    static const auto lower = Mesh::merge({{column, Mat4(1.0f)}, {lip, at({0, half - 0.22f, 0})}});
    static const auto upper = Mesh::merge({{column, Mat4(1.0f)}, {lip, at({0, -(half - 0.22f), 0})}});
    auto& wall = part(root, "StoneWallDamage", {0, 0, 0}, nullptr, nullptr);
    for (int k = 1; k <= 2; ++k) {
      const float centre = (k == 1 ? -1.0f : 1.0f) * (kGapHeight / 2 + half);  // below / above the gap
      part(wall, "Stone" + std::to_string(k), {0, centre, 0}, k == 1 ? lower : upper, stone);
      wall.add<engine::BoxCollider>(Vec3(kStoneWidth, kStoneLength, kStoneWidth)).setCenter({0, centre, 0});
    }
    wall.add<engine::BoxCollider>(Vec3(0.3f, kGapHeight, kStoneWidth)).setTrigger(true);  // the gap

    static const auto bush = Mesh::merge(
        {{Mesh::merge({{Mesh::sphere(0.5f, 14, 10), at({0, 0.35f, 0}, {1.3f, 0.8f, 0.9f})},
                       {Mesh::sphere(0.5f, 14, 10), at({-0.55f, 0.25f, 0.1f}, {0.9f, 0.6f, 0.8f})},
                       {Mesh::sphere(0.5f, 14, 10), at({0.55f, 0.22f, -0.1f}, {0.8f, 0.55f, 0.8f})}}),
          Mat4(1.0f)},
         {Mesh::merge({{Mesh::sphere(0.09f, 8, 6), at({-0.3f, 0.72f, -0.38f})},
                       {Mesh::sphere(0.09f, 8, 6), at({0.2f, 0.78f, -0.4f})},
                       {Mesh::sphere(0.09f, 8, 6), at({0.62f, 0.5f, -0.42f})},
                       {Mesh::sphere(0.09f, 8, 6), at({-0.72f, 0.45f, -0.3f})}}),
          Mat4(1.0f)}},
        true);
    auto& sprite = part(root, "Sprite", {0, 0, -kStoneWidth / 2 - 0.25f}, bush, leaves);
    sprite.get<MeshRenderer>()->setSharedMaterials({leaves, blossom});

    auto& pipe = root.add<wd::Pipe>();
    pipe.differentHeights.assign(kGapCentres.begin(), kGapCentres.end());
    pipe.differentColors.assign(kStoneColours.begin(), kStoneColours.end());
    pipe.stoneWall = &wall;
    pipe.sprite = &sprite;
  });
}

// --- light ----------------------------------------------------------------------------------

/// Stage variant k's light: a sun from the upper left in front, warmer for later variants.
engine::TemplateRef lightTemplate(int k) {
  return engine::makeTemplate("LevelLight" + std::to_string(k), [k](SceneObject& root) {
    auto& sun = root.runtime().createObject("Sun", &root);
    sun.transform().setLocalEulerAngles({42.0f, 28.0f, 0.0f});
    const Vec3 colour = glm::mix(Vec3(1.0f, 0.97f, 0.9f), Vec3(1.0f, 0.8f, 0.6f), 0.25f * static_cast<float>(k));
    sun.add<engine::Light>(engine::Light::Type::Directional, colour, 0.95f);
  });
}

// --- background -------------------------------------------------------------------------------

/// A scrolling layer: a vertical board facing the camera, `width` × `height` of its own
/// units, one texture per 5 of them, under a root at `z` scaled by `scale`.
void addLayer(engine::Runtime& rt, wd::Core& core, const std::string& name, engine::TexturePtr texture, float z,
              float scale, float width, float height, float bottom, float scrollSpeed, float offset) {
  auto& holder = rt.createObject(name);
  holder.transform().setPosition({0.0f, 0.0f, z});
  holder.transform().setLocalScale(Vec3(scale));
  auto& layer = rt.createObject(name + "Layer", &holder);
  layer.transform().setLocalPosition({0.0f, bottom + height / 2.0f, 0.0f});
  layer.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
  auto m = Material::create({1, 1, 1, 1}, name);
  m->unlit = true;
  m->transparent = true;
  m->setMainTexture(std::move(texture));
  // The board's texture coordinates run up the board; images are painted top row first.
  m->textureScale = {width / wd::Scroller::kScrollLength, -1.0f};
  m->textureOffset = {0.0f, 1.0f};
  auto& r = layer.add<MeshRenderer>(Mesh::plane({width, height}), m);
  r.castShadows = false;
  auto& s = layer.add<wd::Scroller>();
  s.core = &core;
  s.scrollSpeed = scrollSpeed;
  s.offset = offset;
}

// --- the information panel ---------------------------------------------------------------------

minigame::MinigamePanel panelTexts() {
  minigame::MinigamePanel p;
  p.english.title = "FLYER ARENA";
  p.english.lines = {
      "Your flyer wears your colour.",
      "ACTION BUTTON flaps your wings.",
      "Fly through the gaps in the stone walls.",
      "Walls and ground knock you out.",
      "The walls come faster and faster.",
      "The last flyer in the air wins.",
  };
  p.german.title = "FLIEGER-ARENA";
  p.german.lines = {
      "Dein Flieger trägt deine Farbe.",
      "AKTIONSTASTE: Flügelschlag.",
      "Flieg durch die Lücken der Steinmauern.",
      "Mauern und Boden werfen dich raus.",
      "Die Mauern kommen immer schneller.",
      "Wer zuletzt noch fliegt, gewinnt.",
  };
  return p;
}

}  // namespace

void buildMinigame4(engine::Runtime& rt) {
  // The frame: sound board, "GameManager" (200 s of play, one value for every flyer arena)
  // and the shared minigame canvas.
  minigame::buildMinigameFrame<game::frame::GameManager4>(rt, 4, panelTexts());
  kit::eventSystem(rt);
  const bool german = CommonValues::bGermanLanguage;

  // The application's frame rate for this minigame.
  rt.createObject("Framerate").add<wd::SetFramerate>().frameRate = 60;

  // Camera from the front, a little above the lanes: lane 1 nearest, lane 3 behind it.
  {
    auto& c = kit::sideCamera(rt, kCameraAt, kCameraPitch, 40.0f);
    c.farClip = 200.0f;
    c.clear = engine::Camera::Clear::Color;
    c.backgroundColor = {0.5f, 0.7f, 0.95f, 1};
    c.ambient = {0.42f, 0.44f, 0.5f};
  }
  // The level light is spawned by the level manager; a soft fill from the other side.
  {
    auto& at = rt.createObject("LightSpawnPoint");
    at.transform().setPosition({0.0f, 20.0f, -10.0f});
    auto& lm = rt.createObject("LevelManager").add<game::flyer::LevelManager4>();
    lm.oLightSpawnPoint = &at;
    for (int k = 0; k < CommonValues::iMaxNumberOfGameLevel; ++k) lm.oLevelLightArray.push_back(lightTemplate(k));
    kit::sun(rt, "Fill", {30, -140}, {0.7f, 0.78f, 1.0f}, 0.3f).shadows = false;
  }

  // The hub the background layers scroll by, and the flock's count that drives it.
  auto& coreObj = rt.createObject("Core");
  auto& core = coreObj.add<wd::Core>();

  // Sky in one of its environments, far behind everything; then hills and clouds that scroll.
  {
    auto& sky = rt.createObject("Sky");
    sky.transform().setPosition({0.0f, 26.0f, 80.0f});
    sky.transform().setEulerAngles({-90.0f, 0.0f, 0.0f});
    auto m = Material::create({1, 1, 1, 1}, "SkyBoard");
    m->unlit = true;
    m->textureScale = {1.0f, -1.0f};
    m->textureOffset = {0.0f, 1.0f};
    sky.add<MeshRenderer>(Mesh::plane({300.0f, 110.0f}), m).castShadows = false;
    auto& env = rt.createObject("Environment").add<wd::EnvironmentColorSwapper>();
    env.environmentMaterials.push_back(m);
    env.environmentTextures = look::flyerSkies();
    m->setMainTexture(env.environmentTextures.front());
  }
  addLayer(rt, core, "FarHills", look::flyerHills(0), 62.0f, 4.0f, 60.0f, 7.0f, -2.5f, 0.25f, 0.0f);
  addLayer(rt, core, "Clouds", look::flyerClouds(), 50.0f, 3.0f, 70.0f, 1.6f, 3.4f, 0.15f, 0.4f);
  addLayer(rt, core, "NearHills", look::flyerHills(1), 30.0f, 2.0f, 70.0f, 7.5f, -3.0f, 0.6f, 0.7f);
  // The meadow between the lanes and the near hills.
  {
    auto& meadow = rt.createObject("Meadow");
    meadow.transform().setPosition({0.0f, -0.02f, 25.0f});
    meadow.add<MeshRenderer>(Mesh::plane({140.0f, 36.0f}), lit({0.27f, 0.47f, 0.2f, 1}, "Meadow")).castShadows = false;
  }

  // The ground: its collider carries "Damage"; the grass on top scrolls at the walls' base speed.
  {
    auto& ground = rt.createObject("GroundDamage");
    ground.transform().setPosition({0.0f, -1.5f, 3.2f});
    ground.add<engine::BoxCollider>(Vec3(90.0f, 3.0f, 9.6f));
    ground.add<MeshRenderer>(Mesh::box({90.0f, 3.0f, 9.6f}), lit({0.5f, 0.34f, 0.2f, 1}, "Earth"));
    auto& holder = rt.createObject("Grass");
    holder.transform().setPosition({0.0f, 0.01f, 3.2f});
    auto& grass = rt.createObject("GrassLayer", &holder);
    auto m = lit({1, 1, 1, 1}, "Grass");
    m->setMainTexture(look::flyerGrass());
    m->textureScale = {90.0f / wd::Scroller::kScrollLength, 1.0f};
    grass.add<MeshRenderer>(Mesh::plane({90.0f, 9.6f}), m).castShadows = false;
    auto& s = grass.add<wd::Scroller>();
    s.core = &core;
    s.scrollSpeed = kBaseSpeed;
    s.useSpeedMultiplier = true;
  }

  // The obstacle course: three lanes, rows retired off the left edge.
  auto& course = rt.createObject("PipeManager").add<wd::PipeManager>();
  {
    course.pipePrefab = obstacleTemplate();
    course.moveSpeed = kBaseSpeed;
    course.spawnDistanceInterval = kRowSpacing;
    for (int lane = 0; lane < 3; ++lane) {
      auto& p = rt.createObject("PipeSpawnPoint" + std::to_string(lane + 1));
      p.transform().setPosition({kSpawnX, 0.0f, kLaneDepth[lane]});
      course.pipeSpawnPointArray.emplace_back(&p);
    }
    auto& out = rt.createObject("PipeRemovePoint");
    out.transform().setPosition({kRemoveX, 0.0f, 0.0f});
    course.pipeRemovePointArray.emplace_back(&out);
    // Walls take part in the physics only near the flock's columns.
    auto& window = course.object().add<game::flyer::CourseColliderWindow>();
    window.pipeManager = &course;
    window.minX = *std::min_element(kSeatX.begin(), kSeatX.end()) - kWallReach;
    window.maxX = *std::max_element(kSeatX.begin(), kSeatX.end()) + kWallReach;
  }

  // Seats: flyer templates and placements, colour samples below each flyer on the ground's
  // front, and the player manager.
  auto& pm = rt.createObject("PlayerManager").add<game::flyer::PlayerManager4>();
  for (int s = 1; s <= 8; ++s) {
    const std::string n = std::to_string(s);
    const Vec3 start = seatStart(s);
    {
      auto& p = rt.createObject("PlayerSpawnPoint" + n);
      p.transform().setPositionAndRotation(start, engine::fromEuler({0.0f, -90.0f, 0.0f}));
      pm.oPlayerSpawnPointArray.emplace_back(&p);
    }
    // Its colour sample hangs where the flyer's column meets the ground's front, as the
    // camera sees it, one row lower per lane.
    {
      const float k = (kGroundFront - kCameraAt.z) / (start.z - kCameraAt.z);
      const float x = kCameraAt.x + (start.x - kCameraAt.x) * k;
      const float y = -0.55f - 0.42f * static_cast<float>(laneOf(s));
      auto& board = kit::worldCanvas(rt, nullptr, "SeatLabel" + n, kLabelSize, kLabelUnits);
      board.transform().setPosition({x, y, kGroundFront - 0.02f});
      // The seat's label: hidden when the seat sits out, its team's colour and name in team mode.
      pm.oPlayerColorArray.emplace_back(&kit::seatLabel(rt, board, s, kit::centred({0, 0}, kLabelSize)));
    }
    pm.oPlayerArray.push_back(flyerTemplate(s));
  }
  for (int t = 1; t <= 4; ++t) pm.oPlayerMaterialArray.push_back(lit(look::seatColour(t), "Team" + std::to_string(t), 0.12f));

  // The flock's count, for both long sides: a label at the bottom edge right of its middle
  // facing the near side (clear of the time in the corner and of the seat chips; the far
  // side's copy sits mirrored at the top, turned to it) and a game-over panel with the best count, kept between runs, sliding in
  // from the seat's edge.
  auto& hud = kit::screenCanvas(rt, "CanvasFlock", 1);
  std::vector<wd::ScoreText*> labels;
  std::vector<wd::GameOverScreen*> panels;
  for (int side : kit::kLongSides) {
    const std::string n = side == 0 ? "" : "2";
    auto& corner = kit::element(rt, hud, "Flock" + n, kit::onLongSide(kit::at({0.5f, 0}, {240, 95}, {600, 170}), side));
    auto& label = kit::text(rt, corner, "ScoreLabel", "0", {.size = 64, .colour = look::kGold},
                            kit::centred({0, 25}, {600, 100}));
    kit::text(rt, corner, "ScoreCaption", german ? "REIHEN" : "ROWS", {.size = 30}, kit::centred({0, -50}, {600, 44}));
    auto& score = label.object().add<wd::ScoreText>();
    score.text = &label;
    labels.push_back(&score);

    const kit::Place shown = kit::onLongSide(kit::centred({0, -kPanelShownY}, kPanelSize), side);
    auto& panelObj = kit::plate(rt, hud, "GameOverPanel" + n, shown, look::kPanel);
    auto& panel = panelObj.add<wd::GameOverScreen>();
    panel.rectTransform = panelObj.get<engine::ui::RectTransform>();
    panel.targetY = shown.offset.y;
    panel.hiddenY = side == 0 ? -kPanelHiddenY : kPanelHiddenY;
    kit::text(rt, panelObj, "GameOverCaption",
              german ? "Mauerreihen, die der Schwarm geschafft hat" : "Rows of walls the flock got through",
              {.size = 30, .bold = false}, kit::centred({0, 105}, {720, 46}));
    panel.currentScoreText =
        &kit::text(rt, panelObj, "CurrentScore", "SCORE 0", {.size = 72}, kit::centred({0, 25}, {720, 96}));
    auto& best = kit::text(rt, panelObj, "BestScore", "0 BEST", {.size = 52, .colour = look::kGold},
                           kit::centred({0, -80}, {720, 76}));
    panel.bestScoreText = &best;
    auto& bob = best.object().add<wd::FloatEffect>();
    bob.rectTransform = best.object().get<engine::ui::RectTransform>();
    bob.floatDistance = 8.0f;
    bob.speed = 3.0f;
    bob.bounce = true;
    panels.push_back(&panel);
  }

  // The displays listen to the hub; the flock's count drives it from the minigame's flow.
  for (size_t k = 0; k < labels.size(); ++k) {
    engine::Ref<wd::ScoreText> l(labels[k]);
    engine::Ref<wd::GameOverScreen> p(panels[k]);
    core.ListenToGameStart([l] {
      if (l) l->OnGameStart();
    });
    core.ListenToGameRestart([l, p] {
      if (l) l->OnGameRestart();
      if (p) p->OnGameRestart();
    });
    core.ListenToGameOver([l, p] {
      if (l) l->OnGameOver();
      if (p) p->OnGameOver();
    });
    core.ListenToGameScoreChange([l, p](int score) {
      if (l) l->OnScoreChange(score);
      if (p) p->OnScoreChanged(score);
    });
  }
  auto& flock = coreObj.add<game::flyer::FlockScore>();
  flock.core = &core;
  flock.pipeManager = &course;
  flock.passLineX = kPassLineX;

  // The computer's flyers: every seat of the party without a controller.
  {
    auto& cp = rt.createObject("ComputerPlayers").add<game::flyer::ComputerPlayer>();
    cp.oMeasures.gapHalfHeight = kGapHeight / 2.0f;
    cp.oMeasures.wallHalfWidth = kStoneWidth / 2.0f;
    cp.oMeasures.flyerRadius = kFlyerRadius;
    cp.oMeasures.ground = 0.0f;
    cp.oMeasures.cruise = (kGapCentres.front() + kGapCentres.back()) / 2.0f;
  }
}

}  // namespace content::build
