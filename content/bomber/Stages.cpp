/*
 * Builds the templates, floor material and sky colours of one bomber stage. stageLook picks a
 * stage function, which fills a Model per piece through add, lets finished() merge it into a
 * shared constant look, and hands that to a template function whose lambda attaches it to an
 * object. The meshes are therefore merged once, while stageLook runs, and the templates only share
 * them. Pieces are modelled from the floor under their own cell, the ground and background from
 * the stage centre. W and H shape only the ground, background and floor.
 */
#include "content/bomber/Stages.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <utility>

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

// The matrix applies the scale first, then the yaw in degrees about the vertical axis, then the
// move. A non-uniform scale thus follows the mesh's own axes and turns with it, and `p` is not
// scaled.
Mat4 at(Vec3 p, float yaw = 0.0f, Vec3 scale = Vec3(1.0f)) {
  Mat4 m = glm::translate(Mat4(1.0f), p);
  m = glm::rotate(m, glm::radians(yaw), Vec3(0, 1, 0));
  return glm::scale(m, scale);
}

MaterialPtr mat(Vec4 c, const std::string& name) { return Material::create(c, name); }
MaterialPtr lit(Vec4 c, float glow, const std::string& name) { return glowing(c, glow, name); }

/// Height of every stage's ground plane (lawn, sand, rock, snow field) under the floor.
constexpr float kGroundLevel = -0.04f;

/// A look made of placed meshes, drawn by one renderer: one sub-mesh per material, in the
/// order the materials were first added. The arena is seen from above, so the looks add the
/// parts that cover others from above first (a hedge's top before the hedge): what they hide
/// then fails the depth test before it is lit.
class Model {
 public:
  // Groups by material handle, not by colour or name: two materials created with equal values
  // become two sub-meshes. Parts meant to share a sub-mesh must be given the same MaterialPtr,
  // which is why the stage functions keep handles such as `frame` or `band` in variables.
  Model& add(MeshPtr mesh, Mat4 placement, const MaterialPtr& m) {
    for (auto& g : groups_)
      if (g.first == m) {
        // The mesh handle is moved away here, so the function has to return before the push_back
        // below would use it again.
        g.second.push_back({std::move(mesh), placement});
        return *this;
      }
    groups_.push_back({m, {{std::move(mesh), placement}}});
    return *this;
  }
  Model& add(MeshPtr mesh, Vec3 position, const MaterialPtr& m) { return add(std::move(mesh), at(position), m); }
  /// The merged mesh and its materials, built once and shared by every copy.
  void finish() {
    // `parts` and `materials_` are filled in the same pass, so sub-mesh i belongs to material i.
    // Call this once per model: a second call would append the materials again and break that
    // pairing.
    std::vector<Mesh::Part> parts;
    for (auto& g : groups_) {
      // The inner merge has already applied each part's placement, so the outer merge gets the
      // identity. The `true` below keeps the groups apart as sub-meshes instead of fusing them
      // into one.
      parts.push_back({Mesh::merge(g.second), Mat4(1.0f)});
      materials_.push_back(g.first);
    }
    mesh_ = Mesh::merge(parts, true);
  }
  /// Draws the look on `obj` (finish() first).
  void attach(SceneObject& obj, bool shadows = true) const {
    // front() needs at least one material, so a model must have had a part added and been finished
    // before it is attached. The renderer starts with the first material and then receives the
    // whole list, in sub-mesh order.
    auto& r = obj.add<MeshRenderer>(mesh_, materials_.front());
    r.setSharedMaterials(materials_);
    r.castShadows = shadows;
  }

 private:
  std::vector<std::pair<MaterialPtr, std::vector<Mesh::Part>>> groups_;
  MeshPtr mesh_;
  std::vector<MaterialPtr> materials_;
};

/// A finished model shared by the copies of a template.
using ModelRef = std::shared_ptr<const Model>;
// Takes the model by value, so callers move theirs in. From here on it is const, which lets many
// objects attach the same look without changing it.
ModelRef finished(Model m) {
  m.finish();
  return std::make_shared<const Model>(std::move(m));
}

/// A stage piece: a unit-cell box collider (floor to 1 up) and its look.
TemplateRef solidTemplate(const std::string& name, ModelRef look) {
  // The lambda holds its own reference to the look, so the merged mesh lives as long as the
  // template does, well after the stage function has returned.
  return engine::makeTemplate(name, [look](SceneObject& root) {
    root.add<engine::BoxCollider>(Vec3(1.0f));
    look->attach(root);
  });
}

/// A block with its pick-up dropper; copies take the looks in turn.
TemplateRef blockTemplate(TemplateRef itemBomb, TemplateRef itemFire, std::vector<ModelRef> looks) {
  // The counter sits behind a shared pointer because values captured by [=] are const inside the
  // lambda, and so that copies of the lambda keep counting together. With two looks, successive
  // blocks get look 0, 1, 0, 1 and so on. `looks` must not be empty, since its size is the
  // divisor.
  auto next = std::make_shared<size_t>(0);
  return engine::makeTemplate("Block", [=](SceneObject& root) {
    root.setTag("Block");
    // The box is 0.04 narrower than the cell in x and z, unlike the full-width wall, so two
    // neighbouring blocks do not touch.
    root.add<engine::BoxCollider>(Vec3(0.96f, 1.0f, 0.96f));
    auto& drops = root.add<game::bomber::ItemGenerator>();
    drops.itemBombPrefab = itemBomb;
    drops.itemFirePrefab = itemFire;
    looks[(*next)++ % looks.size()]->attach(root);
  });
}

/// Scenery without behaviour: one renderer (no shadows when `shadows` is false).
TemplateRef lookTemplate(const std::string& name, ModelRef look, bool shadows = true) {
  return engine::makeTemplate(name, [look, shadows](SceneObject& root) { look->attach(root, shadows); });
}

// Puts the main light on the root and a weaker fill light on a child. The root is not turned here,
// and the fill's angles are local, so turning the root turns both lights together.
TemplateRef sunTemplate(const std::string& name, Vec3 colour, float intensity, Vec3 fill, float fillIntensity) {
  return engine::makeTemplate(name, [=](SceneObject& root) {
    root.add<engine::Light>(engine::Light::Type::Directional, colour, intensity);
    auto& f = root.runtime().createObject("Fill", &root);
    f.transform().setLocalEulerAngles({-20, 180, 0});
    // Only the main light casts shadows; the fill just brightens the sides that the main light
    // leaves dark.
    f.add<engine::Light>(engine::Light::Type::Directional, fill, fillIntensity).shadows = false;
  });
}

/// The floor checker: squares one cell wide on a ground of (W − 1) × (H − 1) units whose
/// mesh is 2 × 2 units (the ground controller scales it to the stage), edges on the cells'.
MaterialPtr floorMaterial(const std::string& name, Vec4 a, Vec4 b, int W, int H) {
  // White base colour, so the two checker colours show untinted.
  auto m = Material::create({1, 1, 1, 1}, name);
  m->setMainTexture(engine::Texture::checker(64, 2, a, b));
  // One repeat of the texture holds two squares and has to cover two cells, hence half the
  // ground's size. For W = 15 the ground is 14 units wide and the scale 7, which makes a repeat 2
  // units and a square 1 unit.
  m->textureScale = Vec2(static_cast<float>(W - 1), static_cast<float>(H - 1)) * 0.5f;
  // The ground ends at the centres of the outer cells, so its first square must be a half one. A
  // quarter of a repeat is half a square, which moves the square edges onto the cell edges.
  m->textureOffset = Vec2(0.25f, 0.25f);
  return m;
}

/// Points on an oval around the origin (the stage centre): `n` of them, radii rx, rz.
std::vector<Vec3> around(float rx, float rz, int n, float phase = 0.0f) {
  // Starts on the +z axis at phase 0 and turns towards +x, in equal steps of angle rather than of
  // distance. The first point is not repeated at the end, and `n` of 0 gives an empty list.
  std::vector<Vec3> out;
  for (int k = 0; k < n; ++k) {
    const float a = phase + 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
    out.push_back({std::sin(a) * rx, 0.0f, std::cos(a) * rz});
  }
  return out;
}

/// A cheap deterministic scatter in 0 … 1 for an integer key.
float scatter(int k) {
  // The unsigned product wraps by definition, so a key gives the same value on every run and a
  // stage keeps its layout. Bits 8 to 23 are used: key 1 gives 14201 / 65535, about 0.217, while
  // key 0 gives exactly 0, so callers count from 1.
  const unsigned h = static_cast<unsigned>(k) * 2654435761u;
  return static_cast<float>((h >> 8) & 0xffff) / 65535.0f;
}

// Outline for Mesh::polygon with corners in turning order, dropping the height, so the caller sets
// it through the placement.
std::vector<Vec2> oval(float rx, float rz, int n = 40) {
  std::vector<Vec2> out;
  for (Vec3 p : around(rx, rz, n)) out.push_back({p.x, p.z});
  return out;
}

void addTree(Model& m, Vec3 p, float size, const MaterialPtr& bark, const MaterialPtr& leaves) {
  const float trunk = 1.6f * size, crown = size;
  m.add(Mesh::sphere(crown, 12, 8), p + Vec3(0, trunk + crown * 0.6f, 0), leaves);
  m.add(Mesh::sphere(crown * 0.7f, 10, 8), p + Vec3(crown * 0.5f, trunk + crown * 0.2f, 0.2f), leaves);
  m.add(Mesh::cylinder(0.12f * trunk, trunk, 8), p + Vec3(0, trunk * 0.5f, 0), bark);
}

// Three overlapping cones on a short trunk, all in fractions of `height`: they span 0.15 to 0.65,
// 0.45 to 0.85 and 0.72 to 1.02, so the tip ends slightly above `height`. A null `snow` leaves the
// middle cone in the needle colour.
void addPine(Model& m, Vec3 p, float height, const MaterialPtr& wood, const MaterialPtr& needles,
             const MaterialPtr& snow) {
  m.add(Mesh::cylinder(0.05f * height, height * 0.2f, 8), p + Vec3(0, height * 0.1f, 0), wood);
  m.add(Mesh::cone(height * 0.3f, height * 0.5f, 10), p + Vec3(0, height * 0.4f, 0), needles);
  m.add(Mesh::cone(height * 0.22f, height * 0.4f, 10), p + Vec3(0, height * 0.65f, 0), snow ? snow : needles);
  m.add(Mesh::cone(height * 0.14f, height * 0.3f, 10), p + Vec3(0, height * 0.87f, 0), needles);
}

// Differs from lit(): the emission is chosen apart from the base colour and can exceed 1, as the
// torch fire's red does, and the scene's lights do not shade the surface.
MaterialPtr emissive(Vec4 c, Vec3 emission, const std::string& name) {
  auto m = Material::create(c, name);
  m->emission = emission;
  m->unlit = true;
  return m;
}

// --- 0: the garden ------------------------------------------------------------------------

StageLook garden(int W, int H, TemplateRef itemBomb, TemplateRef itemFire) {
  StageLook s;
  // Half the distance between the outermost cell centres. For W = 15, cx is 7: cell centres run
  // from -7 to 7 and the cells' outer edges lie at 7.5, so scenery has to start beyond cx + 0.5.
  const float cx = static_cast<float>(W - 1) * 0.5f, cz = static_cast<float>(H - 1) * 0.5f;
  {
    Model m;
    m.add(Mesh::roundedBox({0.9f, 0.14f, 0.9f}, 0.06f, 1), Vec3(0, 1.0f, 0), mat({0.24f, 0.55f, 0.2f, 1}, "HedgeTop"));
    m.add(Mesh::roundedBox({1.0f, 1.0f, 1.0f}, 0.14f, 2), Vec3(0, 0.5f, 0), mat({0.16f, 0.42f, 0.16f, 1}, "Hedge"));
    s.wall = solidTemplate("Wall", finished(std::move(m)));
  }
  {
    Model m;
    auto frame = mat({0.5f, 0.32f, 0.16f, 1}, "CrateFrame");
    // The frame's slats and posts reach 0.45 and 0.46 from the middle, the crate body only 0.42.
    // Without that overhang their faces would coincide with the body's and flicker.
    for (float y : {0.05f, 0.85f}) m.add(Mesh::box({0.9f, 0.12f, 0.9f}), Vec3(0, y, 0), frame);
    for (float x : {-0.4f, 0.4f}) m.add(Mesh::box({0.12f, 0.8f, 0.9f}), Vec3(x, 0.45f, 0), frame);
    m.add(Mesh::box({0.84f, 0.84f, 0.84f}), Vec3(0, 0.45f, 0), mat({0.72f, 0.5f, 0.28f, 1}, "Crate"));
    s.block = blockTemplate(itemBomb, itemFire, {finished(std::move(m))});
  }
  {
    Model m;
    // Details are measured from the floor as well: the pot spans 1.07 to 1.27 and so stands on the
    // hedge top, which ends at 1.07.
    m.add(Mesh::cylinder(0.16f, 0.2f, 10), Vec3(0, 1.17f, 0), mat({0.7f, 0.35f, 0.2f, 1}, "FlowerPot"));
    const Vec4 petals[3] = {{0.95f, 0.25f, 0.3f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.95f, 0.95f, 1.0f, 1}};
    // The flowers stand side by side at x -0.1, 0 and 0.1; k % 2 lifts the middle one by 0.04.
    for (int k = 0; k < 3; ++k)
      m.add(Mesh::sphere(0.08f, 8, 6),
            Vec3(-0.1f + 0.1f * static_cast<float>(k), 1.34f + 0.04f * static_cast<float>(k % 2), 0),
            lit(petals[k], 0.2f, "Petal" + std::to_string(k)));
    s.detail = lookTemplate("Detail", finished(std::move(m)), false);
  }
  s.light = sunTemplate("GardenSun", {1.0f, 0.95f, 0.85f}, 1.0f, {0.55f, 0.7f, 1.0f}, 0.25f);
  {
    Model m;
    m.add(Mesh::plane({90, 90}), Vec3(0, kGroundLevel, 0), mat({0.3f, 0.55f, 0.22f, 1}, "Lawn"));
    // The path lies 0.01 above the lawn and 0.03 below the floor, so the three flat surfaces never
    // share a depth and the floor covers the path's middle.
    m.add(Mesh::polygon(oval(cx + 2.2f, cz + 2.2f)), Vec3(0, -0.03f, 0), mat({0.78f, 0.7f, 0.55f, 1}, "GravelPath"));
    s.ground = lookTemplate("GardenGround", finished(std::move(m)), false);
  }
  {
    Model m;
    auto bark = mat({0.4f, 0.27f, 0.16f, 1}, "Bark");
    auto leaves = mat({0.2f, 0.5f, 0.2f, 1}, "Leaves");
    auto bush = mat({0.35f, 0.6f, 0.25f, 1}, "Bush");
    int k = 0;
    // The key runs on into the bush loop, so trees use 1 to 18 and bushes the following keys, and
    // the bushes do not repeat the trees' sizes. Tree sizes lie between 0.8 and 1.3.
    for (Vec3 p : around(cx + 7.0f, cz + 7.0f, 18, 0.2f)) addTree(m, p, 0.8f + 0.5f * scatter(++k), bark, leaves);
    // The bushes sit half in the lawn: their buried half is left out.
    for (Vec3 p : around(cx + 2.8f, cz + 2.8f, 22, 0.1f)) {
      ++k;
      // The bush is placed at height 0 without scaling, so heights in its mesh equal heights in
      // the stage and the ground level can serve directly as the cut.
      m.add(Mesh::above(Mesh::sphere(0.5f + 0.3f * scatter(k), 10, 8), kGroundLevel), p, bush);
    }
    s.background = lookTemplate("GardenBackground", finished(std::move(m)));
  }
  s.floor = floorMaterial("GardenFloor", {0.42f, 0.68f, 0.3f, 1}, {0.36f, 0.61f, 0.26f, 1}, W, H);
  s.sky = {{0.3f, 0.55f, 0.95f}, {0.8f, 0.9f, 1.0f}, {0.45f, 0.47f, 0.5f}};
  return s;
}

// --- 1: the desert temple -----------------------------------------------------------------

StageLook desert(int W, int H, TemplateRef itemBomb, TemplateRef itemFire) {
  StageLook s;
  const float cx = static_cast<float>(W - 1) * 0.5f, cz = static_cast<float>(H - 1) * 0.5f;
  auto stone = mat({0.74f, 0.58f, 0.38f, 1}, "Sandstone");
  auto band = mat({0.55f, 0.36f, 0.22f, 1}, "SandstoneBand");
  {
    Model m;
    // The cap shares the `stone` handle with the body, so both fall into one sub-mesh, where the
    // cap's triangles still come first.
    m.add(Mesh::box({0.8f, 0.08f, 0.8f}), Vec3(0, 1.04f, 0), stone);
    m.add(Mesh::roundedBox({1.0f, 1.0f, 1.0f}, 0.04f, 1), Vec3(0, 0.5f, 0), stone);
    m.add(Mesh::box({1.02f, 0.1f, 1.02f}), Vec3(0, 0.78f, 0), band);
    s.wall = solidTemplate("Wall", finished(std::move(m)));
  }
  {
    // Clay jars and carved stone crates in turn.
    auto brick = mat({0.86f, 0.72f, 0.5f, 1}, "Brick");
    auto joint = mat({0.5f, 0.36f, 0.22f, 1}, "Joint");
    auto clay = mat({0.72f, 0.38f, 0.2f, 1}, "Clay");
    Model crate;
    crate.add(Mesh::roundedBox({0.88f, 0.88f, 0.88f}, 0.08f, 1), Vec3(0, 0.44f, 0), brick);
    // The joints are slightly larger than the crate: this sheet sticks out 0.01 on each side, and
    // the two strips below rise 0.025 above its top.
    crate.add(Mesh::box({0.9f, 0.03f, 0.9f}), Vec3(0, 0.44f, 0), joint);
    crate.add(Mesh::box({0.03f, 0.03f, 0.9f}), Vec3(0.1f, 0.89f, 0), joint);
    crate.add(Mesh::box({0.9f, 0.03f, 0.03f}), Vec3(0, 0.89f, -0.2f), joint);
    Model jar;
    jar.add(Mesh::sphere(0.42f, 16, 10), at({0, 0.42f, 0}, 0, {1, 1.05f, 1}), clay);
    jar.add(Mesh::cylinder(0.2f, 0.16f, 14), Vec3(0, 0.88f, 0), clay);
    jar.add(Mesh::cylinder(0.43f, 0.06f, 16), Vec3(0, 0.5f, 0), band);
    // The order of this list is the order in which blocks take the looks: crate first, then jar.
    s.block = blockTemplate(itemBomb, itemFire, {finished(std::move(crate)), finished(std::move(jar))});
  }
  {
    Model m;
    // Post, bowl and flame overlap a little: they span 1.0 to 1.5, 1.48 to 1.56 and 1.54 to 1.82,
    // so no gap shows between them.
    m.add(Mesh::cylinder(0.06f, 0.5f, 8), Vec3(0, 1.25f, 0), mat({0.45f, 0.32f, 0.2f, 1}, "TorchPost"));
    m.add(Mesh::cylinder(0.14f, 0.08f, 10), Vec3(0, 1.52f, 0), band);
    m.add(Mesh::cone(0.12f, 0.28f, 10), Vec3(0, 1.68f, 0),
          emissive({1.0f, 0.6f, 0.15f, 1}, {1.5f, 0.7f, 0.15f}, "TorchFire"));
    s.detail = lookTemplate("Detail", finished(std::move(m)), false);
  }
  s.light = sunTemplate("DesertSun", {1.0f, 0.9f, 0.72f}, 0.9f, {0.6f, 0.55f, 0.85f}, 0.2f);
  {
    Model m;
    m.add(Mesh::plane({90, 90}), Vec3(0, kGroundLevel, 0), mat({0.8f, 0.66f, 0.42f, 1}, "Sand"));
    auto dune = mat({0.76f, 0.6f, 0.38f, 1}, "Dune");
    int k = 0;
    // Dunes: flattened spheres mostly buried in the sand, without their buried part.
    constexpr float kDuneDepth = -0.8f, kDuneHeight = 1.6f;
    // The cut is made in the unit sphere's own heights, before scaling and sinking: (-0.04 + 0.8)
    // / 1.6 = 0.475, and 0.475 * 1.6 - 0.8 is the ground level again. One cut mesh serves all the
    // dunes only because they share depth and height; varying either per dune would need a cut for
    // each.
    const MeshPtr duneShape = Mesh::above(Mesh::sphere(1.0f, 16, 8), (kGroundLevel - kDuneDepth) / kDuneHeight);
    for (Vec3 p : around(cx + 12.0f, cz + 11.0f, 9, 0.3f)) {
      ++k;
      const Vec3 size{4.0f + 2.0f * scatter(k), kDuneHeight, 2.5f};
      m.add(duneShape, at(p + Vec3(0, kDuneDepth, 0), 40.0f * static_cast<float>(k), size), dune);
    }
    s.ground = lookTemplate("DesertGround", finished(std::move(m)), false);
  }
  {
    Model m;
    auto pyramid = mat({0.8f, 0.64f, 0.4f, 1}, "Pyramid");
    auto trunk = mat({0.45f, 0.32f, 0.2f, 1}, "PalmTrunk");
    auto palmLeaf = mat({0.25f, 0.55f, 0.2f, 1}, "PalmLeaf");
    m.add(Mesh::cone(6.0f, 5.0f, 4), at({cx + 10.0f, 2.5f, cz + 12.0f}, 45), pyramid);
    m.add(Mesh::cone(4.2f, 3.6f, 4), at({-cx - 8.0f, 1.8f, cz + 9.0f}, 45), pyramid);
    m.add(Mesh::cone(3.2f, 2.8f, 4), at({-cx - 10.0f, 1.4f, -cz - 9.0f}, 45), pyramid);
    int k = 0;
    for (Vec3 p : around(cx + 3.4f, cz + 3.2f, 12, 0.4f)) {
      // Every third point, k = 3, 6, 9 and 12, gets a four-sided stone spike; the other eight get
      // a palm.
      if (++k % 3 == 0) {
        m.add(Mesh::cone(0.35f, 2.4f, 4), p + Vec3(0, 1.2f, 0), stone);
        continue;
      }
      m.add(Mesh::cylinder(0.1f, 2.2f, 8), p + Vec3(0, 1.1f, 0), trunk);
      for (int leaf = 0; leaf < 6; ++leaf) {
        const float yaw = 60.0f * static_cast<float>(leaf) + 15.0f * static_cast<float>(k);
        const float a = glm::radians(yaw);
        // A yaw of `a` turns the box's long x axis to (cos a, 0, -sin a), hence the minus in z.
        // Moving the centre 0.6 along that direction makes the 1.3 long leaf start just behind the
        // trunk's axis and point outwards.
        m.add(Mesh::box({1.3f, 0.05f, 0.3f}), at(p + Vec3(0.6f * std::cos(a), 2.1f, -0.6f * std::sin(a)), yaw),
              palmLeaf);
      }
    }
    s.background = lookTemplate("DesertBackground", finished(std::move(m)));
  }
  s.floor = floorMaterial("TempleFloor", {0.8f, 0.66f, 0.46f, 1}, {0.7f, 0.56f, 0.38f, 1}, W, H);
  s.sky = {{0.35f, 0.6f, 0.95f}, {1.0f, 0.86f, 0.66f}, {0.4f, 0.36f, 0.33f}};
  return s;
}

// --- 2: the night stage with lava seams ---------------------------------------------------

StageLook lava(int W, int H, TemplateRef itemBomb, TemplateRef itemFire) {
  StageLook s;
  const float cx = static_cast<float>(W - 1) * 0.5f, cz = static_cast<float>(H - 1) * 0.5f;
  auto basalt = mat({0.16f, 0.15f, 0.19f, 1}, "Basalt");
  // One handle for the glowing parts of wall, block, detail, ground and background, so changing
  // this material changes them all.
  auto ember = emissive({0.95f, 0.3f, 0.04f, 1}, {0.55f, 0.12f, 0.0f}, "Ember");
  {
    Model m;
    m.add(Mesh::roundedBox({1.0f, 1.0f, 1.0f}, 0.08f, 1), Vec3(0, 0.5f, 0), basalt);
    m.add(Mesh::box({1.04f, 0.06f, 1.04f}), Vec3(0, 0.03f, 0), ember);
    s.wall = solidTemplate("Wall", finished(std::move(m)));
  }
  {
    Model m;
    m.add(Mesh::roundedBox({0.86f, 0.82f, 0.86f}, 0.2f, 2), Vec3(0, 0.42f, 0),
          mat({0.42f, 0.3f, 0.32f, 1}, "Obsidian"));
    // Glowing cracks over the top and down the sides.
    m.add(Mesh::box({0.7f, 0.03f, 0.05f}), at({0, 0.835f, 0.05f}, 30), ember);
    m.add(Mesh::box({0.4f, 0.03f, 0.05f}), at({0.15f, 0.835f, -0.15f}, -50), ember);
    // The side cracks are centred on the block's faces at 0.43, so half their thickness is sunk in
    // and half stands out.
    m.add(Mesh::box({0.05f, 0.5f, 0.05f}), Vec3(0.2f, 0.4f, 0.43f), ember);
    m.add(Mesh::box({0.05f, 0.4f, 0.05f}), Vec3(0.43f, 0.45f, -0.2f), ember);
    s.block = blockTemplate(itemBomb, itemFire, {finished(std::move(m))});
  }
  {
    Model m;
    m.add(Mesh::cylinder(0.2f, 0.16f, 10), Vec3(0, 1.12f, 0), basalt);
    m.add(Mesh::sphere(0.16f, 10, 6), at({0, 1.25f, 0}, 0, {1, 0.6f, 1}), ember);
    s.detail = lookTemplate("Detail", finished(std::move(m)), false);
  }
  // Same pairing as sunTemplate, built here because that function fixes the fill's pitch at -20
  // and this stage uses -60.
  s.light = engine::makeTemplate("LavaNight", [](SceneObject& root) {
    root.add<engine::Light>(engine::Light::Type::Directional, Vec3(0.55f, 0.62f, 1.0f), 0.6f);
    auto& glow = root.runtime().createObject("LavaGlow", &root);
    glow.add<engine::Light>(engine::Light::Type::Directional, Vec3(1.0f, 0.45f, 0.15f), 0.4f).shadows = false;
    glow.transform().setLocalEulerAngles({-60, 180, 0});  // warm light from below the rim
  });
  {
    // Seams between some cells of the floor, glowing through the stage in a fixed crack
    // pattern (the spawn point sits at the stage centre), and rivers of lava around it.
    Model m;
    m.add(Mesh::plane({90, 90}), Vec3(0, kGroundLevel, 0), mat({0.12f, 0.11f, 0.13f, 1}, "NightRock"));
    int k = 0;
    // Visits the corner points between cells, hence one fewer than the cells each way. For W = 15
    // the first x is 0.5 - 7 = -6.5, the edge between the cells at -7 and -6.
    for (int x = 0; x < W - 1; ++x)
      for (int z = 0; z < H - 1; ++z) {
        ++k;
        const Vec3 corner(static_cast<float>(x) + 0.5f - cx, 0.005f, static_cast<float>(z) + 0.5f - cz);
        // The strip's top lies at 0.015, just above the floor at 0, which is what makes the seam
        // visible on it. It runs one cell along z from the corner, and about a third of the
        // corners get one.
        if (scatter(k) < 0.33f) m.add(Mesh::box({0.07f, 0.02f, 1.0f}), corner + Vec3(0, 0, 0.5f), ember);
        // The shifted key gives the x direction its own draw, so a corner can have both seams, one
        // or none.
        if (scatter(k + 977) < 0.33f) m.add(Mesh::box({1.0f, 0.02f, 0.07f}), corner + Vec3(0.5f, 0, 0), ember);
      }
    for (int r = 0; r < 6; ++r) {
      // The point is copied out of a temporary list that is gone after this statement, so `p` must
      // stay a value.
      const Vec3 p = around(cx + 5.0f, cz + 5.0f, 6, 0.5f)[static_cast<size_t>(r)];
      // The rivers span -0.03 to -0.01, above the rock and below the floor, so the floor hides any
      // stretch that runs under the stage.
      m.add(Mesh::box({0.8f, 0.02f, 9.0f}), at(p + Vec3(0, -0.02f, 0), 60.0f * static_cast<float>(r) + 20.0f), ember);
    }
    s.ground = lookTemplate("LavaGround", finished(std::move(m)), false);
  }
  {
    Model m;
    int k = 0;
    for (Vec3 p : around(cx + 11.0f, cz + 10.0f, 5, 0.6f)) {
      const float size = 1.0f + 0.6f * scatter(++k);
      m.add(Mesh::cone(3.6f * size, 4.0f * size, 12), p + Vec3(0, 2.0f * size, 0), basalt);
      // The disc ends level with the cone's tip and is wider than the cone there, so it replaces
      // the point with a glowing flat top.
      m.add(Mesh::cylinder(0.7f * size, 0.2f, 12), p + Vec3(0, 4.0f * size - 0.1f, 0), ember);
    }
    for (Vec3 p : around(cx + 3.0f, cz + 3.0f, 18, 0.15f)) {
      ++k;
      // Boulders half in the rock, without their buried half.
      const Vec3 size{0.6f + 0.8f * scatter(k), 0.5f + 0.9f * scatter(k + 5), 0.7f + 0.6f * scatter(k + 9)};
      // The cut is made before scaling, so the ground level is divided by the height: at size.y =
      // 0.5 it is -0.08, which scales back to -0.04. The yaw leaves heights unchanged and needs no
      // correction.
      m.add(Mesh::above(Mesh::roundedBox({1, 1, 1}, 0.3f, 2), kGroundLevel / size.y), at(p, 350.0f * scatter(k + 3), size),
            basalt);
    }
    s.background = lookTemplate("LavaBackground", finished(std::move(m)));
  }
  s.floor = floorMaterial("LavaFloor", {0.27f, 0.24f, 0.26f, 1}, {0.22f, 0.2f, 0.22f, 1}, W, H);
  s.sky = {{0.02f, 0.02f, 0.07f}, {0.3f, 0.09f, 0.05f}, {0.26f, 0.22f, 0.3f}};
  return s;
}

// --- 3: the ice field ---------------------------------------------------------------------

StageLook ice(int W, int H, TemplateRef itemBomb, TemplateRef itemFire) {
  StageLook s;
  const float cx = static_cast<float>(W - 1) * 0.5f, cz = static_cast<float>(H - 1) * 0.5f;
  auto snow = mat({0.96f, 0.97f, 1.0f, 1}, "Snow");
  auto needles = mat({0.12f, 0.42f, 0.25f, 1}, "Needles");
  auto wood = mat({0.35f, 0.25f, 0.18f, 1}, "PineWood");
  {
    Model m;
    m.add(Mesh::roundedBox({0.7f, 0.1f, 0.7f}, 0.05f, 1), Vec3(0, 1.02f, 0), snow);
    m.add(Mesh::roundedBox({1.0f, 1.0f, 1.0f}, 0.1f, 2), Vec3(0, 0.5f, 0), lit({0.45f, 0.7f, 0.92f, 1}, 0.15f, "Ice"));
    s.wall = solidTemplate("Wall", finished(std::move(m)));
  }
  {
    // Presents in turn red, green and gold, each tied with a ribbon.
    auto ribbon = lit({0.98f, 0.95f, 0.85f, 1}, 0.2f, "Ribbon");
    std::vector<ModelRef> gifts;
    const std::pair<Vec4, const char*> papers[3] = {{{0.85f, 0.15f, 0.18f, 1}, "GiftRed"},
                                                    {{0.15f, 0.6f, 0.3f, 1}, "GiftGreen"},
                                                    {{0.95f, 0.75f, 0.25f, 1}, "GiftGold"}};
    // Each paper colour gives a finished model of its own, but all three use the one ribbon
    // material. The order of `papers` is the order in which blocks take them.
    for (const auto& [colour, name] : papers) {
      Model m;
      m.add(Mesh::roundedBox({0.84f, 0.84f, 0.84f}, 0.05f, 1), Vec3(0, 0.42f, 0), mat(colour, name));
      // The ribbons stand 0.02 out of the sides and 0.01 out of the top of the box, so they stay
      // visible where they cross its faces.
      m.add(Mesh::box({0.88f, 0.86f, 0.12f}), Vec3(0, 0.42f, 0), ribbon);
      m.add(Mesh::box({0.12f, 0.86f, 0.88f}), Vec3(0, 0.42f, 0), ribbon);
      for (float side : {-1.0f, 1.0f})
        m.add(Mesh::sphere(0.1f, 8, 6), at({0.08f * side, 0.87f, 0}, 0, {1.3f, 0.7f, 0.7f}), ribbon);
      gifts.push_back(finished(std::move(m)));
    }
    s.block = blockTemplate(itemBomb, itemFire, gifts);
  }
  {
    Model m;
    addPine(m, {0, 1.05f, 0}, 0.75f, wood, needles, nullptr);
    // The pine starts at 1.05 and is 0.75 high, so its tip is at about 1.815; the ball spans 1.78
    // to 1.9 and encloses it.
    m.add(Mesh::sphere(0.06f, 8, 6), Vec3(0, 1.84f, 0), lit({1.0f, 0.85f, 0.35f, 1}, 1.0f, "Star"));
    s.detail = lookTemplate("Detail", finished(std::move(m)), false);
  }
  s.light = sunTemplate("WinterSun", {0.92f, 0.96f, 1.0f}, 0.9f, {0.7f, 0.8f, 1.0f}, 0.3f);
  {
    Model m;
    m.add(Mesh::plane({90, 90}), Vec3(0, kGroundLevel, 0), mat({0.9f, 0.94f, 1.0f, 1}, "SnowField"));
    m.add(Mesh::polygon(oval(cx + 3.0f, cz + 3.0f)), Vec3(0, -0.03f, 0),
          lit({0.6f, 0.8f, 0.95f, 1}, 0.1f, "FrozenLake"));
    s.ground = lookTemplate("IceGround", finished(std::move(m)), false);
  }
  {
    Model m;
    int k = 0;
    for (Vec3 p : around(cx + 5.5f, cz + 5.0f, 18, 0.1f))
      addPine(m, p, 2.2f + 1.6f * scatter(++k), wood, needles, snow);
    auto carrot = mat({1, 0.5f, 0.1f, 1}, "Carrot");
    auto coal = mat({0.1f, 0.1f, 0.12f, 1}, "Coal");
    for (Vec3 p : around(cx + 3.0f, cz + 3.0f, 4, 0.8f)) {
      // The three balls overlap, spanning -0.05 to 0.95, 0.74 to 1.46 and 1.35 to 1.85, and the
      // hat starts inside the head at about 1.73.
      m.add(Mesh::sphere(0.5f, 14, 10), p + Vec3(0, 0.45f, 0), snow);
      m.add(Mesh::sphere(0.36f, 14, 10), p + Vec3(0, 1.1f, 0), snow);
      m.add(Mesh::sphere(0.25f, 12, 8), p + Vec3(0, 1.6f, 0), snow);
      // Yaw that turns +z towards the origin, converted to degrees because at() expects them. A
      // snowman at (10, 0, 0) gets -90, which turns +z to -x.
      const float face = std::atan2(-p.x, -p.z) * 57.29578f;  // towards the stage
      // Read from right to left: the cone moves 0.3 along its own axis, tips from +y to +z, then
      // turns to the face direction at head height. It then reaches from 0.15 to 0.45 from the
      // head's centre, 0.1 of it inside the head of radius 0.25.
      m.add(Mesh::cone(0.05f, 0.3f, 8),
            glm::rotate(at(p + Vec3(0, 1.6f, 0), face), glm::radians(90.0f), Vec3(1, 0, 0)) *
                glm::translate(Mat4(1.0f), Vec3(0, 0.3f, 0)),
            carrot);
      m.add(Mesh::cylinder(0.2f, 0.25f, 12), p + Vec3(0, 1.85f, 0), coal);
    }
    s.background = lookTemplate("IceBackground", finished(std::move(m)));
  }
  s.floor = floorMaterial("IceFloor", {0.84f, 0.93f, 0.99f, 1}, {0.74f, 0.87f, 0.97f, 1}, W, H);
  s.sky = {{0.5f, 0.66f, 0.9f}, {0.92f, 0.95f, 1.0f}, {0.55f, 0.6f, 0.7f}};
  return s;
}

}  // namespace

// Each call builds new meshes and materials, and only for the chosen stage; nothing is kept
// between calls, so callers should hold on to the result.
StageLook stageLook(int level, int W, int H, TemplateRef itemBomb, TemplateRef itemFire) {
  switch (level) {
    case 1:
      return desert(W, H, itemBomb, itemFire);
    case 2:
      return lava(W, H, itemBomb, itemFire);
    case 3:
      return ice(W, H, itemBomb, itemFire);
    // Takes 0 and also every level outside 1 to 3, negative ones included, so an unknown level
    // still gives a complete stage.
    default:
      return garden(W, H, itemBomb, itemFire);
  }
}

}  // namespace content::bomber
