/*
 * Turns one table of text maps and colours into three templates per tank arena: lights, ground and
 * background. Each public function looks up the level's row and returns a template whose builder
 * keeps a reference to it, so the table has to outlive the templates. The ground builder clears
 * the tank placements in a copy of the map, then walks it row by row, adding obstacles, pools and
 * colliders while it gathers the visible slabs into a few merged meshes. Variety comes from
 * arithmetic on counters, not random numbers, so the same input gives the same arena.
 */
#include "content/tank/TankLevels.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"

namespace content::tank {

namespace {

using engine::Material;
using engine::MaterialPtr;
using engine::Mesh;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

// Every map needs 12 rows of exactly 12 characters, spaces included, because the ground builder
// reads columns 0 to 11 without checking a row's length.
constexpr int kCells = 12;
// Half the plateau's width: 12 cells of 4 units make 48, so the map spans -24 to 24 on x and z.
constexpr float kHalf = kCells * kCellSize * 0.5f;
// Measured down from y = 0. The pools' boxes end at the same depth, so cliffs and pools share a
// bottom at y = -3.
constexpr float kGroundDepth = 3.0f;
constexpr float kPoolSurface = -0.6f;

using Map = std::array<const char*, kCells>;

// The table fills these fields by position, so adding or moving a field means changing all four
// rows alike. Two colours that swap places would still compile.
struct Level {
  const char* name;
  Map map;
  Vec4 ground, groundAlt, cliff;  // the two checker tints of the top, and the plateau's sides
  Vec4 block, pillar, rock, foliage;
  Vec4 water, lava;
  // Light: the sun's turn (pitch, yaw), colour and strength, and a fill from the other side.
  Vec3 sunAngles, sunColour;
  float sunIntensity;
  Vec3 fillColour;
  float fillIntensity;
  // Background: the far plane's colour and the colour of what stands on it.
  Vec4 backdrop, scenery;
};

const std::array<Level, kLevelCount>& levels() {
  // Built on the first call and kept until the program ends. The template builders hold references
  // into it, so it must not become a temporary or a copy returned by value.
  static const std::array<Level, kLevelCount> all{{
      {"Meadow",
       {"  ########  ",
        " ####TT#### ",
        "##R######R##",
        "##########B#",
        "#B##W##L####",
        "T###WW######",
        "######WW###T",
        "####L##W##B#",
        "#B##########",
        "##R######R##",
        " ####TT#### ",
        "  ########  "},
       {0.36f, 0.62f, 0.28f, 1}, {0.33f, 0.57f, 0.26f, 1}, {0.45f, 0.34f, 0.24f, 1},
       {0.62f, 0.45f, 0.28f, 1}, {0.6f, 0.6f, 0.62f, 1}, {0.5f, 0.5f, 0.52f, 1}, {0.2f, 0.5f, 0.2f, 1},
       {0.2f, 0.5f, 0.95f, 0.85f}, {1.0f, 0.38f, 0.08f, 1},
       {55, 35, 0}, {1.0f, 0.96f, 0.88f}, 0.95f, {0.6f, 0.7f, 1.0f}, 0.3f,
       {0.12f, 0.35f, 0.6f, 1}, {0.28f, 0.55f, 0.3f, 1}},
      {"Desert",
       {"   ######   ",
        "  ########  ",
        " ###B##B### ",
        "####R##R####",
        "###  ##  ###",
        "##W# LL #W##",
        "##W# LL #W##",
        "###  ##  ###",
        "####R##R####",
        " ###B##B### ",
        "  ########  ",
        "   ######   "},
       {0.86f, 0.72f, 0.47f, 1}, {0.82f, 0.68f, 0.44f, 1}, {0.66f, 0.47f, 0.3f, 1},
       {0.55f, 0.38f, 0.22f, 1}, {0.78f, 0.6f, 0.42f, 1}, {0.62f, 0.45f, 0.32f, 1}, {0.4f, 0.55f, 0.25f, 1},
       {0.15f, 0.6f, 0.75f, 0.85f}, {1.0f, 0.42f, 0.05f, 1},
       {65, 20, 0}, {1.0f, 0.92f, 0.75f}, 1.05f, {1.0f, 0.75f, 0.55f}, 0.25f,
       {0.78f, 0.6f, 0.38f, 1}, {0.7f, 0.52f, 0.33f, 1}},
      {"Glacier",
       {"####  ######",
        "#P########P#",
        "###WW####  #",
        "##WWW##B####",
        "#######P####",
        " #B####L## #",
        " ##L####B## ",
        "####P#######",
        "####B##WWW##",
        "#  ####WW###",
        "#P########P#",
        "######  ####"},
       {0.88f, 0.92f, 0.97f, 1}, {0.82f, 0.87f, 0.94f, 1}, {0.55f, 0.65f, 0.78f, 1},
       {0.55f, 0.72f, 0.86f, 1}, {0.62f, 0.84f, 0.96f, 1}, {0.6f, 0.64f, 0.7f, 1}, {0.2f, 0.4f, 0.3f, 1},
       {0.1f, 0.3f, 0.7f, 0.85f}, {1.0f, 0.35f, 0.1f, 1},
       {45, 320, 0}, {0.85f, 0.92f, 1.0f}, 0.9f, {0.5f, 0.6f, 0.9f}, 0.35f,
       {0.08f, 0.16f, 0.3f, 1}, {0.92f, 0.95f, 1.0f, 1}},
      {"Volcano",
       {"  ###  ###  ",
        " ####LL#### ",
        "##R##LL##R##",
        "###P####P###",
        "L####WW####L",
        "L#B##  ##B#L",
        "L#B##  ##B#L",
        "L####WW####L",
        "###P####P###",
        "##R##LL##R##",
        " ####LL#### ",
        "  ###  ###  "},
       {0.28f, 0.25f, 0.25f, 1}, {0.25f, 0.22f, 0.22f, 1}, {0.18f, 0.15f, 0.15f, 1},
       {0.35f, 0.3f, 0.28f, 1}, {0.2f, 0.18f, 0.2f, 1}, {0.32f, 0.28f, 0.26f, 1}, {0.3f, 0.3f, 0.2f, 1},
       {0.2f, 0.45f, 0.75f, 0.85f}, {1.0f, 0.35f, 0.03f, 1},
       {60, 140, 0}, {1.0f, 0.75f, 0.6f}, 0.7f, {1.0f, 0.4f, 0.2f}, 0.45f,
       {0.5f, 0.1f, 0.02f, 1}, {0.12f, 0.1f, 0.1f, 1}},
  }};
  return all;
}

// A number out of range takes the nearest level: -1 gives the first and 7 the last.
const Level& level(int l) { return levels()[static_cast<size_t>(std::clamp(l, 0, kLevelCount - 1))]; }

// Scales first and moves second, so `at` is not scaled and a sphere can be stretched into a rock
// or dune without shifting its centre.
engine::Mat4 placed(Vec3 at, Vec3 scale = Vec3(1.0f)) {
  return glm::scale(glm::translate(engine::Mat4(1.0f), at), scale);
}

// Emission is the colour times `glow`, without the alpha: lava of {1.0, 0.38, 0.08} at 0.55 gives
// about {0.55, 0.21, 0.04}. An alpha below 1 also makes the material transparent, which addPool
// turns off again for water.
MaterialPtr glowing(Vec4 c, float glow, const std::string& name) {
  auto m = Material::create(c, name);
  m->emission = Vec3(c) * glow;
  if (c.a < 1.0f) m->transparent = true;
  return m;
}

/// Centre of cell (row, column) on the ground's top, ground-local.
Vec3 cellCentre(int row, int col) {
  // The half cell moves from the corner to the centre: row 0, column 2 gives x = -24 + 2.5 * 4 =
  // -14 and z = -22.
  return {-kHalf + (static_cast<float>(col) + 0.5f) * kCellSize, 0.0f, -kHalf + (static_cast<float>(row) + 0.5f) * kCellSize};
}

/// The map with the cells under and around each tank placement made plain ground.
std::array<std::string, kCells> groundMap(const Level& lv, const std::vector<Vec3>& spawnPoints) {
  std::array<std::string, kCells> m;
  // The rows are copied into strings so that clearing cells leaves the shared level table as it
  // was.
  for (int r = 0; r < kCells; ++r) m[static_cast<size_t>(r)] = lv.map[static_cast<size_t>(r)];
  // Tests nine points over a 3.2 by 3.2 square around each placement. The 1.6 step is shorter than
  // a cell, so no cell under the square is skipped. A tank at x = 0, z = 0 reaches rows and
  // columns 5 and 6, so four cells become '#', whether they held an obstacle, a pool or a gap.
  for (const Vec3& p : spawnPoints)
    for (float dz : {-1.6f, 0.0f, 1.6f})
      for (float dx : {-1.6f, 0.0f, 1.6f}) {
        // The floor matters just outside the map: x + 24 = -1 divides to -0.25, which a bare cast
        // would turn into column 0. Floor gives -1, and the bounds check drops it.
        const int col = static_cast<int>(std::floor((p.x + dx + kHalf) / kCellSize));
        const int row = static_cast<int>(std::floor((p.z + dz + kHalf) / kCellSize));
        if (row >= 0 && row < kCells && col >= 0 && col < kCells)
          m[static_cast<size_t>(row)][static_cast<size_t>(col)] = '#';
      }
  return m;
}

/// An obstacle `kind` standing on the ground at `at`.
void addObstacle(engine::Runtime& rt, SceneObject& parent, char kind, Vec3 at, const Level& lv, int index) {
  auto& o = rt.createObject("Obstacle" + std::to_string(index), &parent);
  o.transform().setLocalPosition(at);
  // Spreads the turns without random numbers: obstacles 0 to 3 get 0, 37, 74 and 21 degrees. The
  // index counts obstacles in map order, so adding or clearing one changes the turn of those after
  // it.
  const float turn = static_cast<float>((index * 37) % 90);
  switch (kind) {
    case 'B': {  // a crate-like block with a lid
      o.transform().setLocalRotation(engine::fromEuler({0, turn, 0}));
      // The object's origin is on the ground, so the centre is raised by half the height. The box
      // then spans 0 to 2.2: 2.0 of body and 0.2 of lid.
      o.add<engine::BoxCollider>(Vec3(2.6f, 2.2f, 2.6f)).setCenter({0, 1.1f, 0});
      auto mesh = Mesh::merge({{Mesh::roundedBox({2.6f, 2.0f, 2.6f}, 0.15f), placed({0, 1.0f, 0})},
                               {Mesh::roundedBox({2.3f, 0.2f, 2.3f}, 0.06f), placed({0, 2.1f, 0})}});
      o.add<MeshRenderer>(mesh, Material::create(lv.block, std::string(lv.name) + "Block"));
      break;
    }
    case 'P': {  // a pillar
      o.add<engine::CapsuleCollider>(1.0f, 4.0f).setCenter({0, 2.0f, 0});
      auto mesh = Mesh::merge({{Mesh::cylinder(1.0f, 3.6f, 20), placed({0, 1.8f, 0})},
                               {Mesh::cylinder(1.25f, 0.4f, 20), placed({0, 0.2f, 0})},
                               {Mesh::cylinder(1.2f, 0.35f, 20), placed({0, 3.7f, 0})}});
      o.add<MeshRenderer>(mesh, glowing(lv.pillar, 0.05f, std::string(lv.name) + "Pillar"));
      break;
    }
    case 'R': {  // a rock
      // Doubled to reach up to 178 degrees, since a rock, unlike the square block, looks different
      // after a quarter turn.
      o.transform().setLocalRotation(engine::fromEuler({0, turn * 2.0f, 0}));
      o.add<engine::BoxCollider>(Vec3(2.8f, 1.8f, 2.3f)).setCenter({0, 0.9f, 0});
      auto mesh = Mesh::merge({{Mesh::sphere(1.0f, 10, 7), placed({0, 0.7f, 0}, {1.5f, 1.1f, 1.2f})},
                               {Mesh::sphere(0.7f, 9, 6), placed({0.8f, 0.5f, 0.4f}, {1.0f, 0.9f, 1.1f})}});
      o.add<MeshRenderer>(mesh, Material::create(lv.rock, std::string(lv.name) + "Rock"));
      break;
    }
    // Also takes a letter that has no case of its own, so a mistyped map character shows up as a
    // tree.
    default: {  // a tree
      // The one collider sits on the parent. Trunk and crown carry only meshes, and the crown
      // spreads wider than the collider.
      o.add<engine::CapsuleCollider>(0.7f, 3.0f).setCenter({0, 1.5f, 0});
      auto& trunk = rt.createObject("Trunk", &o);
      trunk.add<MeshRenderer>(Mesh::cylinder(0.3f, 1.4f, 10), Material::create({0.4f, 0.26f, 0.15f, 1}, "Trunk"));
      trunk.transform().setLocalPosition({0, 0.7f, 0});
      auto& crown = rt.createObject("Crown", &o);
      crown.transform().setLocalPosition({0, 2.6f, 0});
      crown.add<MeshRenderer>(Mesh::merge({{Mesh::cone(1.5f, 2.2f, 14), placed({0, 0, 0})},
                                           {Mesh::cone(1.1f, 1.6f, 14), placed({0, 1.0f, 0})}}),
                              Material::create(lv.foliage, std::string(lv.name) + "Foliage"));
      break;
    }
  }
}

/// A pool of water or lava filling cell (row, col) up to kPoolSurface; its name says which.
void addPool(engine::Runtime& rt, SceneObject& parent, bool lava, int row, int col, const Level& lv, int index) {
  auto& pool = rt.createObject((lava ? "Lava" : "Water") + std::to_string(index), &parent);
  // Gives 3.0 - 0.6 = 2.4, so the box is centred at y = -1.8 and spans -0.6 down to -3.0.
  const float h = kGroundDepth + kPoolSurface;
  pool.transform().setLocalPosition(cellCentre(row, col) + Vec3(0, kPoolSurface - h * 0.5f, 0));
  pool.add<engine::BoxCollider>(Vec3(kCellSize, h, kCellSize));
  auto m = lava ? glowing(lv.lava, 0.55f, "Lava") : glowing(lv.water, 0.2f, "Water");
  if (!lava) m->transparent = false;  // seen from above it reads as deep water
  pool.add<MeshRenderer>(Mesh::box(Vec3(kCellSize, h, kCellSize)), m).castShadows = false;
  if (!lava) return;
  // Embers rising from the lava.
  auto& fxObj = rt.createObject("Embers", &pool);
  // The pool's origin is the centre of its box, so half the height up is the surface.
  fxObj.transform().setLocalPosition({0, h * 0.5f, 0});
  auto& fx = fxObj.add<engine::ParticleEffect>();
  fx.rate = 3.0f;
  fx.lifetime = 1.6f;
  fx.speed = 1.2f;
  fx.coneAngle = 20.0f;
  fx.startRadius = 1.6f;
  fx.startSize = 0.25f;
  fx.endSize = 0.05f;
  fx.startColor = {1.0f, 0.7f, 0.2f, 1.0f};
  fx.endColor = {1.0f, 0.2f, 0.05f, 0.0f};
  fx.additive = true;
  // At 3 embers a second living 1.6 seconds, about 5 are alive at once, which stays under this
  // cap.
  fx.maxParticles = 8;
}

}  // namespace

engine::TemplateRef levelLightTemplate(int l) {
  const Level& lv = level(l);
  return engine::makeTemplate(std::string("Light") + lv.name, [&lv](SceneObject& root) {
    engine::Runtime& rt = root.runtime();
    auto& sun = rt.createObject("Sun", &root);
    sun.transform().setLocalEulerAngles(lv.sunAngles);
    sun.add<engine::Light>(engine::Light::Type::Directional, lv.sunColour, lv.sunIntensity);
    auto& fill = rt.createObject("Fill", &root);
    // Turned half way round from the sun, so it lights the faces the sun leaves dark: a sun yaw of
    // 35 gives 215.
    fill.transform().setLocalEulerAngles({40, lv.sunAngles.y + 180.0f, 0});
    fill.add<engine::Light>(engine::Light::Type::Directional, lv.fillColour, lv.fillIntensity).shadows = false;
  });
}

engine::TemplateRef levelGroundTemplate(int l, const std::vector<Vec3>& spawnPoints) {
  const Level& lv = level(l);
  // The placements are copied into the builder because the caller's vector may be gone when it
  // runs. The level can stay a reference, as it lives in the static table.
  return engine::makeTemplate(std::string("Ground") + lv.name, [&lv, spawnPoints](SceneObject& root) {
    engine::Runtime& rt = root.runtime();
    const auto map = groundMap(lv, spawnPoints);
    std::vector<Mesh::Part> tops[2], sides;
    int obstacles = 0, pools = 0;
    auto& colliders = rt.createObject("GroundColliders", &root);
    for (int r = 0; r < kCells; ++r) {
      const std::string& row = map[static_cast<size_t>(r)];
      int runStart = -1;
      // Runs one step past the last column. The blank read there ends a run that touches the right
      // edge, which would otherwise get no collider.
      for (int c = 0; c <= kCells; ++c) {
        const char k = c < kCells ? row[static_cast<size_t>(c)] : ' ';
        // Obstacle letters count as solid, so an obstacle has ground and a collider beneath it.
        // Pools and gaps break the run.
        const bool solid = k != ' ' && k != 'W' && k != 'L';
        if (solid) {
          const Vec3 at = cellCentre(r, c);
          // The sum of row and column picks the tint, which gives the checker pattern. The slab
          // fills y = -0.2 to 0, and the cliff part below it continues from there to -3.0.
          tops[(r + c) % 2].push_back({Mesh::box({kCellSize, 0.2f, kCellSize}), placed(at + Vec3(0, -0.1f, 0))});
          sides.push_back({Mesh::box({kCellSize, kGroundDepth - 0.2f, kCellSize}),
                           placed(at + Vec3(0, -0.2f - (kGroundDepth - 0.2f) * 0.5f, 0))});
          if (k != '#') addObstacle(rt, root, k, at, lv, obstacles++);
          if (runStart < 0) runStart = c;
        } else if (k == 'W' || k == 'L') {
          addPool(rt, root, k == 'L', r, c, lv, pools++);
        }
        // One collider per run of solid cells along the row.
        if (!solid && runStart >= 0) {
          // In Meadow's first row the run starts at column 2 and ends at column 10, so len is 32,
          // the left edge is at x = -16 and the box is centred on x = 0.
          const float len = static_cast<float>(c - runStart) * kCellSize;
          const Vec3 from = cellCentre(r, runStart) - Vec3(kCellSize * 0.5f, 0, 0);
          auto& box = rt.createObject("GroundRow" + std::to_string(r) + "_" + std::to_string(runStart), &colliders);
          box.transform().setLocalPosition(from + Vec3(len * 0.5f, -kGroundDepth * 0.5f, 0));
          box.add<engine::BoxCollider>(Vec3(len, kGroundDepth, kCellSize));
          runStart = -1;
        }
      }
    }
    // Merging the slabs by tint leaves two renderers for the whole top instead of one per cell.
    for (int k = 0; k < 2; ++k) {
      auto& top = rt.createObject(k == 0 ? "GroundTop" : "GroundTopAlt", &root);
      top.add<MeshRenderer>(Mesh::merge(tops[k]), Material::create(k == 0 ? lv.ground : lv.groundAlt, "GroundTop"))
          .castShadows = false;
    }
    auto& cliff = rt.createObject("GroundSides", &root);
    cliff.add<MeshRenderer>(Mesh::merge(sides), Material::create(lv.cliff, "GroundSides"));
  });
}

engine::TemplateRef levelBackgroundTemplate(int l) {
  const Level& lv = level(l);
  // Clamped like level(), so the scenery shape chosen below belongs to the same level as the
  // colours.
  const int which = std::clamp(l, 0, kLevelCount - 1);
  return engine::makeTemplate(std::string("Background") + lv.name, [&lv, which](SceneObject& root) {
    engine::Runtime& rt = root.runtime();
    auto& plane = rt.createObject("Backdrop", &root);
    plane.add<MeshRenderer>(Mesh::plane({600, 600}), glowing(lv.backdrop, which == 3 ? 0.55f : 0.15f, "Backdrop"))
        .castShadows = false;
    // Scenery on the far plane around the plateau: islands, dunes, ice floes or rock spikes.
    std::vector<Mesh::Part> parts;
    for (int k = 0; k < 28; ++k) {
      // Steps of about 12.9 degrees with 0 to 8 added make the ring uneven. For k = 1 the angle is
      // about 20.9 degrees, the radius 45 + 29 = 74 and the size 2 + 3 = 5.
      const float a = glm::radians(static_cast<float>(k) * 360.0f / 28.0f + static_cast<float>((k * 53) % 9));
      // Ranges from 45 to 84, so the centres lie beyond the plateau's corners, which are about 34
      // from the origin.
      const float r = 45.0f + static_cast<float>((k * 29) % 40);
      const Vec3 at{std::sin(a) * r, 0.0f, std::cos(a) * r};
      const float s = 2.0f + static_cast<float>((k * 17) % 7);
      // Cylinders and cones are raised by half their height to stand on the plane. The dune
      // spheres stay centred on it, so only their upper halves show.
      switch (which) {
        case 0: parts.push_back({Mesh::cylinder(s, 1.5f, 16), placed(at + Vec3(0, 0.75f, 0))}); break;
        case 1: parts.push_back({Mesh::sphere(1.0f, 16, 8), placed(at, {s * 2.0f, s * 0.6f, s * 1.3f})}); break;
        case 2: parts.push_back({Mesh::cylinder(s * 0.8f, 0.6f, 7), placed(at + Vec3(0, 0.3f, 0))}); break;
        default: parts.push_back({Mesh::cone(s * 0.7f, s * 2.5f, 7), placed(at + Vec3(0, s * 1.25f, 0))}); break;
      }
    }
    auto& scenery = rt.createObject("Scenery", &root);
    scenery.add<MeshRenderer>(Mesh::merge(parts), Material::create(lv.scenery, "Scenery")).castShadows = false;
  });
}

}  // namespace content::tank
