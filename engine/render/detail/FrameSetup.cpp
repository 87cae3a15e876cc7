// Set-up of a frame: lights, the objects to draw and their instanced batches.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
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
    if (lights.color[n].w != 0.0f) {
      const Vec3 p(lights.position[n]);
      const float range = lights.position[n].w;
      // Generous margin: fragments are interpolated, the box is not.
      if (glm::length(glm::clamp(p, lo, hi) - p) > range * 1.001f + 1e-3f) continue;
    }
    list |= static_cast<std::uint32_t>(n) << (4 * count);
    ++count;
  }
  return {list, count};
}

// Records the caster's mesh and placement this frame; true (moving) until it has kept
// both for Renderer::kRestFrames frames in a row.
bool trackCaster(Renderer& r, const MeshRenderer& mr, const Mat4& model) {
  Renderer::CasterTrack& t = r.casterTracks[mr.creationIndex()];
  const bool same = t.seen + 1 == r.frame && t.mesh == mr.mesh->id() && t.version == mr.mesh->version() && t.model == model;
  t.stillFrames = same ? std::min(t.stillFrames + 1, Renderer::kRestFrames) : 0;
  t = {model, mr.mesh->id(), mr.mesh->version(), r.frame, t.stillFrames};
  return t.stillFrames < Renderer::kRestFrames;
}

}  // namespace

const Material& materialOf(const MeshRenderer& mr, int s) {
  static const Material fallback(Vec4(1.0f, 0.0f, 1.0f, 1.0f), "Missing");
  const MaterialPtr m = mr.materialFor(s);
  return m ? *m : fallback;
}

bool mirrored(const Mat4& m) { return glm::determinant(glm::mat3(m)) < 0.0f; }

Frame::Frame(Runtime& runtime, Renderer& renderer, Camera* cam, float sceneScale)
    : rt(runtime), r(renderer), camera(cam), width(static_cast<int>(renderer.drawable.x)),
      height(static_cast<int>(renderer.drawable.y)) {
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
  for (Light* l : rt.findAllComponents<Light>()) {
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
    out.inner[n] = std::cos(half * 0.8f);
    out.pointOrSpot = out.pointOrSpot || kind != 0;
  }
  return out;
}

void gatherObjects(Frame& f, const Interpolator& placements) {
  Renderer& r = f.r;
  // Physics-driven objects are drawn this far (in steps) past their last step placement.
  const Time& time = f.rt.time();
  const double alpha = (time.time - time.physicsTime) / std::max(time.physicsStep, 1e-6);
  const std::array<Vec4, 6> planes = frustumPlanes(f.viewProj);
  for (MeshRenderer* mr : f.rt.findAllComponents<MeshRenderer>()) {
    if (!mr->isActiveAndEnabled() || !mr->mesh || mr->mesh->indices.empty()) continue;
    const GpuMesh& g = r.mesh(mr->mesh);
    DrawItem d{mr, placements.placement(mr->object(), alpha), 0.0f, Vec3(1e30f), Vec3(-1e30f), 0, 0, true, false};
    d.depth = (f.view * d.model[3]).z;
    for (int c = 0; c < 8; ++c) {
      const Vec3 corner((c & 1) ? g.hi.x : g.lo.x, (c & 2) ? g.hi.y : g.lo.y, (c & 4) ? g.hi.z : g.lo.z);
      const Vec3 w(d.model * Vec4(corner, 1.0f));
      d.lo = glm::min(d.lo, w);
      d.hi = glm::max(d.hi, w);
    }
    d.visible = boxTouches(planes, d.lo, d.hi);
    std::tie(d.lights, d.lightCount) = lightsReaching(f.lights, d.lo, d.hi);
    if (mr->castShadows) {
      f.casterLo = glm::min(f.casterLo, d.lo);
      f.casterHi = glm::max(f.casterHi, d.hi);
      d.moving = trackCaster(r, *mr, d.model);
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
  // Near to far: hidden fragments fail the depth test before any lighting is done.
  std::stable_sort(f.opaque.begin(), f.opaque.end(), [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; });
  std::stable_sort(f.transparent.begin(), f.transparent.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
  const Light* sun = f.lights.sun;
  f.shadowOn = sun && sun->shadows && f.casterLo.x <= f.casterHi.x;
}

void buildBatches(Frame& f) {
  // Shadow casters go by mesh; opaque objects by mesh, materials, shadow reception and
  // mirroring, each group led by its nearest member and its instances near to far;
  // transparent objects one by one, far to near. Every instance is written to one
  // buffer, uploaded once for the frame.
  {
    std::map<std::pair<const Mesh*, bool>, std::size_t> byMesh;
    for (const DrawItem& d : f.opaque) {
      if (!d.renderer->castShadows) continue;
      auto [it, added] = byMesh.emplace(std::pair(d.renderer->mesh.get(), d.moving), f.casters.size());
      if (added) f.casters.push_back({&d, 0, 0, {}});
      f.casters[it->second].members.push_back(&d);
    }
    std::map<std::vector<const void*>, std::size_t> byLook;
    std::vector<const void*> key;
    for (const DrawItem& d : f.opaque) {
      if (!d.visible) continue;
      const MeshRenderer& mr = *d.renderer;
      key.assign({mr.mesh.get(), reinterpret_cast<const void*>(static_cast<std::uintptr_t>(
                                     (f.shadowOn && mr.receiveShadows ? 1 : 0) | (mirrored(d.model) ? 2 : 0)))});
      for (int s = 0; s < mr.mesh->subMeshCount(); ++s) key.push_back(&materialOf(mr, s));
      auto [it, added] = byLook.emplace(key, f.solids.size());
      if (added) f.solids.push_back({&d, 0, 0, {}});
      f.solids[it->second].members.push_back(&d);
    }
  }
  std::vector<InstanceData>& instances = f.instances;
  instances.reserve(f.opaque.size() * 2 + f.transparent.size());
  const auto add = [&instances](const DrawItem& d) {
    instances.push_back({d.model, glm::transpose(glm::inverse(glm::mat3(d.model))), d.lights, d.lightCount});
  };
  for (std::vector<Batch>* list : {&f.casters, &f.solids})
    for (Batch& b : *list) {
      b.first = instances.size();
      b.count = b.members.size();
      for (const DrawItem* d : b.members) add(*d);
    }
  f.firstTransparent = instances.size();
  for (const DrawItem& d : f.transparent) add(d);
  planLightCells(f);
  glBindBuffer(GL_ARRAY_BUFFER, f.r.instanceVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)), instances.data(),
               GL_STREAM_DRAW);
}

}  // namespace engine::detail
