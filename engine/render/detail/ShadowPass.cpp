// The sun's shadow map and its cache.
//
// The map is drawn again only when the sun or a caster changed: scenes at rest (menus,
// score screens, most of an arena) reuse it. While some casters move, those at rest keep
// a depth map of their own (Renderer::restFbo), drawn again only when they change; the
// frame's map starts as a copy of it and only the moving casters are drawn over it. Depth
// is the nearest of all casters either way, so the map equals one drawn in one go.

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/Passes.h"

namespace engine::detail {

namespace {

// An orthographic light view of the sun's direction that holds the box lo … hi.
Mat4 fitLightSpace(Vec3 sunDirection, Vec3 lo, Vec3 hi) {
  const Vec3 dir = glm::normalize(sunDirection);
  const Vec3 centre = (lo + hi) * 0.5f;
  const float radius = std::max(glm::length(hi - lo) * 0.5f, 0.5f);
  const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const Mat4 lightView = glm::lookAtLH(centre - dir * radius * 2.0f, centre, up);
  Vec3 llo(1e30f), lhi(-1e30f);
  for (int c = 0; c < 8; ++c) {
    const Vec3 corner((c & 1) ? hi.x : lo.x, (c & 2) ? hi.y : lo.y, (c & 4) ? hi.z : lo.z);
    const Vec3 v(lightView * Vec4(corner, 1.0f));
    llo = glm::min(llo, v);
    lhi = glm::max(lhi, v);
  }
  return glm::orthoLH_NO(llo.x, lhi.x, llo.y, lhi.y, std::max(llo.z - 1.0f, 0.01f), lhi.z + 1.0f) * lightView;
}

// The casters' bounds widened to a grid of about a sixteenth of their size (a power of two
// units): a caster moving about the edge of the others leaves the light's view, and with
// it the map of the casters at rest, as it was until it crosses a grid line.
void snapOutward(Vec3& lo, Vec3& hi) {
  const float extent = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, 1e-3f});
  const float step = std::exp2(std::ceil(std::log2(extent / 16.0f)));
  lo = glm::floor(lo / step) * step;
  hi = glm::ceil(hi / step) * step;
}

// What a map is drawn from, in `out`: the light matrix, then mesh, count and placements
// of each caster batch (all of them, or only those at rest).
void mapKey(const Frame& f, bool restingOnly, std::vector<unsigned char>& out) {
  const auto append = [&out](const void* p, std::size_t n) {
    const std::size_t at = out.size();
    out.resize(at + n);
    std::memcpy(out.data() + at, p, n);
  };
  out.clear();
  append(&f.lightSpace, sizeof f.lightSpace);
  for (const Batch& b : f.casters) {
    if (restingOnly && b.lead->moving) continue;
    const Mesh& mesh = **b.lead->mesh;
    const std::uint64_t ids[3] = {mesh.id(), mesh.version(), b.count};
    append(ids, sizeof ids);
    for (std::size_t i = 0; i < b.count; ++i) append(&f.instances[b.first + i].model, sizeof(Mat4));
  }
}

// Into the depth target `fbo` (cleared first unless `over`): the moving or the resting casters.
void drawCasters(const Frame& f, GLuint fbo, bool over, bool moving) {
  Renderer& r = f.r;
  PassState s;
  s.framebuffer = fbo;
  s.width = s.height = r.shadowSize;
  s.depthTest = true;
  s.depthFunc = GL_LESS;
  s.depthWrite = true;
  s.offsetFactor = 1.5f;
  s.offsetUnits = 3.0f;
  apply(s);
  if (!over) glClear(GL_DEPTH_BUFFER_BIT);
  r.depth.use();
  r.depth.set("uLightSpace", f.lightSpace);
  for (const Batch& b : f.casters) {
    if (b.lead->moving != moving) continue;
    const Mesh& mesh = **b.lead->mesh;
    glBindVertexArray(r.mesh(*b.lead->mesh).vao);
    r.bindInstances(b.first);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(b.count));
    ++r.drawCalls;
    r.triangles += static_cast<long>(mesh.indices.size() / 3 * b.count);
  }
}

// The shadow-map pixels (x0, y0, x1, y1, half-open) the moving casters cover, with a
// margin of two texels.
glm::ivec4 movingRect(const Frame& f) {
  Renderer& r = f.r;
  Vec2 mn(1e30f), mx(-1e30f);
  for (const Batch& b : f.casters) {
    if (!b.lead->moving) continue;
    const GpuMesh& g = r.mesh(b.lead->renderer->mesh);
    for (std::size_t i = 0; i < b.count; ++i) {
      const Mat4 m = f.lightSpace * f.instances[b.first + i].model;
      for (int c = 0; c < 8; ++c) {
        const Vec3 corner((c & 1) ? g.hi.x : g.lo.x, (c & 2) ? g.hi.y : g.lo.y, (c & 4) ? g.hi.z : g.lo.z);
        const Vec2 p(m * Vec4(corner, 1.0f));  // orthographic: w is 1
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
      }
    }
  }
  const float size = static_cast<float>(r.shadowSize);
  glm::ivec4 out;
  out.x = std::clamp(static_cast<int>(std::floor((mn.x * 0.5f + 0.5f) * size)) - 2, 0, r.shadowSize);
  out.y = std::clamp(static_cast<int>(std::floor((mn.y * 0.5f + 0.5f) * size)) - 2, 0, r.shadowSize);
  out.z = std::clamp(static_cast<int>(std::ceil((mx.x * 0.5f + 0.5f) * size)) + 2, 0, r.shadowSize);
  out.w = std::clamp(static_cast<int>(std::ceil((mx.y * 0.5f + 0.5f) * size)) + 2, 0, r.shadowSize);
  return out;
}

}  // namespace

void shadowPass(Frame& f) {
  if (!f.shadowOn) return;
  Renderer& r = f.r;
  Vec3 lo = f.casterLo, hi = f.casterHi;
  snapOutward(lo, hi);
  f.lightSpace = fitLightSpace(f.lights.sun->direction(), lo, hi);
  std::vector<unsigned char>& key = r.shadowKeyScratch;
  mapKey(f, false, key);
  const bool reuse = r.shadowValid && key == r.shadowKey;
  std::swap(r.shadowKey, key);
  r.shadowValid = true;
  if (reuse) return;

  bool anyMoving = false, anyResting = false;
  for (const Batch& b : f.casters) (b.lead->moving ? anyMoving : anyResting) = true;
  if (!(anyMoving && anyResting) || !r.restTarget()) {
    drawCasters(f, r.shadowFbo, false, false);
    drawCasters(f, r.shadowFbo, true, true);
    r.movingOverRest = false;
    return;
  }
  std::vector<unsigned char>& rest = r.restKeyScratch;
  mapKey(f, true, rest);
  const bool restRedrawn = !r.restValid || rest != r.restKey;
  if (restRedrawn) {
    drawCasters(f, r.restFbo, false, false);
    std::swap(r.restKey, rest);
    r.restValid = true;
  }
  // The map is the rest map plus the moving casters. When it already was that over the
  // same rest map, it differs from it only where they were drawn last time: only that
  // part is copied back (a full copy costs as much as shading the whole window).
  const glm::ivec4 back = !restRedrawn && r.movingOverRest ? r.movingRect : glm::ivec4(0, 0, r.shadowSize, r.shadowSize);
  if (back.x < back.z && back.y < back.w) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, r.restFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, r.shadowFbo);
    glBlitFramebuffer(back.x, back.y, back.z, back.w, back.x, back.y, back.z, back.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  }
  drawCasters(f, r.shadowFbo, true, true);
  r.movingRect = movingRect(f);
  r.movingOverRest = true;
}

}  // namespace engine::detail
