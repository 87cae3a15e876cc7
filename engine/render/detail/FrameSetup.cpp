// Set-up of a frame: lights, the objects to draw and their instanced batches.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Interpolator.h"
#include "engine/render/detail/Passes.h"

namespace engine::detail {

namespace {

// The six planes of the view volume of `viewProj` (a x + b y + c z + d >= 0 inside).
std::array<Vec4, 6> frustumPlanes(const Mat4& m) {
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]), row1(m[0][1], m[1][1], m[2][1], m[3][1]),
      row2(m[0][2], m[1][2], m[2][2], m[3][2]), row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  return {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

// False only when the box lies wholly outside one plane (conservative).
bool boxTouches(const std::array<Vec4, 6>& planes, Vec3 lo, Vec3 hi) {
  for (const Vec4& p : planes) {
    const Vec3 far(p.x >= 0.0f ? hi.x : lo.x, p.y >= 0.0f ? hi.y : lo.y, p.z >= 0.0f ? hi.z : lo.z);
    // Margin against rounding: culling must never remove a box that shows a pixel.
    if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < -1e-4f * (std::abs(p.w) + 1.0f)) return false;
  }
  return true;
}

// The lights of `lights` that can reach the box lo … hi, 4 bits each, and their count: a
// point or spot light adds nothing beyond its range, so the shader skips it.
std::pair<std::uint32_t, std::uint32_t> lightsReaching(const FrameLights& lights, Vec3 lo, Vec3 hi) {
  std::uint32_t list = 0, count = 0;
  for (int n = 0; n < lights.count; ++n) {
    if (lights.hasRange(n)) {
      const Vec3 p(lights.position[n]);
      const float range = lights.position[n].w;
      // Generous margins: fragments are interpolated, the box is not.
      if (glm::length(glm::clamp(p, lo, hi) - p) > range * 1.001f + 1e-3f) continue;
      Vec3 reachLo, reachHi;
      if (!lightReach(lights, n, lo, hi, reachLo, reachHi)) continue;
    }
    list |= static_cast<std::uint32_t>(n) << (4 * count);
    ++count;
  }
  return {list, count};
}

// Whether `d` (drawn as `g`) can be lit per vertex with no visible change: its faces
// are flat and only directional lights reach it (the same result), or its triangles are
// so small on screen that blending the corners' light over them shows no difference.
bool vertexLit(const FrameLights& lights, const DrawItem& d, const GpuMesh& g, float pixelsPerUnit) {
  if (pixelsPerUnit > 0.0f && g.longestEdge * pixelsPerUnit <= kVertexLightPixels) return true;
  if (!g.flat) return false;
  for (std::uint32_t k = 0; k < d.lightCount; ++k)
    if (lights.hasRange(d.light(k))) return false;
  return true;
}

// Records the caster's mesh and placement this frame; true (moving) until it has kept
// both for Renderer::kRestFrames frames in a row.
bool trackCaster(Renderer& r, const MeshRenderer& mr, const Mesh& mesh, const Mat4& model) {
  Renderer::CasterTrack& t = r.casterTracks[mr.creationIndex()];
  const bool same = t.seen + 1 == r.frame && t.mesh == mesh.id() && t.version == mesh.version() && t.model == model;
  t.stillFrames = same ? std::min(t.stillFrames + 1, Renderer::kRestFrames) : 0;
  t = {model, mesh.id(), mesh.version(), r.frame, t.stillFrames};
  return t.stillFrames < Renderer::kRestFrames;
}

}  // namespace

bool lightReach(const FrameLights& lights, int n, Vec3 lo, Vec3 hi, Vec3& reachLo, Vec3& reachHi) {
  reachLo = lo;
  reachHi = hi;
  const float kind = lights.color[n].w;
  if (kind < 0.5f) return true;  // directional: everywhere
  const Vec3 p(lights.position[n]);
  const float range = lights.position[n].w;
  // Generous margins: fragments are interpolated, the boxes are not.
  const Vec3 margin(range * 1e-3f + 1e-3f);
  lo -= margin;
  hi += margin;
  const float cosHalf = std::clamp(lights.direction[n].w, 0.0f, 1.0f);
  const float sinHalf = std::sqrt(std::max(0.0f, 1.0f - cosHalf * cosHalf));
  auto clip = [&](Vec3 a, Vec3 b) {
    reachLo = glm::max(lo, a - margin);
    reachHi = glm::min(hi, b + margin);
    return !glm::any(glm::greaterThan(reachLo, reachHi));
  };
  if (kind < 1.5f || cosHalf < 0.2f) {
    // A point light, or a spot so wide that its cone is best bounded by its range.
    return clip(p - Vec3(range), p + Vec3(range));
  }
  // A spot lights only points within `range` of it and within its half angle of its axis:
  // the point t along the axis (0 … range) lies in a disc across the axis of radius
  // rho(t) = min(t tan(half), range sin(half)), which spans rho(t) sqrt(1 - axis_i^2) along
  // world axis i. First the axial stretch t0 … t1 whose discs can meet the box on every
  // axis (with the larger radius t tan(half)), then the box of those discs.
  const Vec3 axis(lights.direction[n]);
  const float tanHalf = sinHalf / cosHalf;
  float t0 = 0.0f, t1 = range;
  Vec3 across(0.0f);
  for (int i = 0; i < 3; ++i) {
    across[i] = std::sqrt(std::max(0.0f, 1.0f - axis[i] * axis[i]));
    // p_i + c t >= bound (ge) or p_i + c t <= bound (le), for t in t0 … t1.
    auto keep = [&](float c, float bound, bool ge) {
      const float room = bound - p[i];
      if (std::abs(c) < 1e-6f) {
        if (ge ? room > 0.0f : room < 0.0f) t1 = -1.0f;  // never
        return;
      }
      const float t = room / c;
      if ((c > 0.0f) == ge) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
    };
    keep(axis[i] + tanHalf * across[i], lo[i], true);   // the disc's far side reaches past lo
    keep(axis[i] - tanHalf * across[i], hi[i], false);  // its near side stays short of hi
  }
  if (t0 > t1) return false;
  // Each side of the box of discs is convex or concave in t with one kink, where rho stops
  // growing: its extremes lie at t0, t1 or the kink.
  const float kink = range * cosHalf;
  Vec3 a(1e30f), b(-1e30f);
  for (float t : {t0, t1, std::clamp(kink, t0, t1)}) {
    const Vec3 centre = p + axis * t;
    const Vec3 extent = across * std::min(t * tanHalf, range * sinHalf);
    a = glm::min(a, centre - extent);
    b = glm::max(b, centre + extent);
  }
  return clip(a, b);
}

const Material& materialOf(const MeshRenderer& mr, int s) {
  static const Material fallback(Vec4(1.0f, 0.0f, 1.0f, 1.0f), "Missing");
  const MaterialPtr m = mr.materialFor(s);
  return m ? *m : fallback;
}

bool mirrored(const Mat4& m) { return glm::determinant(glm::mat3(m)) < 0.0f; }

Frame::Frame(Runtime& runtime, Renderer& renderer, FrameStore& frameStore, Camera* cam, float sceneScale)
    : rt(runtime), r(renderer), camera(cam), width(static_cast<int>(renderer.drawable.x)),
      height(static_cast<int>(renderer.drawable.y)), store(frameStore), opaque(store.opaque),
      transparent(store.transparent), casters(store.casters), solids(store.solids), instances(store.instances),
      cells(store.cells) {
  for (auto* list : {&opaque, &transparent}) list->clear();
  for (auto* list : {&casters, &solids}) list->clear();
  instances.clear();
  cells.clear();
  if (!camera) return;
  if (sceneScale < 1.0f) {
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(renderer.drawable * sceneScale)), glm::ivec2(1));
    if (const GLuint fbo = renderer.sceneTarget(size)) {
      framebuffer = fbo;
      scale = sceneScale;
      width = size.x;
      height = size.y;
    }
  }
  view = camera->view();
  viewProj = camera->projection(renderer.drawable.x / renderer.drawable.y) * view;
}

FrameLights packLights(Runtime& rt) {
  FrameLights out;
  static std::vector<Light*> lights;  // kept between frames for its capacity (main thread only)
  rt.findAllComponents(lights);
  for (Light* l : lights) {
    if (!l->isActiveAndEnabled() || l->intensity <= 0.0f) continue;
    if (!out.sun && l->type == Light::Type::Directional) {
      out.sun = l;
      continue;
    }
    if (out.count == shaders::kMaxLights) continue;
    const int n = out.count++;
    const int kind = l->type == Light::Type::Directional ? 0 : l->type == Light::Type::Point ? 1 : 2;
    const float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
    out.position[n] = Vec4(l->transform().position(), std::max(l->range, 1e-3f));
    out.color[n] = Vec4(l->color * l->intensity, static_cast<float>(kind));
    out.direction[n] = Vec4(glm::normalize(l->direction()), std::cos(half));
    out.falloff[n] = Vec2(1.0f / out.position[n].w, 1.0f / std::max(std::cos(half * 0.8f) - out.direction[n].w, 1e-4f));
    out.pointOrSpot = out.pointOrSpot || kind != 0;
  }
  return out;
}

const MeshPtr& levelFor(const MeshPtr& mesh, float pixelsPerUnit, float limitPixels) {
  const MeshPtr* best = &mesh;
  for (const Mesh::Level& l : mesh->levels()) {
    if (l.error * pixelsPerUnit > limitPixels) break;
    best = &l.mesh;
  }
  return *best;
}

void gatherObjects(Frame& f, const Interpolator& placements) {
  Renderer& r = f.r;
  // Scene pixels per world unit at clip depth w: halfHeight / w (an orthographic camera's w is 1).
  const Mat4 proj = f.viewProj * glm::inverse(f.view);
  const bool perspective = proj[2][3] != 0.0f;
  const float halfHeight = 0.5f * static_cast<float>(f.height) * std::abs(proj[1][1]);
  const float limit = levelPixels(f.scale);
  // Physics-driven objects are drawn this far (in steps) past their last step placement.
  const Time& time = f.rt.time();
  const double alpha = (time.time - time.physicsTime) / std::max(time.physicsStep, 1e-6);
  const std::array<Vec4, 6> planes = frustumPlanes(f.viewProj);
  std::uint32_t order = 0;
  static std::vector<MeshRenderer*> renderers;  // kept between frames for its capacity
  f.rt.findAllComponents(renderers);
  for (MeshRenderer* mr : renderers) {
    if (!mr->isActiveAndEnabled() || !mr->mesh || mr->mesh->indices.empty()) continue;
    const GpuMesh& g = r.mesh(mr->mesh);
    DrawItem d{mr, &mr->mesh, placements.placement(mr->object(), alpha), 0.0f, Vec3(1e30f), Vec3(-1e30f), 0, 0, true, false, false, false, order++};
    d.depth = (f.view * d.model[3]).z;
    for (int c = 0; c < 8; ++c) {
      const Vec3 corner((c & 1) ? g.hi.x : g.lo.x, (c & 2) ? g.hi.y : g.lo.y, (c & 4) ? g.hi.z : g.lo.z);
      const Vec3 w(d.model * Vec4(corner, 1.0f));
      d.lo = glm::min(d.lo, w);
      d.hi = glm::max(d.hi, w);
    }
    d.visible = boxTouches(planes, d.lo, d.hi);
    const Vec3 size = d.hi - d.lo;
    d.ground = size.y <= kGroundFlatness * std::max(size.x, size.z);
    // Scene pixels per local unit, measured at the nearest depth of the object's bounds
    // (clip w is linear, so a corner's); 0 when they reach behind the camera.
    float w = 1.0f;
    if (perspective) {
      w = 1e30f;
      for (int c = 0; c < 8; ++c)
        w = std::min(w, (f.viewProj * Vec4((c & 1) ? d.hi.x : d.lo.x, (c & 2) ? d.hi.y : d.lo.y, (c & 4) ? d.hi.z : d.lo.z, 1.0f)).w);
    }
    const float pixelsPerUnit = w > 1e-3f ? halfHeight / w * largestScale(d.model) : 0.0f;
    if (pixelsPerUnit > 0.0f && !mr->mesh->levels().empty()) d.mesh = &levelFor(mr->mesh, pixelsPerUnit, limit);
    std::tie(d.lights, d.lightCount) = lightsReaching(f.lights, d.lo, d.hi);
    d.vertexLit = r.vertexLighting && vertexLit(f.lights, d, d.mesh == &mr->mesh ? g : r.mesh(*d.mesh), pixelsPerUnit);
    if (mr->castShadows) {
      f.casterLo = glm::min(f.casterLo, d.lo);
      f.casterHi = glm::max(f.casterHi, d.hi);
      d.moving = trackCaster(r, *mr, **d.mesh, d.model);
    }
    bool anyTransparent = false, anyOpaque = false;
    for (int s = 0; s < mr->mesh->subMeshCount(); ++s) {
      MaterialPtr m = mr->materialFor(s);
      (m && m->transparent ? anyTransparent : anyOpaque) = true;
    }
    if (anyOpaque) f.opaque.push_back(d);  // out of view it may still cast a shadow
    if (anyTransparent && d.visible) f.transparent.push_back(d);
  }
  for (auto it = r.casterTracks.begin(); it != r.casterTracks.end();)
    it = it->second.seen == r.frame ? std::next(it) : r.casterTracks.erase(it);
  // Near to far: hidden fragments fail the depth test before any lighting is done. The
  // ground comes after everything standing on it (seen from above, a floor and the crates
  // on it are at one depth, and the floor hides nothing). Equal depths keep the order
  // gathered (std::sort needs no buffer, unlike a stable sort).
  std::sort(f.opaque.begin(), f.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.ground != b.ground) return b.ground;
    return a.depth < b.depth || (a.depth == b.depth && a.order < b.order);
  });
  std::sort(f.transparent.begin(), f.transparent.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth || (a.depth == b.depth && a.order < b.order); });
  const Light* sun = f.lights.sun;
  f.shadowOn = sun && sun->shadows && f.casterLo.x <= f.casterHi.x;
}

namespace {

// Groups the keys of f.store.keys by mesh, flags and materials into `out`, each group led
// by its earliest key and its members in key order; writes each member's instance and sets
// the batch's range of f.instances. `nearFirst`: earliest is nearest (keys point into
// f.opaque, sorted for drawing, so an earlier item is one drawn before); else earliest is
// the oldest renderer, an order that stays from frame to frame whatever the objects do (the
// shadow maps' cache keys on it).
void group(Frame& f, std::vector<Batch>& out, bool nearFirst) {
  const auto before = [nearFirst](const DrawItem* a, const DrawItem* b) {
    return nearFirst ? std::less<const DrawItem*>()(a, b) : a->renderer->creationIndex() < b->renderer->creationIndex();
  };
  FrameStore& st = f.store;
  const auto mats = [&st](const BatchKey& k) {
    const auto* first = st.materials.data() + k.matFirst;
    return std::pair(first, first + k.matCount);
  };
  const auto same = [&](const BatchKey& a, const BatchKey& b) {
    const auto [a0, a1] = mats(a);
    const auto [b0, b1] = mats(b);
    return a.mesh == b.mesh && a.flags == b.flags && std::equal(a0, a1, b0, b1);
  };
  std::sort(st.keys.begin(), st.keys.end(), [&](const BatchKey& a, const BatchKey& b) {
    if (a.mesh != b.mesh) return std::less<const Mesh*>()(a.mesh, b.mesh);
    if (a.flags != b.flags) return a.flags < b.flags;
    const auto [a0, a1] = mats(a);
    const auto [b0, b1] = mats(b);
    if (!std::equal(a0, a1, b0, b1))
      return std::lexicographical_compare(a0, a1, b0, b1, std::less<const Material*>());
    return before(a.item, b.item);
  });
  st.groups.clear();
  for (std::size_t i = 0; i < st.keys.size(); ++i)
    if (i == 0 || !same(st.keys[i - 1], st.keys[i])) st.groups.push_back({i, 1});
    else ++st.groups.back().second;
  // Groups in the order of their leads (`before`). Leads are unique, so the order is total.
  std::sort(st.groups.begin(), st.groups.end(),
            [&](const auto& a, const auto& b) { return before(st.keys[a.first].item, st.keys[b.first].item); });
  for (const auto& [start, count] : st.groups) {
    out.push_back({st.keys[start].item, f.instances.size(), count});
    for (std::size_t i = start; i < start + count; ++i) {
      const DrawItem& d = *st.keys[i].item;
      f.instances.push_back({d.model, glm::transpose(glm::inverse(glm::mat3(d.model))), d.lights, d.lightCount});
    }
  }
}

}  // namespace

void buildBatches(Frame& f) {
  // Shadow casters go by mesh, oldest renderer first; opaque objects by mesh, materials,
  // shadow reception, mirroring and per-vertex lighting, each group led by its nearest
  // member and its instances near to far; transparent objects one by one, far to near.
  // Every instance is written to one buffer, uploaded once for the frame.
  FrameStore& st = f.store;
  st.keys.clear();
  st.materials.clear();
  for (const DrawItem& d : f.opaque)
    if (d.renderer->castShadows) st.keys.push_back({&d, d.mesh->get(), d.moving ? 1u : 0u, 0, 0});
  group(f, f.casters, false);

  st.keys.clear();
  for (const DrawItem& d : f.opaque) {
    if (!d.visible) continue;
    const MeshRenderer& mr = *d.renderer;
    const unsigned flags =
        (f.shadowOn && mr.receiveShadows ? 1u : 0u) | (mirrored(d.model) ? 2u : 0u) | (d.vertexLit ? 4u : 0u);
    const auto matFirst = static_cast<std::uint32_t>(st.materials.size());
    for (int s = 0; s < mr.mesh->subMeshCount(); ++s) st.materials.push_back(&materialOf(mr, s));
    st.keys.push_back({&d, d.mesh->get(), flags, matFirst, static_cast<std::uint32_t>(st.materials.size() - matFirst)});
  }
  group(f, f.solids, true);

  f.firstTransparent = f.instances.size();
  for (const DrawItem& d : f.transparent)
    f.instances.push_back({d.model, glm::transpose(glm::inverse(glm::mat3(d.model))), d.lights, d.lightCount});
  planLightCells(f);
  glBindBuffer(GL_ARRAY_BUFFER, f.r.instanceVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(f.instances.size() * sizeof(InstanceData)), f.instances.data(),
               GL_STREAM_DRAW);
}

}  // namespace engine::detail
