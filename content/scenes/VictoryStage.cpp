// Scene "7_VictoryStage": the end of a party. A stage with a three-step podium, eight
// figures (three on the podium, five in front of it), four firework displays that open
// one after another, four turning spotlights, and after the celebration the closing
// panel and every member's score label.

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "content/kit/BothSides.h"
#include "content/kit/Camera.h"
#include "content/kit/Canvas.h"
#include "content/kit/Place.h"
#include "content/kit/Plate.h"
#include "content/kit/Text.h"
#include "content/look/Palette.h"
#include "content/look/Sounds.h"
#include "content/menus/CanvasSceneless.h"
#include "content/scenes/ScoreLayout.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/score/RocketHandler.h"
#include "game/score/ScoreManager2.h"
#include "game/score/SpotLightManager.h"
#include "game/score/VictoryManager.h"

namespace content::build {

namespace {

using engine::Mat4;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Vec3;
using engine::Vec4;

constexpr float kStageHeight = 1.2f;  // units; the podium stands on it
// Podium places 1, 2, 3: x position and block height (units).
constexpr std::array<float, 3> kPodiumX{0.0f, -2.3f, 2.3f};
constexpr std::array<float, 3> kPodiumHeight{1.1f, 0.75f, 0.45f};
// Figures aside stand on the floor in front of the stage, left to right.
constexpr std::array<float, 5> kAsideX{-4.6f, -2.3f, 0.0f, 2.3f, 4.6f};
constexpr float kAsideZ = -3.4f;
// The closing panel in the middle of the screen (canvas units); the labels keep clear of it.
constexpr engine::Vec2 kClosingPanelSize{1000.0f, 400.0f};

// A figure: body (capsule, dressed by the VictoryManager) with a head and two arms in skin
// and body colours. Origin at the feet.
void buildFigure(engine::Runtime& rt, const std::string& name, Vec3 feet, float yaw) {
  static const auto plain = Material::create({0.82f, 0.82f, 0.85f, 1}, "FigurePlain");
  static const auto skin = Material::create({0.96f, 0.80f, 0.66f, 1}, "FigureSkin");
  static const auto eyes = Material::create({0.08f, 0.08f, 0.1f, 1}, "FigureEyes");
  auto& figure = rt.createObject(name);
  figure.transform().setPosition(feet);
  figure.transform().setEulerAngles({0, yaw, 0});
  {
    auto& body = rt.createObject("body", &figure);
    body.transform().setLocalPosition({0, 0.7f, 0});
    const Mat4 leftArm = glm::rotate(glm::translate(Mat4(1.0f), Vec3(-0.42f, 0.15f, 0)), glm::radians(-25.0f), Vec3(0, 0, 1));
    const Mat4 rightArm = glm::rotate(glm::translate(Mat4(1.0f), Vec3(0.42f, 0.15f, 0)), glm::radians(25.0f), Vec3(0, 0, 1));
    body.add<MeshRenderer>(Mesh::merge({{Mesh::capsule(0.33f, 1.4f), Mat4(1.0f)},
                                        {Mesh::capsule(0.1f, 0.75f), leftArm},
                                        {Mesh::capsule(0.1f, 0.75f), rightArm}}),
                           plain);
  }
  {
    auto& head = rt.createObject("head", &figure);
    head.transform().setLocalPosition({0, 1.68f, 0});
    head.add<MeshRenderer>(Mesh::sphere(0.27f), skin);
    // Eyes look towards the camera (−z).
    auto& face = rt.createObject("eyes", &head);
    const Mat4 l = glm::translate(Mat4(1.0f), Vec3(-0.09f, 0.04f, -0.24f));
    const Mat4 r = glm::translate(Mat4(1.0f), Vec3(0.09f, 0.04f, -0.24f));
    face.add<MeshRenderer>(Mesh::merge({{Mesh::sphere(0.045f), l}, {Mesh::sphere(0.045f), r}}), eyes);
  }
}

// A firework display: a looping burst of sparks high over the stage.
engine::SceneObject& buildFirework(engine::Runtime& rt, int k, Vec3 at, Vec4 colour) {
  auto& display = rt.createObject("Firework" + std::to_string(k));
  display.transform().setPosition(at);
  auto& fx = display.add<engine::ParticleEffect>();
  fx.duration = 1.6f + 0.3f * static_cast<float>(k);
  fx.looping = true;
  fx.rate = 0.0f;
  fx.bursts = {{0.0f, 140}};
  // Its own sparks' sequence: what the kept canvases build before the stage does not
  // change how the display bursts.
  fx.seed = static_cast<std::uint32_t>(k);
  fx.coneAngle = 180.0f;
  fx.speed = 5.5f;
  fx.speedJitter = 1.5f;
  fx.lifetime = 1.3f;
  fx.lifetimeJitter = 0.3f;
  fx.gravity = 0.12f;
  fx.drag = 1.2f;
  fx.startSize = 0.32f;
  fx.endSize = 0.06f;
  fx.startColor = colour;
  fx.endColor = {colour.x, colour.y * 0.6f, colour.z * 0.4f, 0.0f};
  fx.additive = true;
  fx.maxParticles = 600;
  display.setActive(false);  // the RocketHandler opens it after its delay
  return display;
}

// The closing panel in one language: a plate in the middle with its message twice, facing
// the bottom edge and (turned) the top edge of the display. Inactive until shown.
engine::SceneObject& buildClosingPanel(engine::Runtime& rt, engine::SceneObject& canvas, bool german) {
  auto& panel = kit::element(rt, canvas, german ? "InfoPanelGerman" : "InfoPanelEnglish", kit::fill());
  kit::plate(rt, panel, "Plate", kit::centred({0, 0}, kClosingPanelSize), {0.08f, 0.05f, 0.16f, 0.88f});
  const char* title = german ? "DANKE FÜRS SPIELEN!" : "THANK YOU FOR PLAYING!";
  const char* hint = german ? "Drückt eure Taste für das Hauptmenü" : "Press your button for the main menu";
  for (int side : kit::kLongSides) {
    const std::string n = std::to_string(side + 1);
    kit::text(rt, panel, "Title" + n, title, {.size = 56, .colour = look::kGold},
              kit::onLongSide(kit::centred({0, -40}, {kClosingPanelSize.x - 40.0f, 84}), side));
    kit::text(rt, panel, "Hint" + n, hint, {.size = 36},
              kit::onLongSide(kit::centred({0, -130}, {kClosingPanelSize.x - 40.0f, 52}), side));
  }
  return panel;
}

// The screen canvas of the stage: the score labels at the seats, laid out around the
// closing panel from the window's shape, and the closing panel.
void buildVictoryCanvas(engine::Runtime& rt, game::score::VictoryManager& vm) {
  auto& canvas = kit::screenCanvas(rt, "CanvasVictory");
  auto& scoreObj = rt.createObject("ScoreManager", &canvas);
  auto& sm = scoreObj.add<game::score::ScoreManager2>();
  sm.oPlayerScoreSpawnPointArray = layout::addSeatSpawnPoints(rt, canvas);
  sm.oPlayerScore.push_back(layout::scoreEntryTemplate("ScoreLabel", false));
  layout::layOutSeatRing(canvas, sm.oPlayerScoreSpawnPointArray, {.size = layout::kEntrySize, .keepFree = kClosingPanelSize});
  // Item 0 English (hidden by the VictoryManager on its first frame), item 1 German.
  vm.CanvasObjectArray.emplace_back(&buildClosingPanel(rt, canvas, false));
  auto& germanPanel = buildClosingPanel(rt, canvas, true);
  germanPanel.setActive(false);
  vm.CanvasObjectArray.emplace_back(&germanPanel);
}

}  // namespace

void buildVictoryStage(engine::Runtime& rt) {
  look::buildAudioManager(rt);
  menus::buildCanvasSceneless(rt);
  layout::fillUnsetSeatColours();

  // Camera in front of the stage, a little above the podium, looking slightly down.
  {
    auto& c = kit::sideCamera(rt, {0, 5.0f, -12.5f}, 13.0f, 50.0f);
    c.clear = engine::Camera::Clear::Sky;
    c.skyTop = {0.02f, 0.02f, 0.08f};
    c.skyHorizon = {0.16f, 0.08f, 0.26f};
    c.ambient = {0.22f, 0.2f, 0.3f};
  }
  // Moonlight from above and behind the camera, casting the shadows.
  kit::sun(rt, "Moonlight", {55, 20}, {0.75f, 0.78f, 1.0f}, 0.55f);
  // Floor, 40 × 40 units, and the stage, 14 × 5 units.
  {
    auto& floor = rt.createObject("Floor");
    floor.add<MeshRenderer>(Mesh::plane({40, 40}), Material::create({0.12f, 0.1f, 0.16f, 1}, "Floor"));
  }
  {
    auto& stage = rt.createObject("Stage");
    stage.transform().setPosition({0, kStageHeight / 2, 0.6f});
    stage.add<MeshRenderer>(Mesh::roundedBox({14, kStageHeight, 5}, 0.1f), Material::create({0.24f, 0.13f, 0.32f, 1}, "Stage"));
  }
  // Podium places 1, 2, 3 in gold, silver and bronze, each with its number on the front.
  {
    static const std::array<Vec4, 3> metal{{{0.95f, 0.75f, 0.2f, 1}, {0.78f, 0.8f, 0.85f, 1}, {0.8f, 0.5f, 0.28f, 1}}};
    auto& podium = rt.createObject("Podium");
    for (int p = 0; p < 3; ++p) {
      auto& block = rt.createObject("Place" + std::to_string(p + 1), &podium);
      block.transform().setPosition({kPodiumX[p], kStageHeight + kPodiumHeight[p] / 2, 0});
      block.add<MeshRenderer>(Mesh::roundedBox({2.1f, kPodiumHeight[p], 2.0f}, 0.06f),
                              Material::create(metal[p], "Podium" + std::to_string(p + 1)));
    }
  }
  // The figures: "Player1" … "Player3" on podium places 1 … 3, "Player4" … "Player8" aside.
  for (int f = 0; f < 8; ++f) {
    const bool podium = f < 3;
    const Vec3 feet = podium ? Vec3(kPodiumX[f], kStageHeight + kPodiumHeight[f], 0)
                             : Vec3(kAsideX[f - 3], 0, kAsideZ);
    buildFigure(rt, "Player" + std::to_string(f + 1), feet, podium ? 0.0f : 8.0f * (kAsideX[f - 3] > 0 ? -1.0f : 1.0f));
  }

  // Firework displays high over the stage; opened after 0.5, 2, 3.5 and 5 s, the sound
  // stops looping after 26 s (its last pass ends with the celebration).
  {
    auto& rockets = rt.createObject("RocketHandler");
    auto& rh = rockets.add<game::score::RocketHandler>();
    rh.displayOne = &buildFirework(rt, 1, {-6.0f, 9.5f, 9.0f}, {1.0f, 0.45f, 0.25f, 1});
    rh.displayTwo = &buildFirework(rt, 2, {5.5f, 10.5f, 10.0f}, {0.4f, 0.75f, 1.0f, 1});
    rh.displayThree = &buildFirework(rt, 3, {-1.5f, 12.0f, 12.0f}, {0.55f, 1.0f, 0.45f, 1});
    rh.displayFour = &buildFirework(rt, 4, {2.5f, 8.5f, 8.0f}, {1.0f, 0.85f, 0.3f, 1});
    rh.delayOne = 0.5f;
    rh.delayTwo = 2.0f;
    rh.delayThree = 3.5f;
    rh.delayFour = 5.0f;
    rh.delayFive = 26.0f;
  }
  // Four spotlights above the stage, tilted down and turning; each carries a faint beam.
  {
    static const std::array<Vec3, 4> tint{{{1.0f, 0.9f, 0.6f}, {0.6f, 0.8f, 1.0f}, {1.0f, 0.6f, 0.9f}, {0.7f, 1.0f, 0.7f}}};
    static const std::array<Vec3, 4> at{{{-4.5f, 9, 1}, {4.5f, 9, 1}, {-1.5f, 9.5f, 3}, {1.5f, 9.5f, 3}}};
    auto& rig = rt.createObject("SpotLights");
    rig.add<game::score::SpotLightManager>();
    for (int k = 0; k < 4; ++k) {
      auto& spot = rt.createObject("SpotLight" + std::to_string(k + 1), &rig);
      spot.transform().setPosition(at[k]);
      spot.transform().setEulerAngles({62, 90.0f * static_cast<float>(k) + 45.0f, 0});
      auto& light = spot.add<engine::Light>(engine::Light::Type::Spot, tint[k], 2.2f);
      light.range = 18.0f;
      light.spotAngle = 28.0f;
      // The beam: a long cone from the lamp along its forward axis, tip at the lamp.
      auto& beam = rt.createObject("Beam", &spot);
      beam.transform().setLocalPosition({0, 0, 5.0f});
      beam.transform().setLocalEulerAngles({-90, 0, 0});
      auto beamMaterial = Material::create({tint[k].x, tint[k].y, tint[k].z, 0.10f}, "Beam");
      beamMaterial->transparent = true;
      beamMaterial->unlit = true;
      auto& r = beam.add<MeshRenderer>(Mesh::cone(1.25f, 10.0f), beamMaterial);
      r.castShadows = false;
      r.receiveShadows = false;
    }
  }

  // The stage manager: the seats' materials, the closing panel and the score labels.
  auto& manager = rt.createObject("VictoryManager");
  auto& vm = manager.add<game::score::VictoryManager>();
  for (int s = 1; s <= 8; ++s) vm.PlayerMaterial.push_back(Material::create(look::seatColour(s), "Seat" + std::to_string(s)));
  buildVictoryCanvas(rt, vm);
}

}  // namespace content::build
