// "5_Minigame1", the ball arena: an octagon of eight walls around the display, one per
// seat. Every seat in play slides a paddle inside a wedge in front of its own wall (its
// goal); balls rebound off walls and paddles; three strikes on a wall put its seat out.
//
// Geometry (world units, y up, the display lies in the x-z plane): seat s sits on the side
// its viewing angle a looks from, at −(sin a, 0, cos a) from the centre, so that its stick
// pushed forward moves its paddle towards the centre. Distances from the centre along the
// seat's direction: serve hint 4.4, serving point 7.5, paddle 11, wall centre 12.5 (inner
// face 12), damage display 12.5 (on the wall, under the strike lamps' cap), colour label
// 14.5. Everything the ball watch needs lies inside ±14.

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/Camera.h"
#include "content/kit/Canvas.h"
#include "content/kit/ColourSample.h"
#include "content/kit/Menu.h"
#include "content/kit/Place.h"
#include "content/kit/Text.h"
#include "content/kit/Seats.h"
#include "content/look/Palette.h"
#include "content/look/Sounds.h"
#include "content/minigame/MinigameFrame.h"
#include "content/scenes/Scenes.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/arenas/ball/BallManager.h"
#include "game/arenas/ball/BallMovement.h"
#include "game/arenas/ball/ComputerPlayer.h"
#include "game/arenas/ball/ItemManager.h"
#include "game/arenas/ball/PlayerHealth.h"
#include "game/arenas/ball/PlayerManager.h"
#include "game/arenas/ball/PlayerMovement.h"
#include "game/arenas/ball/ServeHint.h"
#include "game/arenas/ball/StrikeLights.h"
#include "game/frame/GameManager.h"
#include "game/state/CommonValues.h"

namespace content::build {

namespace {

using engine::Material;
using engine::MaterialPtr;
using engine::Mesh;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kServePoint = 7.5f;    // the movement area's origin: balls are served around it
constexpr float kPaddleSpawn = 11.0f;
constexpr float kWallCentre = 12.5f;
constexpr float kDisplayCentre = 12.5f;  // on top of the wall: the wall fills with red
constexpr float kLabelRadius = 14.5f;
constexpr float kHintRadius = 4.4f;    // the serve hint, inside the serving seat's area
constexpr float kFloorY = -0.55f;      // the balls (radius 0.55) roll on it with their centres at y = 0
constexpr float kViewHalfHeight = 15.5f;  // orthographic camera: world units from the centre to the top edge

/// Rebounds keep the speed: no friction, full bounce (averaged with the paddle's 0, so a
/// paddle's push is softened while walls give everything back).
engine::PhysicsMaterial bouncyMaterial(float bounce) {
  engine::PhysicsMaterial m;
  m.friction = 0.0f;
  m.frictionCombine = engine::Combine::Minimum;
  m.bounciness = bounce;
  return m;
}

MaterialPtr glowing(Vec4 colour, float glow, const std::string& name) {
  auto m = Material::create(colour, name);
  m->emission = Vec3(colour) * glow;
  return m;
}

// --- templates ---------------------------------------------------------------------------

/// Paddle of seat s: 5 × 1 × 1 (the scale the pick-up reset restores), kinematic.
engine::TemplateRef paddleTemplate(int s) {
  return engine::makeTemplate("Player" + std::to_string(s), [s](SceneObject& root) {
    root.transform().setLocalScale(game::ball::ItemManager::kPaddleScale);
    auto& body = root.add<engine::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    root.add<engine::BoxCollider>(Vec3(1.0f)).setMaterial(bouncyMaterial(0.0f));
    root.add<MeshRenderer>(Mesh::roundedBox({1.0f, 0.8f, 0.9f}, 0.12f),
                           glowing(look::litSeatColour(s), 0.35f, "Paddle" + std::to_string(s)));
    root.add<game::ball::PlayerMovement>();
  });
}

/// Wall of seat s: its goal, in the seat's colour. On top, in its middle, a dark cap with
/// three white lamps: the strikes the wall can still take (StrikeLights). The cap also
/// hides the damage display's first 2.75 units, so an unhit wall shows no damage.
engine::TemplateRef wallTemplate(int s) {
  // Built once and shared by every copy: a wall is spawned again for each round. The
  // meshes are shared by all eight walls too, so that their caps and lamps are drawn at once.
  const Vec4 c = look::seatColour(s);
  static const auto body = Mesh::roundedBox({10.0f, 1.2f, 1.0f}, 0.15f);
  const auto bodyMaterial = glowing(Vec4(Vec3(c) * 0.75f, 1.0f), 0.15f, "Wall" + std::to_string(s));
  static const auto capMesh = Mesh::roundedBox({3.0f, 0.1f, 0.9f}, 0.04f);
  static const auto lampMesh = Mesh::cylinder(0.3f, 0.06f, 20);
  return engine::makeTemplate("Wall" + std::to_string(s), [=](SceneObject& root) {
    root.add<engine::BoxCollider>(Vec3(10.0f, 1.2f, 1.0f)).setMaterial(bouncyMaterial(1.0f));
    root.add<MeshRenderer>(body, bodyMaterial);
    root.add<game::ball::PlayerHealth>();
    static const auto capMaterial = Material::create({0.05f, 0.05f, 0.07f, 1}, "LampCap");
    static const auto lampMaterial = glowing({1.0f, 1.0f, 0.95f, 1}, 0.9f, "Lamp");
    auto& cap = root.runtime().createObject("LampCap", &root);
    cap.transform().setLocalPosition({0, 0.7f, 0});
    cap.add<MeshRenderer>(capMesh, capMaterial).castShadows = false;
    auto& lights = root.add<game::ball::StrikeLights>();
    for (int k = 0; k < 3; ++k) {
      auto& lamp = root.runtime().createObject("Lamp" + std::to_string(k + 1), &cap);
      lamp.transform().setLocalPosition({0.9f * static_cast<float>(k - 1), 0.08f, 0});
      lamp.add<MeshRenderer>(lampMesh, lampMaterial).castShadows = false;
      lights.oLampArray.emplace_back(&lamp);
    }
  });
}

/// Closed wall for a seat that sits out: grey stone, taller, no goal.
engine::TemplateRef closedWallTemplate() {
  return engine::makeTemplate("WallClosed", [](SceneObject& root) {
    root.add<engine::BoxCollider>(Vec3(10.0f, 1.6f, 1.0f)).setMaterial(bouncyMaterial(1.0f));
    root.add<MeshRenderer>(Mesh::roundedBox({10.0f, 1.6f, 1.0f}, 0.1f), Material::create({0.36f, 0.38f, 0.44f, 1}, "Stone"));
  });
}

/// Damage display of seat s: a charred strip along the top of the wall, 2.75 long (hidden
/// under the lamps' cap until the first strike), growing by 2.75 per strike; dark on
/// every seat colour.
engine::TemplateRef damageTemplate(int s) {
  return engine::makeTemplate("Health" + std::to_string(s), [](SceneObject& root) {
    root.transform().setLocalScale({2.75f, 0.1f, 1.0f});
    static const auto m = Material::create({0.07f, 0.06f, 0.06f, 1.0f}, "Damage");
    static const auto strip = Mesh::box(Vec3(1.0f, 1.0f, 0.7f));
    root.add<MeshRenderer>(strip, m).castShadows = false;
  });
}

/// A ball: a disc-shaped body (so that its x-z scale is its size on the floor) that rolls
/// without losing speed; its first sound source is the hit sound.
engine::TemplateRef ballTemplate() {
  // Built once and shared by every ball of the arena.
  const auto disc = Mesh::cylinder(0.5f, 1.0f, 20);
  const auto shape = Mesh::sphere(0.5f);
  const auto material = glowing({1.0f, 0.96f, 0.85f, 1.0f}, 0.45f, "Ball");
  return engine::makeTemplate("Ball", [=](SceneObject& root) {
    root.transform().setLocalScale(game::ball::ItemManager::kBallScale);
    auto& body = root.add<engine::RigidBody>();
    body.setMass(0.5f);
    body.setUseGravity(false);
    body.setDrag(0.0f);
    body.setAngularDrag(0.0f);
    body.setConstraints(engine::Lock::PositionY | engine::Lock::Rotation);
    root.add<engine::MeshCollider>(disc->localVertices(), disc->indices, true).setMaterial(bouncyMaterial(1.0f));
    root.add<MeshRenderer>(shape, material);
    root.add<engine::SoundSource>(look::cueClip(look::Cue::Hit1), 0.8f);
    root.add<game::ball::BallMovement>();
  });
}

/// Pick-up k (1 … 3): a glowing token on the floor, its symbol on top.
engine::TemplateRef itemTemplate(int k) {
  // Built once and shared by every copy: pick-ups come and go all round long.
  static const Vec4 colours[3] = {{0.2f, 0.85f, 1.0f, 1.0f}, {1.0f, 0.55f, 0.1f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f}};
  const Vec4 c = colours[k - 1];
  const auto token = Mesh::cylinder(0.9f, 0.1f, 32);
  const auto tokenMaterial = glowing(Vec4(Vec3(c) * 0.45f, 1.0f), 0.6f, "Token");
  engine::MeshPtr mesh;
  if (k == 1) mesh = Mesh::sphere(0.28f);                          // a small ball: balls shrink
  if (k == 2) mesh = Mesh::roundedBox({1.0f, 0.3f, 0.3f}, 0.1f);   // a short paddle: paddles shrink
  if (k == 3)                                                      // two balls: one more ball
    mesh = Mesh::merge({{Mesh::sphere(0.3f), glm::translate(engine::Mat4(1.0f), Vec3(-0.32f, 0, 0))},
                        {Mesh::sphere(0.3f), glm::translate(engine::Mat4(1.0f), Vec3(0.32f, 0, 0))}});
  const auto symbolMaterial = glowing(c, 0.7f, "Item" + std::to_string(k));
  return engine::makeTemplate("Item" + std::to_string(k), [=](SceneObject& root) {
    auto& base = root.runtime().createObject("Token", &root);
    base.transform().setLocalPosition({0, kFloorY + 0.05f, 0});
    base.add<MeshRenderer>(token, tokenMaterial).castShadows = false;
    auto& symbol = root.runtime().createObject("Symbol", &root);
    symbol.transform().setLocalPosition({0, -0.2f, 0});
    symbol.add<MeshRenderer>(mesh, symbolMaterial);
  });
}

// --- the information panel ------------------------------------------------------------------

minigame::MinigamePanel panelTexts() {
  minigame::MinigamePanel p;
  p.english.title = "BALL ARENA";
  p.english.lines = {
      "Guard the wall in your colour: it is your goal.",
      "LEFT STICK moves your paddle, as seen from you.",
      "A new ball waits at the serving paddle: push it off!",
      "Three balls in your wall and you are out: see its lamps.",
      "Roll a ball over a pick-up for a surprise.",
      "The last player standing wins.",
  };
  p.german.title = "BALL-ARENA";
  p.german.lines = {
      "Schütze die Wand in deiner Farbe: dein Tor.",
      "LINKER STICK bewegt deinen Schläger.",
      "Ein neuer Ball wartet am Aufschläger: schieb ihn an!",
      "Drei Bälle in deiner Wand und du bist raus: siehe Lampen.",
      "Rolle einen Ball über ein Extra: Überraschung!",
      "Wer zuletzt übrig bleibt, gewinnt.",
  };
  return p;
}

}  // namespace

void buildMinigame1(engine::Runtime& rt) {
  // The frame: sound board, "GameManager" (200 s of play) and the shared minigame canvas.
  auto& manager = minigame::buildMinigameFrame<game::frame::GameManager>(rt, 1, panelTexts());
  manager.timeLimit = 200.0f;
  kit::eventSystem(rt);

  // Camera straight down on the display: world x is screen right, world z screen up.
  {
    auto& c = kit::topDownCamera(rt, 40.0f, kViewHalfHeight);
    c.clear = engine::Camera::Clear::Color;
    c.backgroundColor = {0.03f, 0.04f, 0.09f, 1};
    c.ambient = {0.32f, 0.33f, 0.4f};
  }
  // A high sun casting short shadows, and a cool fill from the other side.
  kit::sun(rt, "Sun", {65, 25}, {1.0f, 0.96f, 0.9f}, 0.85f);
  kit::sun(rt, "Fill", {50, 205}, {0.6f, 0.7f, 1.0f}, 0.25f).shadows = false;
  // The floor: a dark octagon with a lighter rim, and a ring marking the item area.
  {
    std::vector<Vec2> outline, rim;
    for (int k = 0; k < 8; ++k) {
      const float a = glm::radians(22.5f + 45.0f * static_cast<float>(k));
      outline.push_back(Vec2(std::sin(a), std::cos(a)) * (12.0f / std::cos(glm::radians(22.5f))));
      rim.push_back(Vec2(std::sin(a), std::cos(a)) * (13.9f / std::cos(glm::radians(22.5f))));
    }
    auto& board = rt.createObject("Board");
    board.transform().setPosition({0, kFloorY - 0.02f, 0});
    board.add<MeshRenderer>(Mesh::polygon(rim, 0.4f), Material::create({0.1f, 0.11f, 0.17f, 1}, "Board"));
    auto& floor = rt.createObject("Floor");
    floor.transform().setPosition({0, kFloorY, 0});
    floor.add<MeshRenderer>(Mesh::polygon(outline, 0.02f), Material::create({0.13f, 0.2f, 0.3f, 1}, "Floor"));
  }
  // The arena's centre and item area: pick-ups lie within ±5 of it.
  {
    auto& area = rt.createObject("AreaItem");
    std::vector<Vec2> ring;
    for (int k = 0; k < 48; ++k) {
      const float a = glm::radians(7.5f * static_cast<float>(k));
      ring.push_back(Vec2(std::sin(a), std::cos(a)) * 1.6f);
    }
    auto& mark = rt.createObject("CentreMark", &area);
    mark.transform().setLocalPosition({0, kFloorY + 0.01f, 0});
    mark.add<MeshRenderer>(Mesh::polygon(ring), glowing({0.2f, 0.3f, 0.45f, 1}, 0.3f, "CentreMark")).castShadows = false;
  }
  // Posts at the eight corners, closing the gaps between neighbouring walls: one mesh and
  // one material for all, drawn at once.
  const auto postMesh = Mesh::cylinder(0.75f, 1.5f, 24);
  const auto postMaterial = Material::create({0.55f, 0.57f, 0.65f, 1}, "Post");
  for (int k = 0; k < 8; ++k) {
    const float a = glm::radians(22.5f + 45.0f * static_cast<float>(k));
    const float r = kWallCentre / std::cos(glm::radians(22.5f));
    auto& post = rt.createObject("Post" + std::to_string(k));
    post.transform().setPosition({std::sin(a) * r, 0.1f, std::cos(a) * r});
    post.add<engine::CapsuleCollider>(0.75f, 3.0f).setMaterial(bouncyMaterial(1.0f));
    post.add<MeshRenderer>(postMesh, postMaterial);
  }

  // Seats: movement areas, placements and colour samples, and the player manager.
  auto& seats = kit::screenCanvas(rt, "CanvasSeats");
  const bool german = game::state::CommonValues::bGermanLanguage;
  auto& serveHint = seats.add<game::ball::ServeHint>();
  auto& playerManagerObj = rt.createObject("PlayerManager");
  auto& pm = playerManagerObj.add<game::ball::PlayerManager>();
  for (int s = 1; s <= 8; ++s) {
    const std::string n = std::to_string(s);
    const Vec4 colour = look::seatColour(s);
    // Movement area: a wedge from 6.5 to 11.4 out, its vertices the outline in order.
    {
      auto& area = rt.createObject("AreaPlayer" + std::to_string(s - 1));
      area.transform().setPositionAndRotation(kit::seatPoint(s, kServePoint, 0.0f, kFloorY + 0.015f), kit::seatRotation(s));
      auto m = Material::create({colour.r, colour.g, colour.b, 0.16f}, "Area" + n);
      m->transparent = true;
      m->unlit = true;
      area.add<MeshRenderer>(Mesh::polygon({{-2.3f, -3.9f}, {2.3f, -3.9f}, {0.8f, 1.0f}, {-0.8f, 1.0f}}), m).castShadows =
          false;
    }
    auto placement = [&](const std::string& name, float r) {
      auto& o = rt.createObject(name + n);
      o.transform().setPositionAndRotation(kit::seatPoint(s, r), kit::seatRotation(s));
      return engine::Ref<SceneObject>(&o);
    };
    pm.oPlayerSpawnPointArray.push_back(placement("PlayerSpawnPoint", kPaddleSpawn));
    pm.oPlayerWallSpawnPointArray.push_back(placement("WallSpawnPoint", kWallCentre));
    {
      auto& o = rt.createObject("HealthSpawnPoint" + n);
      o.transform().setPositionAndRotation(kit::seatPoint(s, kDisplayCentre, 0.0f, 0.62f), kit::seatRotation(s));
      pm.oPlayerHealthSpawnPointArray.emplace_back(&o);
    }
    // Label: a chip in the seat's colour with its name (its team's in team mode), at the
    // seat's edge, facing it; hidden for a seat that sits out.
    {
      const Vec2 at = kit::topDownCanvasPoint(kit::seatPoint(s, kLabelRadius), kViewHalfHeight);
      pm.oPlayerColorArray.emplace_back(&kit::seatLabel(rt, seats, s, kit::centred(at, {250, 46}, kit::seatTurn(s))));
    }
    // Serve hint in front of the seat, shown while a new ball waits for its paddle.
    {
      const Vec2 at = kit::topDownCanvasPoint(kit::seatPoint(s, kHintRadius), kViewHalfHeight);
      auto& hint = kit::text(rt, seats, "ServeHint" + n, german ? "DEIN AUFSCHLAG!" : "YOUR SERVE!",
                             {.size = 30, .colour = look::kGold}, kit::centred(at, {420, 40}, kit::seatTurn(s)));
      hint.object().setActive(false);
      serveHint.oHintArray.emplace_back(&hint.object());
    }
    pm.oPlayerArray.push_back(paddleTemplate(s));
    pm.oPlayerWallArray.push_back(wallTemplate(s));
    pm.oPlayerHealthArray.push_back(damageTemplate(s));
  }
  pm.oPlayerWallArray.push_back(closedWallTemplate());
  for (int t = 1; t <= 4; ++t)
    pm.oPlayerMaterialArray.push_back(glowing(look::seatColour(t), 0.3f, "Team" + std::to_string(t)));

  // Balls: served from the lowest seat in play (after the seats are set up).
  {
    auto& o = rt.createObject("BallManager");
    o.add<game::ball::BallManager>().oBallArray.push_back(ballTemplate());
  }
  // Pick-ups, and the ball watch.
  {
    auto& o = rt.createObject("ItemManager");
    auto& im = o.add<game::ball::ItemManager>();
    for (int k = 1; k <= 3; ++k) im.oItemArray.push_back(itemTemplate(k));
  }
  // The computer's paddles: every seat of the party without a controller.
  rt.createObject("ComputerPlayers").add<game::ball::ComputerPlayer>();
}

}  // namespace content::build
