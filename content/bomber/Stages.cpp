#include "content/bomber/Stages.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/bomber/Pieces.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/arenas/bomber/ItemGenerator.h"

namespace content::bomber {

namespace {

using engine::Mat4;
using engine::Material;
using engine::MaterialPtr;
using engine::Mesh;
using engine::MeshPtr;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::TemplateRef;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

Mat4 at(Vec3 p, float yaw = 0.0f, Vec3 scale = Vec3(1.0f)) {
  Mat4 m = glm::translate(Mat4(1.0f), p);
  m = glm::rotate(m, glm::radians(yaw), Vec3(0, 1, 0));
  return glm::scale(m, scale);
}

MaterialPtr mat(Vec4 c, const std::string& name) { return Material::create(c, name); }
MaterialPtr lit(Vec4 c, float glow, const std::string& name) { return glowing(c, glow, name); }

SceneObject& piece(SceneObject& parent, const std::string& name, Vec3 position, MeshPtr mesh, MaterialPtr m,
                   bool shadow = true) {
  auto& o = parent.runtime().createObject(name, &parent);
  o.transform().setLocalPosition(position);
  o.add<MeshRenderer>(std::move(mesh), std::move(m)).castShadows = shadow;
  return o;
}

/// A stage piece: a unit-cell box collider (floor to 1 up) and its look below the root.
TemplateRef solidTemplate(const std::string& name, std::function<void(SceneObject&)> look) {
  return engine::makeTemplate(name, [look](SceneObject& root) {
    root.add<engine::BoxCollider>(Vec3(1.0f)).setCenter({0, 0.5f, 0});
    look(root);
  });
}

TemplateRef blockTemplate(TemplateRef itemBomb, TemplateRef itemFire, std::function<void(SceneObject&)> look) {
  return engine::makeTemplate("Block", [=](SceneObject& root) {
    root.setTag("Block");
    root.add<engine::BoxCollider>(Vec3(0.96f, 1.0f, 0.96f)).setCenter({0, 0.5f, 0});
    auto& drops = root.add<game::bomber::ItemGenerator>();
    drops.itemBombPrefab = itemBomb;
    drops.itemFirePrefab = itemFire;
    look(root);
  });
}

TemplateRef lookTemplate(const std::string& name, std::function<void(SceneObject&)> look) {
  return engine::makeTemplate(name, std::move(look));
}

TemplateRef sunTemplate(const std::string& name, Vec3 colour, float intensity, Vec3 fill, float fillIntensity) {
  return engine::makeTemplate(name, [=](SceneObject& root) {
    root.add<engine::Light>(engine::Light::Type::Directional, colour, intensity);
    auto& f = root.runtime().createObject("Fill", &root);
    f.transform().setLocalEulerAngles({-20, 180, 0});
    f.add<engine::Light>(engine::Light::Type::Directional, fill, fillIntensity).shadows = false;
  });
}

/// The floor checker: squares one cell wide on a ground of (W − 1) × (H − 1) units whose
/// mesh is 2 × 2 units (the ground controller scales it to the stage), edges on the cells'.
MaterialPtr floorMaterial(const std::string& name, Vec4 a, Vec4 b, int W, int H) {
  auto m = Material::create({1, 1, 1, 1}, name);
  auto tex = engine::Texture::checker(64, 2, a, b);
  m->setMainTexture(tex);
  m->textureScale = Vec2(static_cast<float>(W - 1), static_cast<float>(H - 1)) * 0.5f;
  m->textureOffset = Vec2(0.25f, 0.25f);
  return m;
}

/// Points on an oval around the stage centre (cx, cz), `n` of them, radii rx, rz.
std::vector<Vec3> around(float cx, float cz, float rx, float rz, int n, float phase = 0.0f) {
  std::vector<Vec3> out;
  for (int k = 0; k < n; ++k) {
    const float a = phase + 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
    out.push_back({cx + std::sin(a) * rx, 0.0f, cz + std::cos(a) * rz});
  }
  return out;
}

/// A cheap deterministic scatter in 0 … 1 for an integer key.
float scatter(int k) {
  const unsigned h = static_cast<unsigned>(k) * 2654435761u;
  return static_cast<float>((h >> 8) & 0xffff) / 65535.0f;
}

MeshPtr tree(float trunk, float crown) {
  return Mesh::merge({{Mesh::cylinder(0.12f * trunk, trunk, 8), at({0, trunk * 0.5f, 0})},
                      {Mesh::sphere(crown, 12, 8), at({0, trunk + crown * 0.6f, 0})},
                      {Mesh::sphere(crown * 0.7f, 10, 8), at({crown * 0.5f, trunk + crown * 0.2f, 0.2f})}},
                     true);
}

MeshPtr pine(float height) {
  return Mesh::merge({{Mesh::cylinder(0.1f * height / 2, height * 0.2f, 8), at({0, height * 0.1f, 0})},
                      {Mesh::cone(height * 0.3f, height * 0.5f, 10), at({0, height * 0.4f, 0})},
                      {Mesh::cone(height * 0.22f, height * 0.4f, 10), at({0, height * 0.65f, 0})},
                      {Mesh::cone(height * 0.14f, height * 0.3f, 10), at({0, height * 0.87f, 0})}},
                     true);
}

// --- 0: the garden ------------------------------------------------------------------------

StageLook garden(int W, int H, TemplateRef itemBomb, TemplateRef itemFire) {
  StageLook s;
  const float cx = static_cast<float>(W - 1) * 0.5f, cz = static_cast<float>(H - 1) * 0.5f;
  auto hedge = mat({0.16f, 0.42f, 0.16f, 1}, "Hedge");
  auto hedgeTop = mat({0.24f, 0.55f, 0.2f, 1}, "HedgeTop");
  s.wall = solidTemplate("Wall", [=](SceneObject& r) {
    piece(r, "Hedge", {0, 0.5f, 0}, Mesh::roundedBox({1.0f, 1.0f, 1.0f}, 0.14f, 2), hedge);
    piece(r, "Top", {0, 1.0f, 0}, Mesh::roundedBox({0.9f, 0.14f, 0.9f}, 0.06f, 1), hedgeTop, false);
  });
  auto wood = mat({0.72f, 0.5f, 0.28f, 1}, "Crate");
  auto frame = mat({0.5f, 0.32f, 0.16f, 1}, "CrateFrame");
  s.block = blockTemplate(itemBomb, itemFire, [=](SceneObject& r) {
    piece(r, "Crate", {0, 0.45f, 0}, Mesh::box({0.84f, 0.84f, 0.84f}), wood);
    auto bars = Mesh::merge({{Mesh::box({0.9f, 0.12f, 0.9f}), at({0, 0.4f, 0})},
                             {Mesh::box({0.9f, 0.12f, 0.9f}), at({0, -0.4f, 0})},
                             {Mesh::box({0.12f, 0.8f, 0.9f}), at({0.4f, 0, 0})},
                             {Mesh::box({0.12f, 0.8f, 0.9f}), at({-0.4f, 0, 0})},
                             {Mesh::box({0.9f, 0.8f, 0.12f}), at({0, 0, 0.4f}, 0, {0.15f, 1, 1})},
                             {Mesh::box({0.9f, 0.12f, 0.12f}), at({0, 0, 0.42f}, 0, {1, 1, 1})},
                             {Mesh::box({1.1f, 0.05f, 0.12f}), at({0, 0.43f, 0}, 45)},
                             {Mesh::box({1.1f, 0.05f, 0.12f}), at({0, 0.43f, 0}, -45)}});
    piece(r, "Frame", {0, 0.45f, 0}, bars, frame, false);
  });
  auto pot = mat({0.7f, 0.35f, 0.2f, 1}, "FlowerPot");
  const Vec4 petals[3] = {{0.95f, 0.25f, 0.3f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.95f, 0.95f, 1.0f, 1}};
  s.detail = lookTemplate("Detail", [=](SceneObject& r) {
    piece(r, "Pot", {0, 1.17f, 0}, Mesh::cylinder(0.16f, 0.2f, 10), pot, false);
    for (int k = 0; k < 3; ++k)
      piece(r, "Flower" + std::to_string(k),
            {-0.1f + 0.1f * static_cast<float>(k), 1.34f + 0.04f * static_cast<float>(k % 2), 0},
            Mesh::sphere(0.08f, 8, 6), lit(petals[k], 0.2f, "Petal" + std::to_string(k)), false);
  });
  s.light = sunTemplate("GardenSun", {1.0f, 0.95f, 0.85f}, 1.0f, {0.55f, 0.7f, 1.0f}, 0.25f);
  auto lawn = mat({0.3f, 0.55f, 0.22f, 1}, "Lawn");
  auto path = mat({0.78f, 0.7f, 0.55f, 1}, "GravelPath");
  s.ground = lookTemplate("GardenGround", [=](SceneObject& r) {
    piece(r, "Lawn", {0, -0.04f, 0}, Mesh::plane({90, 90}), lawn, false);
    std::vector<Vec2> ring;
    for (int k = 0; k < 40; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / 40.0f;
      ring.push_back({std::sin(a) * (cx + 2.2f), std::cos(a) * (cz + 2.2f)});
    }
    piece(r, "Path", {0, -0.03f, 0}, Mesh::polygon(ring), path, false);
  });
  auto bark = mat({0.4f, 0.27f, 0.16f, 1}, "Bark");
  auto leaves = mat({0.2f, 0.5f, 0.2f, 1}, "Leaves");
  auto bush = mat({0.35f, 0.6f, 0.25f, 1}, "Bush");
  s.background = lookTemplate("GardenBackground", [=](SceneObject& r) {
    int k = 0;
    for (Vec3 p : around(0, 0, cx + 5.0f, cz + 5.0f, 16, 0.2f)) {
      const float size = 0.8f + 0.5f * scatter(++k);
      auto& t = piece(r, "Tree" + std::to_string(k), p, tree(1.6f * size, 1.0f * size), bark);
      t.get<MeshRenderer>()->setSharedMaterials({bark, leaves, leaves});
    }
    for (Vec3 p : around(0, 0, cx + 2.8f, cz + 2.8f, 22, 0.1f)) {
      ++k;
      piece(r, "Bush" + std::to_string(k), p, Mesh::sphere(0.5f + 0.3f * scatter(k), 10, 8), bush);
    }
  });
  s.floor = floorMaterial("GardenFloor", {0.42f, 0.68f, 0.3f, 1}, {0.36f, 0.61f, 0.26f, 1}, W, H);
  s.sky = {{0.3f, 0.55f, 0.95f}, {0.8f, 0.9f, 1.0f}, {0.45f, 0.47f, 0.5f}};
  return s;
}

// --- 1: the desert temple -----------------------------------------------------------------

StageLook desert(int W, int H, TemplateRef itemBomb, TemplateRef itemFire) {
  StageLook s;
  const float cx = static_cast<float>(W - 1) * 0.5f, cz = static_cast<float>(H - 1) * 0.5f;
  auto stone = mat({0.84f, 0.68f, 0.44f, 1}, "Sandstone");
  auto band = mat({0.62f, 0.42f, 0.25f, 1}, "SandstoneBand");
  s.wall = solidTemplate("Wall", [=](SceneObject& r) {
    piece(r, "Stone", {0, 0.5f, 0}, Mesh::roundedBox({1.0f, 1.0f, 1.0f}, 0.04f, 1), stone);
    piece(r, "Band", {0, 0.78f, 0}, Mesh::box({1.02f, 0.1f, 1.02f}), band, false);
    piece(r, "Cap", {0, 1.04f, 0}, Mesh::box({0.8f, 0.08f, 0.8f}), stone, false);
  });
  auto brick = mat({0.93f, 0.8f, 0.56f, 1}, "Brick");
  auto crack = mat({0.55f, 0.4f, 0.25f, 1}, "Crack");
  s.block = blockTemplate(itemBomb, itemFire, [=](SceneObject& r) {
    piece(r, "Brick", {0, 0.44f, 0}, Mesh::roundedBox({0.88f, 0.88f, 0.88f}, 0.1f, 1), brick);
    auto lines = Mesh::merge({{Mesh::box({0.9f, 0.03f, 0.9f}), at({0, 0.0f, 0})},
                              {Mesh::box({0.03f, 0.44f, 0.9f}), at({0.1f, 0.22f, 0})},
                              {Mesh::box({0.9f, 0.44f, 0.03f}), at({-0.15f, -0.22f, 0}, 0, {0.5f, 1, 1})}});
    piece(r, "Joints", {0, 0.44f, 0}, lines, crack, false);
  });
  auto post = mat({0.5f, 0.36f, 0.22f, 1}, "TorchPost");
  auto fire = Material::create({1.0f, 0.6f, 0.15f, 1}, "TorchFire");
  fire->emission = {1.5f, 0.7f, 0.15f};
  fire->unlit = true;
  s.detail = lookTemplate("Detail", [=](SceneObject& r) {
    piece(r, "Post", {0, 1.25f, 0}, Mesh::cylinder(0.06f, 0.5f, 8), post, false);
    piece(r, "Bowl", {0, 1.52f, 0}, Mesh::cylinder(0.14f, 0.08f, 10), band, false);
    piece(r, "Flame", {0, 1.68f, 0}, Mesh::cone(0.12f, 0.28f, 10), fire, false);
  });
  s.light = sunTemplate("DesertSun", {1.0f, 0.88f, 0.68f}, 1.15f, {0.7f, 0.6f, 0.9f}, 0.2f);
  auto sand = mat({0.9f, 0.77f, 0.5f, 1}, "Sand");
  auto dune = mat({0.86f, 0.7f, 0.45f, 1}, "Dune");
  s.ground = lookTemplate("DesertGround", [=](SceneObject& r) {
    piece(r, "Sand", {0, -0.04f, 0}, Mesh::plane({90, 90}), sand, false);
    int k = 0;
    for (Vec3 p : around(0, 0, cx + 9.0f, cz + 8.0f, 9, 0.3f)) {
      auto& d = piece(r, "Dune" + std::to_string(++k), p + Vec3(0, -0.6f, 0), Mesh::sphere(1.0f, 16, 8), dune);
      d.transform().setLocalScale({4.0f + 2.0f * scatter(k), 1.4f, 2.5f});
      d.transform().setLocalEulerAngles({0, 40.0f * static_cast<float>(k), 0});
    }
  });
  auto pyramid = mat({0.88f, 0.72f, 0.46f, 1}, "Pyramid");
  auto palmLeaf = mat({0.25f, 0.55f, 0.2f, 1}, "PalmLeaf");
  s.background = lookTemplate("DesertBackground", [=](SceneObject& r) {
    piece(r, "PyramidA", {cx + 10.0f, 2.5f, cz + 12.0f}, Mesh::cone(6.0f, 5.0f, 4), pyramid);
    piece(r, "PyramidB", {-cx - 8.0f, 1.8f, cz + 9.0f}, Mesh::cone(4.2f, 3.6f, 4), pyramid);
    piece(r, "PyramidC", {-cx - 10.0f, 1.4f, -cz - 9.0f}, Mesh::cone(3.2f, 2.8f, 4), pyramid);
    int k = 0;
    for (Vec3 p : around(0, 0, cx + 3.4f, cz + 3.2f, 12, 0.4f)) {
      ++k;
      if (k % 3 == 0) {
        piece(r, "Obelisk" + std::to_string(k), p + Vec3(0, 1.2f, 0), Mesh::cone(0.35f, 2.4f, 4), stone);
        continue;
      }
      auto palm = Mesh::merge({{Mesh::cylinder(0.1f, 2.2f, 8), at({0, 1.1f, 0})},
                               {Mesh::box({1.6f, 0.06f, 0.35f}), at({0.6f, 2.2f, 0}, 0)},
                               {Mesh::box({1.6f, 0.06f, 0.35f}), at({-0.3f, 2.2f, 0.5f}, 120)},
                               {Mesh::box({1.6f, 0.06f, 0.35f}), at({-0.3f, 2.2f, -0.5f}, 240)}},
                              true);
      auto& t = piece(r, "Palm" + std::to_string(k), p, palm, post);
      t.get<MeshRenderer>()->setSharedMaterials({post, palmLeaf, palmLeaf, palmLeaf});
    }
  });
  s.floor = floorMaterial("TempleFloor", {0.86f, 0.72f, 0.5f, 1}, {0.78f, 0.63f, 0.42f, 1}, W, H);
  s.sky = {{0.35f, 0.6f, 0.95f}, {1.0f, 0.86f, 0.66f}, {0.5f, 0.45f, 0.4f}};
  return s;
}

// --- 2: the night stage with lava seams ---------------------------------------------------

StageLook lava(int W, int H, TemplateRef itemBomb, TemplateRef itemFire) {
  StageLook s;
  const float cx = static_cast<float>(W - 1) * 0.5f, cz = static_cast<float>(H - 1) * 0.5f;
  auto basalt = mat({0.2f, 0.19f, 0.22f, 1}, "Basalt");
  auto ember = Material::create({1.0f, 0.38f, 0.05f, 1}, "Ember");
  ember->emission = {1.4f, 0.45f, 0.05f};
  ember->unlit = true;
  s.wall = solidTemplate("Wall", [=](SceneObject& r) {
    piece(r, "Rock", {0, 0.5f, 0}, Mesh::roundedBox({1.0f, 1.0f, 1.0f}, 0.08f, 1), basalt);
    piece(r, "Glow", {0, 0.03f, 0}, Mesh::box({1.04f, 0.06f, 1.04f}), ember, false);
  });
  auto obsidian = mat({0.3f, 0.24f, 0.28f, 1}, "Obsidian");
  s.block = blockTemplate(itemBomb, itemFire, [=](SceneObject& r) {
    piece(r, "Rock", {0, 0.42f, 0}, Mesh::roundedBox({0.86f, 0.84f, 0.86f}, 0.18f, 2), obsidian);
    auto cracks = Mesh::merge({{Mesh::box({0.9f, 0.04f, 0.04f}), at({0, 0.1f, 0.43f}, 0)},
                               {Mesh::box({0.04f, 0.5f, 0.04f}), at({0.2f, 0.0f, 0.43f})},
                               {Mesh::box({0.04f, 0.04f, 0.9f}), at({0.43f, -0.15f, 0})},
                               {Mesh::box({0.04f, 0.04f, 0.9f}), at({-0.43f, 0.2f, 0})}});
    piece(r, "Cracks", {0, 0.42f, 0}, cracks, ember, false);
  });
  s.detail = lookTemplate("Detail", [=](SceneObject& r) {
    piece(r, "Brazier", {0, 1.12f, 0}, Mesh::cylinder(0.2f, 0.16f, 10), basalt, false);
    piece(r, "Coals", {0, 1.25f, 0}, Mesh::sphere(0.16f, 10, 6), ember, false).transform().setLocalScale({1, 0.6f, 1});
  });
  s.light = engine::makeTemplate("LavaNight", [=](SceneObject& root) {
    root.add<engine::Light>(engine::Light::Type::Directional, Vec3(0.5f, 0.58f, 0.95f), 0.55f);
    auto& glow = root.runtime().createObject("LavaGlow", &root);
    glow.add<engine::Light>(engine::Light::Type::Directional, Vec3(1.0f, 0.45f, 0.15f), 0.35f).shadows = false;
    glow.transform().setLocalEulerAngles({-60, 180, 0});  // warm light from below the rim
  });
  // Seams between some cells of the floor, glowing through the stage: a fixed crack pattern.
  auto rock = mat({0.13f, 0.12f, 0.14f, 1}, "NightRock");
  s.ground = lookTemplate("LavaGround", [=](SceneObject& r) {
    piece(r, "Rock", {0, -0.04f, 0}, Mesh::plane({90, 90}), rock, false);
    std::vector<Mesh::Part> seams;
    int k = 0;
    for (int x = 0; x < W - 1; ++x)
      for (int z = 0; z < H - 1; ++z) {
        ++k;
        if (scatter(k) < 0.33f) seams.push_back({Mesh::box({0.07f, 0.02f, 1.0f}), at({x + 0.5f, 0.005f, z + 0.5f})});
        if (scatter(k + 977) < 0.33f)
          seams.push_back({Mesh::box({1.0f, 0.02f, 0.07f}), at({x + 0.5f, 0.005f, z + 0.5f})});
      }
    auto& grid = piece(r, "Seams", {0, 0, 0}, Mesh::merge(seams), ember, false);
    grid.transform().setLocalPosition({-cx, 0.0f, -cz});  // the spawn point sits at the stage centre
    // Rivers of lava through the rock around the stage.
    for (int k2 = 0; k2 < 6; ++k2) {
      const Vec3 p = around(0, 0, cx + 5.0f, cz + 5.0f, 6, 0.5f)[static_cast<size_t>(k2)];
      auto& river =
          piece(r, "River" + std::to_string(k2), p + Vec3(0, -0.02f, 0), Mesh::box({1.0f, 0.02f, 1.0f}), ember, false);
      river.transform().setLocalScale({0.6f, 1, 9.0f});
      river.transform().setLocalEulerAngles({0, 60.0f * static_cast<float>(k2) + 20.0f, 0});
    }
  });
  s.background = lookTemplate("LavaBackground", [=](SceneObject& r) {
    int k = 0;
    for (Vec3 p : around(0, 0, cx + 11.0f, cz + 10.0f, 5, 0.6f)) {
      ++k;
      const float size = 1.0f + 0.6f * scatter(k);
      piece(r, "Volcano" + std::to_string(k), p + Vec3(0, 2.0f * size, 0), Mesh::cone(3.6f * size, 4.0f * size, 12),
            basalt);
      piece(r, "Crater" + std::to_string(k), p + Vec3(0, 4.0f * size - 0.1f, 0), Mesh::cylinder(0.7f * size, 0.2f, 12),
            ember, false);
    }
    for (Vec3 p : around(0, 0, cx + 3.0f, cz + 3.0f, 18, 0.15f)) {
      ++k;
      auto& rockObj = piece(r, "Boulder" + std::to_string(k), p, Mesh::roundedBox({1, 1, 1}, 0.3f, 2), basalt);
      rockObj.transform().setLocalScale(
          Vec3(0.6f + 0.8f * scatter(k), 0.5f + 0.9f * scatter(k + 5), 0.7f + 0.6f * scatter(k + 9)));
      rockObj.transform().setLocalEulerAngles({0, 70.0f * scatter(k + 3) * 5, 0});
    }
  });
  s.floor = floorMaterial("LavaFloor", {0.17f, 0.15f, 0.17f, 1}, {0.22f, 0.19f, 0.21f, 1}, W, H);
  s.sky = {{0.02f, 0.02f, 0.07f}, {0.3f, 0.09f, 0.05f}, {0.2f, 0.17f, 0.24f}};
  return s;
}

// --- 3: the ice field ---------------------------------------------------------------------

StageLook ice(int W, int H, TemplateRef itemBomb, TemplateRef itemFire) {
  StageLook s;
  const float cx = static_cast<float>(W - 1) * 0.5f, cz = static_cast<float>(H - 1) * 0.5f;
  auto iceMat = lit({0.62f, 0.84f, 0.98f, 1}, 0.15f, "Ice");
  auto snow = mat({0.96f, 0.97f, 1.0f, 1}, "Snow");
  s.wall = solidTemplate("Wall", [=](SceneObject& r) {
    piece(r, "Ice", {0, 0.5f, 0}, Mesh::roundedBox({1.0f, 1.0f, 1.0f}, 0.1f, 2), iceMat);
    piece(r, "Snow", {0, 1.02f, 0}, Mesh::roundedBox({0.96f, 0.1f, 0.96f}, 0.05f, 1), snow, false);
  });
  // Presents in turn red, green and gold, each tied with a ribbon.
  const MaterialPtr paper[3] = {mat({0.85f, 0.15f, 0.18f, 1}, "GiftRed"), mat({0.15f, 0.6f, 0.3f, 1}, "GiftGreen"),
                                mat({0.95f, 0.75f, 0.25f, 1}, "GiftGold")};
  auto ribbon = lit({0.98f, 0.95f, 0.85f, 1}, 0.2f, "Ribbon");
  auto counter = std::make_shared<int>(0);
  s.block = blockTemplate(itemBomb, itemFire, [=](SceneObject& r) {
    const int k = (*counter)++;
    piece(r, "Gift", {0, 0.42f, 0}, Mesh::roundedBox({0.84f, 0.84f, 0.84f}, 0.05f, 1), paper[k % 3]);
    auto bands = Mesh::merge({{Mesh::box({0.88f, 0.86f, 0.12f}), at({0, 0, 0})},
                              {Mesh::box({0.12f, 0.86f, 0.88f}), at({0, 0, 0})},
                              {Mesh::sphere(0.1f, 8, 6), at({0.08f, 0.45f, 0}, 0, {1.3f, 0.7f, 0.7f})},
                              {Mesh::sphere(0.1f, 8, 6), at({-0.08f, 0.45f, 0}, 0, {1.3f, 0.7f, 0.7f})}});
    piece(r, "Ribbon", {0, 0.42f, 0}, bands, ribbon, false);
  });
  auto needles = mat({0.12f, 0.42f, 0.25f, 1}, "Needles");
  auto bulb = lit({1.0f, 0.85f, 0.35f, 1}, 1.0f, "Bulb");
  s.detail = lookTemplate("Detail", [=](SceneObject& r) {
    piece(r, "Tree", {0, 1.05f, 0}, pine(0.75f), needles, false);
    piece(r, "Star", {0, 1.84f, 0}, Mesh::sphere(0.06f, 8, 6), bulb, false);
  });
  s.light = sunTemplate("WinterSun", {0.92f, 0.96f, 1.0f}, 0.95f, {0.7f, 0.8f, 1.0f}, 0.35f);
  auto field = mat({0.9f, 0.94f, 1.0f, 1}, "SnowField");
  auto frozen = lit({0.6f, 0.8f, 0.95f, 1}, 0.1f, "FrozenLake");
  s.ground = lookTemplate("IceGround", [=](SceneObject& r) {
    piece(r, "Snow", {0, -0.04f, 0}, Mesh::plane({90, 90}), field, false);
    std::vector<Vec2> lake;
    for (int k = 0; k < 40; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / 40.0f;
      lake.push_back({std::sin(a) * (cx + 3.0f), std::cos(a) * (cz + 3.0f)});
    }
    piece(r, "Lake", {0, -0.03f, 0}, Mesh::polygon(lake), frozen, false);
  });
  auto coal = mat({0.1f, 0.1f, 0.12f, 1}, "Coal");
  s.background = lookTemplate("IceBackground", [=](SceneObject& r) {
    int k = 0;
    for (Vec3 p : around(0, 0, cx + 5.5f, cz + 5.0f, 18, 0.1f)) {
      ++k;
      const float size = 2.2f + 1.6f * scatter(k);
      auto& t = piece(r, "Pine" + std::to_string(k), p, pine(size), needles);
      t.get<MeshRenderer>()->setSharedMaterials({coal, needles, snow, needles});
    }
    for (Vec3 p : around(0, 0, cx + 3.0f, cz + 3.0f, 4, 0.8f)) {
      ++k;
      auto man = Mesh::merge({{Mesh::sphere(0.5f, 14, 10), at({0, 0.45f, 0})},
                              {Mesh::sphere(0.36f, 14, 10), at({0, 1.1f, 0})},
                              {Mesh::sphere(0.25f, 12, 8), at({0, 1.6f, 0})}});
      piece(r, "Snowman" + std::to_string(k), p, man, snow);
      piece(r, "Nose" + std::to_string(k), p + Vec3(0, 1.6f, 0.0f), Mesh::cone(0.05f, 0.3f, 8),
            mat({1, 0.5f, 0.1f, 1}, "Carrot"), false)
          .transform()
          .setLocalEulerAngles({90, std::atan2(-p.x, -p.z) * 57.29578f, 0});
    }
  });
  s.floor = floorMaterial("IceFloor", {0.8f, 0.91f, 0.98f, 1}, {0.7f, 0.85f, 0.96f, 1}, W, H);
  s.sky = {{0.5f, 0.66f, 0.9f}, {0.92f, 0.95f, 1.0f}, {0.55f, 0.6f, 0.7f}};
  return s;
}

}  // namespace

StageLook stageLook(int level, int W, int H, TemplateRef itemBomb, TemplateRef itemFire) {
  switch (level) {
    case 1:
      return desert(W, H, itemBomb, itemFire);
    case 2:
      return lava(W, H, itemBomb, itemFire);
    case 3:
      return ice(W, H, itemBomb, itemFire);
    default:
      return garden(W, H, itemBomb, itemFire);
  }
}

}  // namespace content::bomber
